// The text service: lays out and rasterises UTF-8 text with per-glyph font fallback chosen
// through fontconfig by language, so every script the game speaks renders without empty boxes.
#pragma once

#include "platform/draw/text_layout.h"
#include "platform/engine/text_fit.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace ninesquare {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class TextService : public TextMeasure {
public:
    // Starts fontconfig and SDL_ttf (needs no display and no SDL_Init).
    TextService();
    ~TextService();
    TextService(const TextService&) = delete;
    TextService& operator=(const TextService&) = delete;

    // False when SDL_ttf or fontconfig could not start; then every call returns empty results.
    bool ok() const { return ok_; }

    // Measures without drawing (the margin is the one render() would keep).
    TextMetrics measure(const TextRequest& request) override;
    // A measure for fitText: label units times unitX / unitY are pixels (sizes round to whole
    // pixels, as drawing does); `lang` as in TextRequest. The service must outlive it.
    TextMeasureFn measurer(std::string lang, float unitX, float unitY);
    // Draws the block as white ink whose alpha is the coverage (tint it with a colour mod);
    // nullptr for text with no visible ink (empty or blanks only), with metrics still filled.
    SurfacePtr render(const TextRequest& request, TextMetrics* metrics = nullptr);

    // The codepoints of `utf8` that no font of the chain for (lang, bold) provides, in order of
    // first appearance. Line breaks, blanks and zero-width marks never count as missing.
    std::vector<char32_t> missingCodepoints(std::string_view utf8, std::string_view lang,
                                            bool bold = false);
    // The font that provides cp in the chain for lang: "file#index", "" when none does.
    std::string fontFor(char32_t cp, std::string_view lang, bool bold = false);

    // Fonts open (one per face used so far); for the memory report of benchmarks.
    std::size_t openFontCount() const;

private:
    struct Face;
    struct Chain;
    struct Layout;
    struct MappedFile;

    Chain& chain(std::string_view lang, bool bold);
    int faceIndexFor(Chain& chain, char32_t cp, bool* missing);
    // The face's font at pixelSize (nullptr when it cannot be opened). Every font of the face
    // handed out before is now at that size too: a layout asks for one size only.
    TTF_Font* fontAt(Face& face, int pixelSize);
    TTF_Font* probeFont(Face& face);
    Layout layout(const TextRequest& request);

    bool ok_ = false;
    bool ttfStarted_ = false;
    // Font files are mapped once and shared by every face and size opened from them.
    std::unordered_map<std::string, std::unique_ptr<MappedFile>> files_;
    std::vector<std::unique_ptr<Face>> faces_;
    std::unordered_map<std::string, std::size_t> faceByKey_;
    std::unordered_map<std::string, std::unique_ptr<Chain>> chains_;
};

}  // namespace ninesquare
