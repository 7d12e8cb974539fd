// Text layout and rasterising over a fontconfig fallback chain per language (see text_service.h).
#include "platform/sdl/text_service.h"

#include "platform/engine/utf8.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <map>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ninesquare {

namespace {

int marginFor(int pixelSize) { return std::max(2, pixelSize / 8); }

bool isBlank(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0; }

// Blanks that hold their neighbours together: French "Son\u00A0:" and "1\u202F234" never break.
bool isNoBreakSpace(char32_t c) { return c == 0xA0 || c == 0x202F || c == 0x2007; }

// Marks that need no glyph of their own: they ride with the run before them.
bool isAttaching(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x200B && c <= 0x200F) || c == 0x2060 ||
           c == 0xFEFF || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x20D0 && c <= 0x20FF);
}

bool isInvisible(char32_t c) {
    return (c >= 0x200B && c <= 0x200F) || c == 0x2060 || c == 0xFEFF ||
           (c >= 0xFE00 && c <= 0xFE0F);
}

// Scripts written without blanks between words: a line may break around each character.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Never at the start of a line.
bool noBreakBefore(char32_t c) {
    static const std::u32string_view set =
        U",.!?:;)]}%\u2019\u201D\u2026\u3001\u3002\uFF0C\uFF0E\u30FB\uFF1A\uFF1B\uFF1F\uFF01"
        U"\uFF09\u300D\u300F\u3011\u3015\u3009\u300B\u30FC\u3041\u3043\u3045\u3047\u3049\u3063"
        U"\u3083\u3085\u3087\u308E\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE"
        U"\u30F5\u30F6\uFF5E";
    return set.find(c) != std::u32string_view::npos || isAttaching(c);
}

// Never at the end of a line.
bool noBreakAfter(char32_t c) {
    static const std::u32string_view set =
        U"([{\u2018\u201C\u00BF\u00A1\uFF08\u300C\u300E\u3010\u3014\u3008\u300A";
    return set.find(c) != std::u32string_view::npos;
}

}  // namespace

struct TextService::MappedFile {
    void* data = nullptr;
    std::size_t size = 0;

    explicit MappedFile(const std::string& path) {
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        struct stat st {};
        if (fstat(fd, &st) == 0 && st.st_size > 0) {
            void* p = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) {
                data = p;
                size = static_cast<std::size_t>(st.st_size);
            }
        }
        close(fd);
    }
    ~MappedFile() {
        if (data) munmap(data, size);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
};

struct TextService::Face {
    std::string file;
    int index = 0;
    FcCharSet* charset = nullptr;
    MappedFile* mapped = nullptr;  // owned by TextService::files_
    // One font per face, set to the size in use: a face opened again for every pixel size
    // would pay its loading, its layout tables and the hinter's analysis again each time (a
    // pulse that scales a digit through a few sizes), while a change of size costs little.
    TTF_Font* font = nullptr;
    int fontSize = 0;
    bool openFailed = false;
    std::unordered_map<char32_t, bool> provided;  // checked against the opened font

    ~Face() {
        if (font) TTF_CloseFont(font);
        if (charset) FcCharSetDestroy(charset);
    }
};

struct TextService::Chain {
    std::vector<std::size_t> faces;  // indexes into faces_, in fallback order
    std::unordered_map<char32_t, int> choice;  // position in `faces`, -1 when none
};

TextService::TextService() {
    if (!FcInit()) return;
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) return;
        ttfStarted_ = true;
    }
    ok_ = true;
}

TextService::~TextService() {
    chains_.clear();
    faces_.clear();  // closes fonts before TTF_Quit, and before their files are unmapped
    files_.clear();
    if (ttfStarted_) TTF_Quit();
}

