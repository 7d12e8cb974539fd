// The text service: every language's letters come from some font of its fallback chain, the
// chain picks the right CJK face, and layout wraps and breaks lines as a reader expects.
#include "platform/sdl/renderer.h"
#include "platform/sdl/text_service.h"
#include "scene/demo_scene.h"

#include <gtest/gtest.h>

namespace ninesquare {
namespace {

TextService& service() {
    static TextService text;
    return text;
}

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
    ASSERT_EQ(lines.size(), 11u);
    for (const SampleLine& line : lines) {
        for (bool bold : {false, true}) {
            SCOPED_TRACE(line.language + (bold ? " bold" : ""));
            // In its own interface language and, as the language panel shows every name, in English.
            for (const std::string& lang : {fontLanguageFor(line.code), std::string("en")}) {
                const auto missing = service().missingCodepoints(line.text, lang, bold);
                EXPECT_TRUE(missing.empty()) << lang << ": " << hex(missing);
            }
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
        ASSERT_FALSE(font.empty());
        if (font.find("NotoSansCJK") == std::string::npos) GTEST_SKIP() << "no Noto Sans CJK here: " << font;
        EXPECT_NE(font.find(c.face), std::string::npos) << font;
    }
    EXPECT_NE(service().fontFor(U'ğ', "tr").find("NotoSans-"), std::string::npos);
    EXPECT_NE(service().fontFor(U'Ж', "ru").find("NotoSans-"), std::string::npos);
}

TEST(Text, CodepointsNoFontHasAreReportedAndBlanksNever) {
    const auto missing = service().missingCodepoints("a \n\t\u200B\U0010FFFD b", "en");
    EXPECT_EQ(missing, std::vector<char32_t>{U'\U0010FFFD'});
}

TEST(Text, LinesBreakAtNewlinesAndWrapAtTheWidth) {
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
    EXPECT_EQ(service().measure(broken).lines, 3) << "CRLF is one break; a trailing break leaves an empty line";

    TextRequest wrapped = one;
    wrapped.text = "It is a game of finding the numbers written beforehand in boxes of nine blocks.";
    wrapped.wrapWidth = 400;
    const TextMetrics m = service().measure(wrapped);
    EXPECT_GE(m.lines, 3);
    EXPECT_LE(m.width, 400);
    EXPECT_GT(m.height, single.height * 2);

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
    EXPECT_EQ(s->w, m.width + 2 * m.margin);
    EXPECT_EQ(s->h, m.height + 2 * m.margin);
    int opaque = 0, soft = 0;
    const auto* px = static_cast<const Uint32*>(s->pixels);
    for (int i = 0; i < s->w * s->h; ++i) {
        const Uint32 a = px[i] >> 24;
        EXPECT_EQ(px[i] & 0xFFFFFF, 0xFFFFFFu);
        opaque += a == 255;
        soft += a > 0 && a < 255;
    }
    EXPECT_GT(opaque, 200);
    EXPECT_GT(soft, 50);
    TextRequest blank = r;
    blank.text = "   ";
    EXPECT_FALSE(service().render(blank));
}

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
