// Small behaviours that are scene content.
#include "scene/scene_behaviours.h"

#include <algorithm>
#include <cmath>

namespace ninesquare {

void PlayOnStart::start() {
    if (auto* a = gameObject().getComponent<Animator>()) a->setTrigger(trigger_);
}

float FitTextHeight::estimateHeight(const std::string& text, float width, float fontSize) {
    const std::u32string all = utf8ToUtf32(text);
    const float lineHeight = fontSize * 1.32f;
    float lines = 0.0f, run = 0.0f;
    auto endLine = [&] {
        lines += std::max(1.0f, std::ceil(run / std::max(1.0f, width)));
        run = 0.0f;
    };
    for (char32_t c : all) {
        if (c == U'\n') {
            endLine();
        } else if (c != U'\r') {
            // Wide scripts (CJK, Hangul, full-width forms) take a whole em; the rest about half.
            const bool wide = (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0xA4CF) ||
                              (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
            run += fontSize * (wide ? 1.0f : 0.56f);
        }
    }
    endLine();
    return lines * lineHeight + fontSize;
}

bool FitTextHeight::needsFrames() const {
    const Text* t = gameObject().getComponent<Text>();
    return !once_ || (t != nullptr && t->text() != fitted_);
}

void FitTextHeight::update(float) {
    const Text* t = gameObject().getComponent<Text>();
    if (!once_ || (t != nullptr && t->text() != fitted_)) fit();
}

void FitTextHeight::fit() {
    once_ = true;
    const Text* t = gameObject().getComponent<Text>();
    if (t == nullptr) return;
    fitted_ = t->text();
    Rect r = gameObject().rect();
    r.h = std::max(minHeight_, estimateHeight(fitted_, r.w, t->fontSize()));
    gameObject().setRect(r);
    if (bar_ != nullptr) {
        bar_->setSize(std::clamp(minHeight_ / r.h, 0.05f, 1.0f));
        bar_->applyToContent();
        if (handle_ != nullptr) placeHandle(*bar_, *handle_);
    }
}

void FitTextHeight::placeHandle(const ScrollBar& bar, GameObject& handle) {
    const Rect track = bar.gameObject().rect();
    const float h = std::max(track.w, track.h * bar.size());
    handle.setRect(Rect{0, (track.h - h) * (1.0f - bar.value()), track.w, h});
}

}  // namespace ninesquare