TextService::Chain& TextService::chain(std::string_view lang, bool bold) {
    std::string key(lang);
    key += bold ? "|b" : "|r";
    if (auto it = chains_.find(key); it != chains_.end()) return *it->second;
    auto made = std::make_unique<Chain>();
    if (ok_) {
        std::string query = "sans-serif";
        if (!lang.empty()) query += ":lang=" + std::string(lang);
        query += bold ? ":weight=bold" : ":weight=regular";
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str()));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcFontSet* set = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result);
        if (set) {
            for (int i = 0; i < set->nfont; ++i) {
                FcPattern* font = set->fonts[i];
                FcChar8* file = nullptr;
                int index = 0;
                FcCharSet* charset = nullptr;
                if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
                FcPatternGetInteger(font, FC_INDEX, 0, &index);
                if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch) continue;
                std::string path(reinterpret_cast<const char*>(file));
                // SDL_ttf draws TrueType and OpenType outlines; skip bitmap-only formats.
                const auto dot = path.rfind('.');
                const std::string ext = dot == std::string::npos ? "" : path.substr(dot);
                if (ext != ".ttf" && ext != ".otf" && ext != ".ttc" && ext != ".otc") continue;
                const std::string faceKey = path + "#" + std::to_string(index);
                auto found = faceByKey_.find(faceKey);
                if (found == faceByKey_.end()) {
                    auto face = std::make_unique<Face>();
                    face->file = path;
                    face->index = index;
                    face->charset = FcCharSetCopy(charset);
                    faces_.push_back(std::move(face));
                    found = faceByKey_.emplace(faceKey, faces_.size() - 1).first;
                }
                made->faces.push_back(found->second);
            }
            FcFontSetDestroy(set);
        }
        FcPatternDestroy(pattern);
    }
    return *chains_.emplace(key, std::move(made)).first->second;
}

