// The text service: every language's letters come from some font of its fallback chain, the
// chain picks the right CJK face, and layout wraps and breaks lines as a reader expects.
#include "i18n/language_resources.h"
#include "i18n/number_format.h"
#include "platform/engine/utf8.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/text_service.h"
#include "scene/demo_scene.h"

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace ninesquare {
namespace {

// Exercises the text service through its public calls: font lookup with missingCodepoints and
// fontFor, layout with measure, pixels with render. service() hands out one instance, built at its
// first call and kept until the program ends, so the fonts it has opened and the sizes it has
// served carry over from one test to the next. The test about sizes builds instances of its own,
// because there the history of each one matters. Fonts are identified by a name ending in '#' and
// the face index, which several tests search or take apart. Checks tied to Noto Sans CJK skip
// themselves where CJK letters resolve to another font.
TextService& service() {
    static TextService text;
    return text;
}

// Pads to at least four digits and ends each entry with a blank, so U'ğ' prints as "U+011F " and a
// larger value as "U+10FFFD ". Even eight hex digits need only 12 of the buffer's 16 bytes,
// terminator included.
std::string hex(const std::vector<char32_t>& cps) {
    std::string out;
    char buf[16];
    for (char32_t c : cps) {
        std::snprintf(buf, sizeof buf, "U+%04X ", static_cast<unsigned>(c));
        out += buf;
    }
    return out;
}

TEST(Text, EveryCodepointOfTheElevenLanguagesHasAFont) {
    const auto& lines = sampleLines();
    // Stops here if the table shrinks: with an empty one the loop below would check nothing and
    // still pass.
    ASSERT_EQ(lines.size(), 11u);
    for (const SampleLine& line : lines) {
        for (bool bold : {false, true}) {
            SCOPED_TRACE(line.language + (bold ? " bold" : ""));
            // In its own interface language and, as the language panel shows every name, in English.
            for (const std::string& lang : {fontLanguageFor(line.code), std::string("en")}) {
                // The answer depends on both the language and the weight, so each line is looked
                // up four times: two weights by two languages.
                const auto missing = service().missingCodepoints(line.text, lang, bold);
                EXPECT_TRUE(missing.empty()) << lang << ": " << hex(missing);
            }
        }
    }
}

// Every text of the catalogue, in every language, regular and bold, as the screens show it.
TEST(Text, EveryCodepointOfEveryTextHasAFontInItsLanguage) {
    for (const Language& language : LanguageResources::languages()) {
        const std::string lang = fontLanguageFor(language.fontTag);
        for (bool bold : {false, true}) {
            for (TextKey key : kAllTextKeys) {
                const auto missing = service().missingCodepoints(LanguageResources::text(language.code, key), lang, bold);
                EXPECT_TRUE(missing.empty()) << language.name << " " << textKeyName(key) << (bold ? " bold: " : ": ")
                                             << hex(missing);
            }
            // The formatted number brings in characters the catalogue's texts may not use: a minus
            // sign and whatever separator the language puts between groups of digits.
            const auto missing = service().missingCodepoints(formatN0(-1234567, language.code), lang, bold);
            EXPECT_TRUE(missing.empty()) << language.name << " numbers: " << hex(missing);
        }
    }
}

// Han characters are drawn differently in Chinese, Japanese and Korean: each language's texts
// take their CJK letters from that language's face of the collection, never another's.
TEST(Text, ChineseJapaneseAndKoreanTextsTakeTheirOwnFace) {
    // The face indexes below only mean something inside the Noto CJK collection, so one probe
    // letter decides whether the test can run on this machine.
    if (service().fontFor(U'語', "ja").find("NotoSansCJK") == std::string::npos) GTEST_SKIP() << "no Noto Sans CJK here";
    // By the numbering given in the next test, code 8 expects the Simplified Chinese face, 9 the
    // Japanese and 11 the Korean.
    const struct {
        int code;
        const char* face;  // the face's index in the collection
    } cases[] = {{8, "#2"}, {9, "#0"}, {11, "#1"}};
    for (const auto& c : cases) {
        const Language& language = LanguageResources::language(c.code);
        const std::string lang = fontLanguageFor(language.fontTag);
        for (bool bold : {false, true}) {
            std::vector<char32_t> wrong;
            std::string example;
            for (TextKey key : kAllTextKeys) {
                for (char32_t cp : utf8ToUtf32(LanguageResources::text(c.code, key))) {
                    // Hangul Jamo, CJK symbols and punctuation, kana, Han, Hangul syllables, full-width forms.
                    const bool cjk = (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0x9FFF) ||
                                     (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
                                     (cp >= 0xFF00 && cp <= 0xFFEF);
                    // The ideographic space U+3000 draws no ink, so its face does not matter. A
                    // codepoint already found wrong is passed over, which lists it once however
                    // many texts contain it.
                    if (!cjk || cp == 0x3000 || std::find(wrong.begin(), wrong.end(), cp) != wrong.end()) continue;
                    const std::string font = service().fontFor(cp, lang, bold);
                    // Compares the last two characters of the name, so "#2" matches face 2 while a
                    // name ending in "#12" does not. The size check keeps size() - 2 from wrapping
                    // around on a short name.
                    const bool own = font.find("NotoSansCJK") != std::string::npos &&
                                     font.size() > 2 && font.compare(font.size() - 2, 2, c.face) == 0;
                    if (!own) {
                        wrong.push_back(cp);
                        // Keeps the first failure only, as a place to start looking; the full set
                        // of letters is in wrong.
                        if (example.empty()) example = std::string(textKeyName(key)) + " from " + font;
                    }
                }
            }
            EXPECT_TRUE(wrong.empty()) << language.name << (bold ? " bold" : "") << ": " << hex(wrong) << "(" << example
                                       << ")";
        }
    }
}

TEST(Text, TheInterfaceLanguagePicksTheCjkFace) {
    // Noto Sans CJK is one collection: face 0 Japanese, 1 Korean, 2 Simplified, 3 Traditional.
    struct Case {
        const char* code;
        char32_t cp;
        const char* face;
    };
    for (const Case& c : {Case{"zh-Hans", U'语', "#2"}, Case{"zh-Hant", U'語', "#3"}, Case{"ja", U'語', "#0"},
                          Case{"ko", U'한', "#1"}}) {
        SCOPED_TRACE(c.code);
        const std::string font = service().fontFor(c.cp, fontLanguageFor(c.code));
        // An empty name means no font was found, which has to fail; checked after the skip
        // condition it would pass as a missing collection.
        ASSERT_FALSE(font.empty());
        // Skipping leaves the whole test, not just this turn of the loop, so the Latin and
        // Cyrillic checks further down run only where the collection is present.
        if (font.find("NotoSansCJK") == std::string::npos) GTEST_SKIP() << "no Noto Sans CJK here: " << font;
        EXPECT_NE(font.find(c.face), std::string::npos) << font;
    }
    // The hyphen matters: "NotoSans-" is found in a name like NotoSans-Regular but not in
    // NotoSansCJK-Regular, where a C follows.
    EXPECT_NE(service().fontFor(U'ğ', "tr").find("NotoSans-"), std::string::npos);
    EXPECT_NE(service().fontFor(U'Ж', "ru").find("NotoSans-"), std::string::npos);
}

TEST(Text, CodepointsNoFontHasAreReportedAndBlanksNever) {
    // Mixes ordinary letters, which must be found, with a blank, a newline, a tab and a zero-width
    // space, which need no glyph. U+10FFFD is a private-use codepoint, so it should be the single
    // entry returned.
    const auto missing = service().missingCodepoints("a \n\t\u200B\U0010FFFD b", "en");
    EXPECT_EQ(missing, std::vector<char32_t>{U'\U0010FFFD'});
}

TEST(Text, LinesBreakAtNewlinesAndWrapAtTheWidth) {
    // The base for the requests below: copies keep its size of 40 unless they change it, so their
    // heights can be compared with this single line.
    TextRequest one;
    one.text = "Sudoku";
    one.pixelSize = 40;
    const TextMetrics single = service().measure(one);
    EXPECT_EQ(single.lines, 1);
    EXPECT_GT(single.width, 0);

    TextRequest broken = one;
    broken.text = "Later\nRemind me";
    EXPECT_EQ(service().measure(broken).lines, 2);
    broken.text = "Later\r\nRemind me\n";
    // "Later", "Remind me" and the empty last line make 3; counting CR and LF as separate breaks
    // would give 4.
    EXPECT_EQ(service().measure(broken).lines, 3) << "CRLF is one break; a trailing break leaves an empty line";

    TextRequest wrapped = one;
    wrapped.text = "It is a game of finding the numbers written beforehand in boxes of nine blocks.";
    wrapped.wrapWidth = 400;
    const TextMetrics m = service().measure(wrapped);
    EXPECT_GE(m.lines, 3);
    EXPECT_LE(m.width, 400);
    // Ties the height to the line count: three or more lines must stand taller than two single
    // ones.
    EXPECT_GT(m.height, single.height * 2);

    // Copied from wrapped, so the limit of 400 carries over and only the text and language differ.
    TextRequest cjk = wrapped;
    cjk.text = "数独は、九つのブロックと九つの行と列からなる箱に数字を入れるゲームです。";
    cjk.lang = "ja";
    const TextMetrics j = service().measure(cjk);
    EXPECT_GE(j.lines, 3) << "text without blanks still wraps";
    EXPECT_LE(j.width, 400);

    TextRequest word = one;
    word.text = "Supercalifragilisticexpialidocious";
    word.wrapWidth = 150;
    const TextMetrics w = service().measure(word);
    EXPECT_GE(w.lines, 2) << "a word wider than the line breaks between letters";
    EXPECT_LE(w.width, 150);
}

TEST(Text, RenderedInkIsWhiteWithCoverageAlpha) {
    TextRequest r;
    r.text = "Ağ 日本 한";
    r.lang = "ja";
    r.pixelSize = 48;
    TextMetrics m;
    SurfacePtr s = service().render(r, &m);
    ASSERT_TRUE(s);
    // The margin lies on both sides of the measured box: a text 100 wide with a margin of 4 needs
    // a surface 108 wide.
    EXPECT_EQ(s->w, m.width + 2 * m.margin);
    EXPECT_EQ(s->h, m.height + 2 * m.margin);
    int opaque = 0, soft = 0;
    const auto* px = static_cast<const Uint32*>(s->pixels);
    // Walks the pixels as one flat array, which relies on rows of w 32-bit pixels with no padding
    // between them.
    for (int i = 0; i < s->w * s->h; ++i) {
        const Uint32 a = px[i] >> 24;
        // Holds for fully transparent pixels too: 0x00FFFFFF passes and 0x00000000 fails. Only the
        // top byte, the alpha, may vary, so 0x80FFFFFF counts as soft ink with alpha 128.
        EXPECT_EQ(px[i] & 0xFFFFFF, 0xFFFFFFu);
        opaque += a == 255;
        soft += a > 0 && a < 255;
    }
    EXPECT_GT(opaque, 200);
    EXPECT_GT(soft, 50);
    TextRequest blank = r;
    blank.text = "   ";
    // Text made only of blanks has no ink, and render answers with a null surface instead of an
    // empty one.
    EXPECT_FALSE(service().render(blank));
}

// A face's font changes size as texts of other sizes come between: every text must still be
// laid out and drawn exactly as at a font opened at its own size, mixed scripts (a second face
// looked up in the middle of a line) included.
TEST(Text, TextsGiveTheSamePixelsWhateverSizesCameBefore) {
    // The order is part of the test. "7" at 37 returns right after a text at 55, and the mixed
    // line at 30 returns after one at 20, so a font left at the previous size would show up as a
    // difference.
    const struct {
        const char* text;
        const char* lang;
        int size;
        int wrap;
    } cases[] = {{"7", "en", 37, 0},           {"Sudoku 数独 ağ", "en", 30, 0}, {"7", "en", 41, 0},
                 {"Ağ 日本 한", "ja", 48, 0},      {"Sudoku 数独 ağ", "en", 55, 120}, {"7", "en", 37, 0},
                 {"Привет, мир", "ru", 22, 0}, {"Ağ 日本 한", "ja", 20, 0},     {"Sudoku 数独 ağ", "en", 30, 0}};
    // Compares row by row, stepping by each surface's own pitch and looking at w * 4 bytes, so
    // padding at the end of a row cannot cause a false mismatch.
    const auto same = [](const SDL_Surface* a, const SDL_Surface* b) {
        // With a null on either side, the result is true only when both are null.
        if (!a || !b) return a == b;
        if (a->w != b->w || a->h != b->h) return false;
        for (int y = 0; y < a->h; ++y)
            if (std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch,
                            static_cast<const char*>(b->pixels) + y * b->pitch, static_cast<std::size_t>(a->w) * 4) != 0)
                return false;
        return true;
    };
    // Lives through all the cases and collects their sizes, while fresh is rebuilt for each case
    // and serves as the reference.
    TextService shared;
    int sizesSeen = 0;
    for (const auto& c : cases) {
        TextRequest r;
        r.text = c.text;
        r.lang = c.lang;
        r.pixelSize = c.size;
        r.wrapWidth = c.wrap;
        // A service that has seen no other size: its fonts open at this one.
        TextService fresh;
        const TextMetrics expected = fresh.measure(r);
        const TextMetrics got = shared.measure(r);
        EXPECT_EQ(got.width, expected.width) << c.text << " at " << c.size;
        EXPECT_EQ(got.height, expected.height) << c.text << " at " << c.size;
        EXPECT_EQ(got.lines, expected.lines) << c.text << " at " << c.size;
        EXPECT_EQ(got.ascent, expected.ascent) << c.text << " at " << c.size;
        SurfacePtr a = shared.render(r), b = fresh.render(r);
        EXPECT_TRUE(same(a.get(), b.get())) << c.text << " at " << c.size;
        ++sizesSeen;
    }
    // And a single-face line is as wide as SDL_ttf makes it with a font opened at that size.
    for (const auto& c : cases) {
        // The other texts mix scripts and so need more than one face, which a single SDL_ttf font
        // could not measure. string_view compares the characters, not the pointers.
        if (std::string_view(c.text) != "7" && std::string_view(c.text) != "Привет, мир") continue;
        // The face found for the digit 7 stands for the whole line, so the Russian text relies on
        // its Cyrillic letters coming from that same face.
        const std::string font = shared.fontFor(U'7', c.lang);
        ASSERT_FALSE(font.empty());
        const auto hash = font.rfind('#');
        // Splits a name such as "NotoSans-Regular.ttf#0" into the file and index 0. Searching from
        // the end leaves any '#' inside the path alone.
        TTF_Font* f = TTF_OpenFontIndex(font.substr(0, hash).c_str(), c.size, std::atol(font.c_str() + hash + 1));
        ASSERT_NE(f, nullptr) << font;
        // Hinting can change glyph advances, so it is set before the width is taken.
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        int w = 0, h = 0;
        TTF_SizeUTF8(f, c.text, &w, &h);
        TTF_CloseFont(f);
        TextRequest r;
        r.text = c.text;
        r.lang = c.lang;
        r.pixelSize = c.size;
        EXPECT_EQ(shared.measure(r).width, w) << c.text << " at " << c.size;
    }
    // The cases use seven different sizes, so opening a font for each size would already exceed 6.
    // sizesSeen counts every case, repeats included.
    EXPECT_LE(shared.openFontCount(), 6u) << "one font per face, not one per size (" << sizesSeen << " sizes)";
}

// Covers how tags are reduced: a bare "zh" counts as Simplified, a script or a region can select
// Traditional, '_' works as a separator, "pt-BR" loses its region, upper case is accepted, and an
// empty tag falls back to English.
TEST(Text, LanguageCodesMapToFontLanguages) {
    EXPECT_EQ(fontLanguageFor("zh-Hans"), "zh-cn");
    EXPECT_EQ(fontLanguageFor("zh"), "zh-cn");
    EXPECT_EQ(fontLanguageFor("zh_TW"), "zh-tw");
    EXPECT_EQ(fontLanguageFor("zh-Hant"), "zh-tw");
    EXPECT_EQ(fontLanguageFor("pt-BR"), "pt");
    EXPECT_EQ(fontLanguageFor("TR"), "tr");
    EXPECT_EQ(fontLanguageFor(""), "en");
}

}  // namespace
}  // namespace ninesquare
