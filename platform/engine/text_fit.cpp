// Fitting a text label into its box (see text_fit.h).
#include "platform/engine/text_fit.h"

#include "platform/engine/components.h"
#include "platform/engine/game_object.h"

#include <algorithm>
#include <cmath>

namespace ninesquare {
namespace {

// Measured blocks come in whole pixels: half a unit of slack keeps rounding from deciding.
constexpr float kSlack = 0.5f;
// Shrinking steps, as shares of the label's own size.
constexpr float kStep = 0.04f;
// A label that does not wrap takes a second line only for text this much larger.
constexpr float kWrapGain = 1.15f;

bool within(const TextExtent& e, Vec2 box) { return e.width <= box.x + kSlack && e.height <= box.y + kSlack; }

}  // namespace

TextFit fitText(const TextFitInput& in, const TextMeasure& measure) {
    TextFit fit;
    fit.fontSize = in.fontSize;
    if (in.text.empty() || !(in.fontSize > 0.0f) || !measure) {
        fit.fits = true;
        return fit;
    }
    const float full = in.fontSize;
    const float floor = full * kTextShrinkFloor;
    const float wrapWidth = std::max(1.0f, in.box.x);

    // The sizes tried, largest first: the label's own, then steps down to the floor.
    auto tryDown = [&](float from, float wrap, bool allowBrokenWords) -> bool {
        for (float size = from;; size -= full * kStep) {
            if (size < floor) size = floor;
            const TextExtent e = measure(in.text, size, in.bold, wrap);
            if (within(e, in.box) && (allowBrokenWords || !e.brokeWord)) {
                fit = TextFit{size, wrap, e, true};
                return true;
            }
            if (size <= floor) return false;
        }
    };

    if (!in.wrap) {
        const TextExtent e = measure(in.text, full, in.bold, 0.0f);
        if (within(e, in.box)) return TextFit{full, 0.0f, e, true};
        // One line shrinks about in proportion to its size: start at the estimate.
        float estimate = full;
        if (e.width > 0.0f) estimate = std::min(estimate, full * in.box.x / e.width);
        if (e.height > 0.0f) estimate = std::min(estimate, full * in.box.y / e.height);
        if (tryDown(std::max(floor, std::floor(estimate * 2.0f) / 2.0f), 0.0f, false)) {
            // A box with room for more lines takes them when that keeps the text clearly larger.
            const TextFit oneLine = fit;
            if (tryDown(full, wrapWidth, false) && fit.fontSize > oneLine.fontSize * kWrapGain) return fit;
            return oneLine;
        }
    }
    if (tryDown(full, wrapWidth, false)) return fit;
    // Even the floor needs a word broken: break it, and say whether that fits.
    const TextExtent e = measure(in.text, floor, in.bold, wrapWidth);
    return TextFit{floor, wrapWidth, e, within(e, in.box)};
}

TextFit fitText(const Text& label, const TextMeasure& measure) {
    const Rect& r = label.gameObject().rect();
    return fitText(TextFitInput{label.text(), label.fontSize(), label.bold(), label.wrap(), Vec2{r.w, r.h}}, measure);
}

}  // namespace ninesquare