TTF_Font* TextService::fontAt(Face& face, int pixelSize) {
    pixelSize = std::max(1, pixelSize);
    if (face.font) {
        if (face.fontSize != pixelSize) {
            face.fontSize = 0;
            if (TTF_SetFontSize(face.font, pixelSize) != 0) return nullptr;
            face.fontSize = pixelSize;
        }
        return face.font;
    }
    if (face.openFailed) return nullptr;
    if (!face.mapped) {
        auto& file = files_[face.file];
        if (!file) file = std::make_unique<MappedFile>(face.file);
        face.mapped = file.get();
    }
    TTF_Font* font = nullptr;
    if (face.mapped->data && face.mapped->size <= static_cast<std::size_t>(INT32_MAX)) {
        SDL_RWops* rw = SDL_RWFromConstMem(face.mapped->data, static_cast<int>(face.mapped->size));
        if (rw) font = TTF_OpenFontIndexRW(rw, 1, pixelSize, face.index);
    } else {
        font = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
    }
    if (!font) {
        face.openFailed = true;  // remembered: not tried again
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    face.font = font;
    face.fontSize = pixelSize;
    return font;
}

// Whether the face has a glyph for cp does not depend on the size: asked of the face's font at
// whatever size it has, so a layout in progress keeps its fonts' size.
TTF_Font* TextService::probeFont(Face& face) { return face.font ? face.font : fontAt(face, 16); }

int TextService::faceIndexFor(Chain& c, char32_t cp, bool* missing) {
    if (missing) *missing = false;
    if (auto it = c.choice.find(cp); it != c.choice.end()) {
        if (it->second < 0 && missing) *missing = true;
        return it->second < 0 ? 0 : it->second;
    }
    int chosen = -1;
    for (std::size_t k = 0; k < c.faces.size() && chosen < 0; ++k) {
        Face& face = *faces_[c.faces[k]];
        if (!FcCharSetHasChar(face.charset, cp)) continue;
        auto known = face.provided.find(cp);
        if (known == face.provided.end()) {
            TTF_Font* probe = probeFont(face);
            const bool has = probe && TTF_GlyphIsProvided32(probe, cp);
            known = face.provided.emplace(cp, has).first;
        }
        if (known->second) chosen = static_cast<int>(k);
    }
    c.choice.emplace(cp, chosen);
    if (chosen < 0 && missing) *missing = true;
    return chosen < 0 ? 0 : chosen;
}

std::vector<char32_t> TextService::missingCodepoints(std::string_view utf8, std::string_view lang,
                                                     bool bold) {
    std::vector<char32_t> out;
    Chain& c = chain(lang, bold);
    for (const char32_t cp : utf8ToUtf32(utf8)) {
        if (cp == '\n' || cp == '\r' || isBlank(cp) || isInvisible(cp)) continue;
        bool missing = false;
        if (c.faces.empty()) missing = true;
        else faceIndexFor(c, cp, &missing);
        if (missing && std::find(out.begin(), out.end(), cp) == out.end()) out.push_back(cp);
    }
    return out;
}

std::string TextService::fontFor(char32_t cp, std::string_view lang, bool bold) {
    Chain& c = chain(lang, bold);
    if (c.faces.empty()) return {};
    bool missing = false;
    const int k = faceIndexFor(c, cp, &missing);
    if (missing) return {};
    const Face& f = *faces_[c.faces[static_cast<std::size_t>(k)]];
    return f.file + "#" + std::to_string(f.index);
}

std::size_t TextService::openFontCount() const {
    std::size_t n = 0;
    for (const auto& f : faces_) n += f->font ? 1 : 0;
    return n;
}

// One laid-out block: lines of runs, each run one font on the shared baseline.
struct TextService::Layout {
    struct Run {
        TTF_Font* font = nullptr;
        std::string utf8;
        int x = 0;      // from the line's left edge
        int width = 0;
        bool ink = false;  // holds something other than blanks
    };
    struct Line {
        std::vector<Run> runs;
        int width = 0;
    };
    std::vector<Line> lines;
    TextMetrics metrics;
    int lineAdvance = 0;
    int ascent = 0;
};

TextService::Layout TextService::layout(const TextRequest& req) {
    Layout out;
    if (!ok_) return out;
    Chain& c = chain(req.lang, req.bold);
    if (c.faces.empty()) return out;
    const int px = std::max(1, req.pixelSize);

    // Widths of strings in a font, measured once per layout.
    std::map<std::pair<TTF_Font*, std::string>, int> widthCache;
    const auto widthOf = [&](TTF_Font* font, const std::string& s) {
        if (!font || s.empty()) return 0;
        auto key = std::make_pair(font, s);
        if (auto it = widthCache.find(key); it != widthCache.end()) return it->second;
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) w = 0;
        widthCache.emplace(std::move(key), w);
        return w;
    };

    std::vector<TTF_Font*> used;
    const auto noteUsed = [&](TTF_Font* f) {
        if (f && std::find(used.begin(), used.end(), f) == used.end()) used.push_back(f);
    };

    // Split into paragraphs at line breaks.
    std::vector<std::u32string> paragraphs(1);
    const std::u32string all = utf8ToUtf32(req.text);
    for (std::size_t i = 0; i < all.size(); ++i) {
        char32_t cp = all[i];
        if (cp == '\r') {
            if (i + 1 < all.size() && all[i + 1] == '\n') ++i;
            cp = '\n';
        }
        if (cp == '\n') {
            paragraphs.emplace_back();
            continue;
        }
        if (cp == '\t') cp = ' ';
        paragraphs.back() += cp;
    }

    for (const std::u32string& para : paragraphs) {
        const std::size_t n = para.size();
        // A font for every codepoint: stay with the run's font while it has the glyph.
        std::vector<TTF_Font*> fontOf(n, nullptr);
        TTF_Font* current = nullptr;
        int currentFace = -1;
        for (std::size_t k = 0; k < n; ++k) {
            const char32_t cp = para[k];
            if (current && (isAttaching(cp) || isBlank(cp))) {
                fontOf[k] = current;
                continue;
            }
            bool missing = false;
            int face = -1;
            if (currentFace >= 0) {
                Face& f = *faces_[c.faces[static_cast<std::size_t>(currentFace)]];
                if (FcCharSetHasChar(f.charset, cp)) {
                    auto known = f.provided.find(cp);
                    if (known == f.provided.end()) {
                        TTF_Font* probe = probeFont(f);
                        known = f.provided.emplace(cp, probe && TTF_GlyphIsProvided32(probe, cp)).first;
                    }
                    if (known->second) face = currentFace;
                }
            }
            if (face < 0) face = faceIndexFor(c, cp, &missing);
            currentFace = face;
            current = fontAt(*faces_[c.faces[static_cast<std::size_t>(face)]], px);
            fontOf[k] = current;
        }

        // Break opportunities: before k when true.
        std::vector<bool> canBreak(n + 1, false);
        for (std::size_t k = 1; k < n; ++k) {
            const char32_t prev = para[k - 1], cp = para[k];
            bool ok = false;
            if (isBlank(prev) && !isBlank(cp)) ok = true;
            if (breaksAnywhere(cp) || breaksAnywhere(prev)) ok = !isBlank(cp);
            if (noBreakBefore(cp) || noBreakAfter(prev)) ok = false;
            if (isBlank(prev) && !isBlank(cp) && !noBreakBefore(cp)) ok = true;
            if (isNoBreakSpace(prev) || isNoBreakSpace(cp) || cp == 0x2060) ok = false;
            canBreak[k] = ok;
        }

        // Width of para[a, b) as runs of one font each.
        const auto spanWidth = [&](std::size_t a, std::size_t b) {
            int w = 0;
            std::size_t k = a;
            while (k < b) {
                std::size_t e = k;
                std::string s;
                while (e < b && fontOf[e] == fontOf[k]) appendUtf8(s, para[e++]);
                w += widthOf(fontOf[k], s);
                k = e;
            }
            return w;
        };

        // Greedy filling: [start, end) ranges of codepoints per line. A candidate line is measured
        // whole: words measured one by one add up to less than the line they make.
        std::vector<std::pair<std::size_t, std::size_t>> ranges;
        if (req.wrapWidth <= 0 || n == 0) {
            ranges.emplace_back(0, n);
        } else {
            std::size_t lineStart = 0;
            std::size_t k = 0;
            while (k < n) {
                std::size_t e = k + 1;
                while (e < n && !canBreak[e]) ++e;
                std::size_t contentEnd = e;
                while (contentEnd > k && isBlank(para[contentEnd - 1])) --contentEnd;
                if (k > lineStart && spanWidth(lineStart, contentEnd) > req.wrapWidth) {
                    ranges.emplace_back(lineStart, k);
                    lineStart = k;
                }
                if (k == lineStart && spanWidth(k, contentEnd) > req.wrapWidth) {
                    // A word wider than the line: break it between characters.
                    out.metrics.brokeWord = true;
                    std::size_t a = k;
                    while (a < contentEnd) {
                        std::size_t b = a + 1;
                        while (b < contentEnd && spanWidth(a, b + 1) <= req.wrapWidth) ++b;
                        while (b < contentEnd && isAttaching(para[b])) ++b;
                        if (b < contentEnd) ranges.emplace_back(a, b);
                        else lineStart = a;
                        a = b;
                    }
                }
                k = e;
            }
            ranges.emplace_back(lineStart, n);
        }

        for (auto [a, b] : ranges) {
            while (b > a && isBlank(para[b - 1])) --b;  // trailing blanks take no room
            Layout::Line line;
            std::size_t k = a;
            int x = 0;
            while (k < b) {
                std::size_t e = k;
                Layout::Run run;
                run.font = fontOf[k];
                while (e < b && fontOf[e] == run.font) {
                    if (!isBlank(para[e]) && !isInvisible(para[e])) run.ink = true;
                    appendUtf8(run.utf8, para[e++]);
                }
                run.x = x;
                run.width = widthOf(run.font, run.utf8);
                x += run.width;
                noteUsed(run.font);
                line.runs.push_back(std::move(run));
                k = e;
            }
            line.width = x;
            out.lines.push_back(std::move(line));
        }
    }

    if (used.empty()) used.push_back(fontAt(*faces_[c.faces[0]], px));
    int ascent = 0, descent = 0, skip = 0;
    for (TTF_Font* f : used) {
        if (!f) continue;
        ascent = std::max(ascent, TTF_FontAscent(f));
        descent = std::max(descent, -TTF_FontDescent(f));
        skip = std::max(skip, TTF_FontLineSkip(f));
    }
    skip = std::max(skip, ascent + descent);
    out.ascent = ascent;
    out.lineAdvance = static_cast<int>(std::lround(skip * req.lineSpacing));
    const int count = static_cast<int>(out.lines.size());
    out.metrics.lines = count;
    out.metrics.ascent = ascent;
    for (const auto& l : out.lines) out.metrics.width = std::max(out.metrics.width, l.width);
    out.metrics.height = count == 0 ? 0 : (count - 1) * out.lineAdvance + ascent + descent;
    return out;
}

