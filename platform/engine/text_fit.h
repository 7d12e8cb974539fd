// Fitting a text label into its box: the size it is drawn at and whether it wraps, decided from
// measurements alone, so every front end draws the same text and a test can judge the fit.
#pragma once

#include "platform/engine/types.h"

#include <functional>
#include <string_view>

namespace ninesquare {

class Text;

// A laid-out block, in the units of the font size it was measured at.
struct TextExtent {
    float width = 0.0f;   // the widest line
    float height = 0.0f;  // the first line's top to the last line's bottom
    int lines = 0;
    bool brokeWord = false;  // a word wider than the wrap width was broken between letters
};

// Measures `text` at `fontSize`, broken at "\n" and, when wrapWidth > 0, wrapped at that width
// (all in the label's own units; a front end scales them to its pixels).
using TextMeasure =
    std::function<TextExtent(std::string_view text, float fontSize, bool bold, float wrapWidth)>;

// A label shrinks to no less than this share of its font size.
inline constexpr float kTextShrinkFloor = 0.6f;

struct TextFitInput {
    std::string_view text;
    float fontSize = 48.0f;
    bool bold = false;
    bool wrap = false;  // the label breaks its lines at the box's width
    Vec2 box;           // width and height
};

struct TextFit {
    float fontSize = 0.0f;   // the size to draw at
    float wrapWidth = 0.0f;  // wrap at this width; 0: lines break only at "\n"
    TextExtent extent;       // the block as drawn
    bool fits = false;       // within the box; when false the text is drawn at the floor anyway
};

// The largest size from the label's own down to kTextShrinkFloor of it at which the text fits
// its box. A label that does not wrap keeps to one line (per "\n") where it can: it wraps at its
// box's width when even the floor is too wide for one line, or when its box is tall enough for
// the wrapped text to stay more than 15 % larger than the one line. A wrapping label shrinks
// until its lines fit the height without a word broken between letters. Empty text fits at
// full size.
TextFit fitText(const TextFitInput& input, const TextMeasure& measure);

// The same for a label in its object's rect.
TextFit fitText(const Text& label, const TextMeasure& measure);

}  // namespace ninesquare
