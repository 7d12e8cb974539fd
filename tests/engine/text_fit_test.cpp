// Fitting a label into its box, judged with a measure of known proportions: every letter is half
// an em wide, a line 1.2 em tall, lines wrap between words.
#include "platform/engine/text_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ninesquare {
namespace {

TextExtent proportional(std::string_view text, float size, bool, float wrapWidth) {
    const float letter = size * 0.5f;
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ') {
            words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    words.push_back(word);
    TextExtent e;
    float line = 0.0f;
    e.lines = 1;
    for (const std::string& w : words) {
        const float ww = letter * static_cast<float>(w.size());
        const float withBlank = line > 0.0f ? line + letter + ww : ww;
        if (wrapWidth > 0.0f && line > 0.0f && withBlank > wrapWidth) {
            e.width = std::max(e.width, line);
            ++e.lines;
            line = ww;
        } else {
            line = withBlank;
        }
        if (wrapWidth > 0.0f && ww > wrapWidth) e.brokeWord = true;
    }
    e.width = std::max(e.width, wrapWidth > 0.0f ? std::min(line, wrapWidth) : line);
    e.height = static_cast<float>(e.lines) * size * 1.2f;
    return e;
}

TEST(TextFit, ALabelShrinksToItsBoxThenWraps) {
    const struct {
        const char* what;
        const char* text;
        bool wrap;
        Vec2 box;
        float size;       // the size chosen (the label's own is 40)
        bool wrapped;
        bool fits;
    } cases[] = {
        // 10 letters at 40 are 200 wide.
        {"fits as it is", "Tenletters", false, {200, 48}, 40, false, true},
        {"a line too wide shrinks on one line", "Tenletters", false, {160, 48}, 32, false, true},
        {"a box too low shrinks the line too", "Tenletters", false, {400, 36}, 30, false, true},
        // At 60 % (24) the line is 23 letters x 12 = 276 > 200: two lines of 11 fit at 32, not at 36.
        {"below the floor it wraps, as large as two lines allow", "Eleven char Eleven char", false, {200, 80}, 32.0f, true, true},
        // One line of 22 letters fits at 27; two lines fit the height at the full 40.
        {"a box with room for two lines takes them rather than a much smaller line", "Watch ads earn a heart", false, {300, 110}, 40, true, true},
        // One line fits at 36; two lines would fit at 40, too little gain for a second line.
        {"a line a little too wide stays one line", "Watch ads earn a heart", false, {400, 110}, 36, false, true},
        {"a wrapping label keeps its size while the lines fit", "one two three four", true, {200, 200}, 40, true, true},
        {"a wrapping label shrinks until the lines fit the height", "one two three four five six", true, {200, 100}, 30.4f, true, true},
        {"a word too long for the line shrinks rather than breaks", "Unbreakableword", true, {260, 200}, 33.6f, true, true},
        {"nothing fits: the floor, said so", "far too many words for so small a box", true, {100, 30}, 24, true, false},
        {"empty text fits", "", false, {0, 0}, 40, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TextFit fit = fitText(TextFitInput{c.text, 40.0f, false, c.wrap, c.box}, proportional);
        EXPECT_NEAR(fit.fontSize, c.size, 0.01f);
        EXPECT_EQ(fit.wrapWidth > 0.0f, c.wrapped);
        EXPECT_EQ(fit.fits, c.fits);
        if (c.fits) {
            EXPECT_LE(fit.extent.width, c.box.x + 0.5f);
            EXPECT_LE(fit.extent.height, c.box.y + 0.5f);
        }
        EXPECT_GE(fit.fontSize, 40.0f * kTextShrinkFloor - 0.01f);
    }
}

}  // namespace
}  // namespace ninesquare