TextMetrics TextService::measure(const TextRequest& request) {
    TextMetrics m = layout(request).metrics;
    m.margin = marginFor(request.pixelSize);
    return m;
}

TextMeasureFn TextService::measurer(std::string lang, float unitX, float unitY) {
    return [this, lang = std::move(lang), unitX, unitY](std::string_view text, float fontSize, bool bold,
                                                        float wrapWidth) {
        TextRequest req;
        req.text = text;
        req.lang = lang;
        req.bold = bold;
        req.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * unitY)));
        req.wrapWidth = wrapWidth > 0.0f ? std::max(1, static_cast<int>(std::lround(wrapWidth * unitX))) : 0;
        const TextMetrics m = measure(req);
        TextExtent e;
        e.width = unitX > 0.0f ? static_cast<float>(m.width) / unitX : 0.0f;
        e.height = unitY > 0.0f ? static_cast<float>(m.height) / unitY : 0.0f;
        e.lines = m.lines;
        e.brokeWord = m.brokeWord;
        return e;
    };
}

SurfacePtr TextService::render(const TextRequest& request, TextMetrics* metrics) {
    Layout l = layout(request);
    if (metrics) *metrics = l.metrics;
    bool anyInk = false;
    for (const auto& line : l.lines)
        for (const auto& run : line.runs) anyInk = anyInk || run.ink;
    if (!anyInk || l.metrics.width <= 0 || l.metrics.height <= 0) return nullptr;

    // Glyphs may reach a little past their advance (italics, overhangs): keep a margin.
    const int margin = marginFor(request.pixelSize);
    const int w = l.metrics.width + 2 * margin;
    const int h = l.metrics.height + 2 * margin;
    SurfacePtr block(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!block) return nullptr;
    SDL_FillRect(block.get(), nullptr, 0x00FFFFFF);
    auto* dst = static_cast<Uint32*>(block->pixels);
    const int dstPitch = block->pitch / 4;

    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t li = 0; li < l.lines.size(); ++li) {
        const auto& line = l.lines[li];
        int left = 0;
        if (request.align == TextAlign::Center) left = (l.metrics.width - line.width) / 2;
        else if (request.align == TextAlign::Right) left = l.metrics.width - line.width;
        const int baseline = static_cast<int>(li) * l.lineAdvance + l.ascent;
        for (const auto& run : line.runs) {
            if (!run.ink || !run.font) continue;
            SurfacePtr glyphs(TTF_RenderUTF8_Blended(run.font, run.utf8.c_str(), white));
            if (!glyphs) continue;
            SDL_Surface* src = glyphs.get();
            if (src->format->format != SDL_PIXELFORMAT_ARGB8888) {
                SurfacePtr converted(SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0));
                if (!converted) continue;
                glyphs = std::move(converted);
                src = glyphs.get();
            }
            const int ox = margin + left + run.x;
            const int oy = margin + baseline - TTF_FontAscent(run.font);
            SDL_LockSurface(src);
            const auto* sp = static_cast<const Uint32*>(src->pixels);
            const int srcPitch = src->pitch / 4;
            for (int y = 0; y < src->h; ++y) {
                const int ty = oy + y;
                if (ty < 0 || ty >= h) continue;
                for (int x = 0; x < src->w; ++x) {
                    const int tx = ox + x;
                    if (tx < 0 || tx >= w) continue;
                    const Uint32 sa = sp[y * srcPitch + x] >> 24;
                    if (sa == 0) continue;
                    Uint32& d = dst[ty * dstPitch + tx];
                    const Uint32 da = d >> 24;
                    const Uint32 a = sa + (da * (255 - sa) + 127) / 255;
                    d = (a << 24) | 0x00FFFFFF;
                }
            }
            SDL_UnlockSurface(src);
        }
    }
    if (metrics) metrics->margin = margin;
    return block;
}

}  // namespace ninesquare

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig 2.14 loses a few bytes while parsing its configuration files, and libdbus keeps
// the kilobyte SDL 2.26's window start-up has it allocate (SDL does not shut D-Bus down at
// quit); the leak checker of sanitizer builds is told so, so that it reports only leaks of our
// own.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
