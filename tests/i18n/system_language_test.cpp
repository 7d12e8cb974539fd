// A system's preferred languages to the interface language: every way a system may spell a
// language, and the order in which a list is read.
#include "i18n/system_language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ninesquare {
namespace {

// Letter case and a leading blank do not matter, and a region, script, encoding or @ modifier
// after the language changes nothing: "KO_kr" gives 11 and " de" gives 2. The language part has to
// match whole, so "turkish" and "zhx" give 0 although they begin with known codes. "C" and "POSIX"
// count as English, 7.
TEST(SystemLanguage, EachTagGivesTheCodeOfItsLanguage) {
    const struct {
        const char* tag;
        int code;
    } cases[] = {
        {"tr", 1},          {"tr_TR.UTF-8", 1},  {"de", 2},          {"de_DE@euro", 2},    {"de-AT", 2},
        {"fr_CA.UTF-8", 3}, {"es-419", 4},       {"es_ES", 4},       {"pt_BR", 5},         {"pt-PT", 5},
        {"it_IT", 6},       {"en", 7},           {"en_US.UTF-8", 7}, {"C", 7},             {"POSIX", 7},
        {"C.UTF-8", 7},     {"C.utf8", 7},       {"zh", 8},          {"zh_CN", 8},         {"zh_CN.UTF-8", 8},
        {"zh_TW", 8},       {"zh_HK.UTF-8", 8},  {"zh-Hans", 8},     {"zh-Hant", 8},       {"zh-Hant-TW", 8},
        {"ja_JP.UTF-8", 9}, {"ja", 9},           {"ru_RU", 10},      {"ru", 10},           {"ko_KR.UTF-8", 11},
        {"KO_kr", 11},      {"DE", 2},           {" de", 2},         {"nl", 0},            {"nl_NL.UTF-8", 0},
        {"", 0},            {"-", 0},            {".UTF-8", 0},      {"turkish", 0},       {"zhx", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(languageCodeForTag(c.tag), c.code) << '"' << c.tag << '"';
}

// A tag that gives 0 is passed over and the first other code ends the search: in {"nl", "de"} the
// answer is 2. An empty or wholly unknown list falls back to 7. "C" is an answer, not a gap, so
// {"C", "de"} stays at 7.
TEST(SystemLanguage, TheFirstTagInALanguageOfTheGameDecides) {
    const struct {
        std::vector<std::string> tags;
        int code;
    } cases[] = {
        {{}, 7},
        {{"nl"}, 7},
        {{"nl", "sv"}, 7},
        {{"nl", "de"}, 2},
        {{"de-DE", "en"}, 2},  // as a browser lists them
        {{"en", "de"}, 7},
        {{"", "ja"}, 9},
        {{"C", "de"}, 7},
        {{"zh-TW", "en-US"}, 8},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const std::string& t : c.tags) shown += '"' + t + "\" ";
        EXPECT_EQ(languageCodeForSystemLanguages(c.tags), c.code) << shown;
    }
}

}  // namespace
}  // namespace ninesquare
