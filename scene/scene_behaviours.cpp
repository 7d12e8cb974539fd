// Small behaviours that are scene content.
#include "scene/scene_behaviours.h"

#include "play/game_oyna.h"
#include "scene/scene_kit.h"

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

namespace {
// Captions of tabs not chosen: quieter than the titles, still readable on the pale tabs.
const Color kInactiveCaption = Color::fromBytes(100, 110, 130);
}  // namespace

bool SelectionMarks::stale() const {
    const GameOyna* g = GameOyna::helper;
    return g != nullptr && (g->suSecilenZorluk != shownTab_ || g->oyunSecPanelSayfaNo != shownPage_);
}

void SelectionMarks::apply() {
    const GameOyna* g = GameOyna::helper;
    if (g == nullptr) return;
    shownTab_ = g->suSecilenZorluk;
    shownPage_ = g->oyunSecPanelSayfaNo;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const bool on = static_cast<int>(i) + 1 == shownTab_;
        Tab& t = tabs[i];
        if (t.background != nullptr) {
            Color c = t.colour;
            if (!on) c.a *= 0.45f;
            t.background->setColor(c);
        }
        if (t.caption != nullptr) t.caption->setColor(on ? scene_kit::ink::kTitle : kInactiveCaption);
        if (t.marker != nullptr) t.marker->setActive(on);
    }
    for (std::size_t i = 0; i < pageDots.size(); ++i)
        if (pageDots[i] != nullptr)
            pageDots[i]->setColor(static_cast<int>(i) + 1 == shownPage_ ? scene_kit::ink::kAccent : scene_kit::ink::kTrack);
}

int PrivacyTabMarks::current() const {
    const GameOyna* g = GameOyna::helper;
    const Text* shown = g != nullptr && text != nullptr ? GameOyna::textOf(*text) : nullptr;
    if (shown == nullptr) return -1;
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i].source != nullptr && shown->text() == g->*(tabs[i].source)) return static_cast<int>(i);
    return -1;
}

void PrivacyTabMarks::apply() {
    shown_ = current();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const bool on = static_cast<int>(i) == shown_;
        if (tabs[i].button != nullptr)
            if (Image* im = tabs[i].button->getComponent<Image>())
                im->setColor(on ? scene_kit::ink::kAccentSoft : scene_kit::ink::kSecondary);
        if (tabs[i].caption != nullptr) tabs[i].caption->setColor(on ? scene_kit::ink::kAccent : scene_kit::ink::kBody);
    }
}

}  // namespace ninesquare
