// What the core asks of a front end's text service: the size of a block of text, so the display
// list can place text runs and shrink a label that would not fit its box. Only the front end
// rasterises glyphs; the core only measures.
#pragma once

#include <string>
#include <string_view>

namespace ninesquare {

enum class TextAlign { Left, Center, Right };

// What to lay out. Sizes are in pixels of the target (canvas units times the output's scale).
struct TextRequest {
    std::string_view text;    // UTF-8; "\n" breaks lines, "\r\n" counts as one break
    std::string_view lang;    // fontconfig language ("en", "tr", "zh-cn", "ja", "ko", ...)
    int pixelSize = 32;       // the em size
    bool bold = false;
    int wrapWidth = 0;        // break lines to fit this width; 0 = only at "\n"
    TextAlign align = TextAlign::Center;  // lines within the block
    float lineSpacing = 1.0f;  // multiplies the line advance
};

struct TextMetrics {
    int width = 0;      // the widest line
    int height = 0;     // first line's top to last line's bottom
    int lines = 0;
    int ascent = 0;     // of the first line: top to baseline
    bool brokeWord = false;  // a word wider than wrapWidth was broken between letters
    // The blank border a rasterised block keeps on every side (glyphs may overhang their
    // advance); a rasterised block is (width + 2 margin) x (height + 2 margin) pixels with the
    // block's top-left corner at (margin, margin).
    int margin = 0;
};

// The measure hook: implemented by each front end's text service (SDL_ttf in the window and
// the headless twin, the canvas's measureText in a browser).
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual TextMetrics measure(const TextRequest& request) = 0;
};

// Maps a device-style language code ("tr", "zh-Hans", "ja", "ko", "pt-BR", ...) to the
// language that picks the fonts for it ("tr", "zh-cn", "ja", "ko", "pt").
std::string fontLanguageFor(std::string_view languageCode);

}  // namespace ninesquare
