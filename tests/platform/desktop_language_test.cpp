// The first start on the desktop: the window's device reads the locale environment, the game
// turns it into the interface language and stores it; a stored language always wins.
#include "platform/sdl/sdl_device.h"
#include "tests/scene/scene_fixture.h"

#include <cstdlib>
#include <optional>

namespace ninesquare::testing {
namespace {

// Sets the four locale variables for each case, lets the real window device turn them into a list
// of preferred languages and starts the game with that list. The language the game then shows must
// match the one it has stored. The order of this array is shared by the fields of a case, the
// saved values and the table of cases, so a change to it has to be made in all of them.
constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// An unset variable (nullptr) and an empty one are different inputs here, although both are
// expected to have the same effect.
struct EnvironmentCase {
    const char* name;
    // nullptr: unset. In the order of kVariables.
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    int stored;  // the code in the store before the start (0: none yet)
    int code;    // the code the game shows and stores
};

class DesktopLanguageTest : public SceneFixture, public ::testing::WithParamInterface<EnvironmentCase> {
protected:
    // Remembers the environment before the test changes it, since the variables belong to the
    // whole process and would leak into later tests.
    void SetUp() override {
        for (const char* v : kVariables) {
            const char* now = std::getenv(v);
            // Copies the text, because the pointer from getenv() may no longer hold after
            // setenv(). An unset variable is kept as nullopt so that it is unset again later and
            // not set to "".
            saved_.push_back(now ? std::optional<std::string>(now) : std::nullopt);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < std::size(kVariables); ++i) set(kVariables[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }
    static void set(const char* name, const char* value) {
        // The 1 lets setenv() replace a value that is already there.
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    std::vector<std::optional<std::string>> saved_;
};

TEST_P(DesktopLanguageTest, TheFirstStartFollowsTheEnvironment) {
    const EnvironmentCase& c = GetParam();
    const char* values[] = {c.language, c.lcAll, c.lcMessages, c.lang};
    for (std::size_t i = 0; i < std::size(kVariables); ++i) set(kVariables[i], values[i]);
    // The game sees what the window's device reports.
    device.setLanguages(SdlDevice().preferredLanguages());
    // A code of 0 writes nothing, so the key is truly missing as on a first start. This has to
    // come before start(), which is when the game chooses its language.
    if (c.stored != 0) store.setInt("sistem_dili", c.stored);
    start();
    // With LANGUAGE "nl:ko:de" the code is 11: nl is not among the game's languages, ko is, and de
    // is not reached. With LANG "C" the "ja" in LANGUAGE is ignored and English, 7, remains.
    EXPECT_EQ(g->SistemDili, c.code);
    // The default of -1 is no language code, so a game that shows the right language without
    // storing it fails here.
    EXPECT_EQ(store.getInt("sistem_dili", -1), c.code);
}

// LANGUAGE, LC_ALL, LC_MESSAGES, LANG
INSTANTIATE_TEST_SUITE_P(
    Environments, DesktopLanguageTest,
    ::testing::Values(
        EnvironmentCase{"LangGerman", nullptr, nullptr, nullptr, "de_DE.UTF-8", 0, 2},
        EnvironmentCase{"LangTurkish", nullptr, nullptr, nullptr, "tr_TR.UTF-8", 0, 1},
        EnvironmentCase{"LangBrazil", nullptr, nullptr, nullptr, "pt_BR.UTF-8", 0, 5},
        EnvironmentCase{"LangDutchIsEnglish", nullptr, nullptr, nullptr, "nl_NL.UTF-8", 0, 7},
        EnvironmentCase{"LcAllOverLang", nullptr, "fr_FR.UTF-8", nullptr, "de_DE.UTF-8", 0, 3},
        EnvironmentCase{"LcMessagesOverLang", nullptr, nullptr, "ru_RU.UTF-8", "de_DE.UTF-8", 0, 10},
        EnvironmentCase{"LcAllOverLcMessages", nullptr, "it_IT.UTF-8", "ru_RU.UTF-8", "de_DE.UTF-8", 0, 6},
        EnvironmentCase{"EmptyCountsAsUnset", "", "", "ru_RU.UTF-8", "de_DE.UTF-8", 0, 10},
        EnvironmentCase{"LanguageFirst", "ja:de", nullptr, nullptr, "de_DE.UTF-8", 0, 9},
        EnvironmentCase{"LanguageFirstUsableEntry", "nl:ko:de", nullptr, nullptr, "de_DE.UTF-8", 0, 11},
        EnvironmentCase{"LanguageNoneUsableThenLocale", "nl:sv", nullptr, nullptr, "es_ES.UTF-8", 0, 4},
        EnvironmentCase{"LanguageEnglishEntryCounts", "en:de", nullptr, nullptr, "de_DE.UTF-8", 0, 7},
        EnvironmentCase{"LanguageIgnoredUnderC", "ja", nullptr, nullptr, "C", 0, 7},
        EnvironmentCase{"LanguageIgnoredUnderLcAllC", "ja", "C.UTF-8", nullptr, "de_DE.UTF-8", 0, 7},
        EnvironmentCase{"Posix", nullptr, nullptr, nullptr, "POSIX", 0, 7},
        EnvironmentCase{"ChineseTaiwan", nullptr, nullptr, nullptr, "zh_TW.UTF-8", 0, 8},
        EnvironmentCase{"ChineseHongKong", nullptr, nullptr, nullptr, "zh_HK.UTF-8", 0, 8},
        EnvironmentCase{"ChineseMainland", nullptr, nullptr, nullptr, "zh_CN.UTF-8", 0, 8},
        EnvironmentCase{"ChineseTraditionalScript", "zh-Hant", nullptr, nullptr, "en_US.UTF-8", 0, 8},
        EnvironmentCase{"ChineseSimplifiedScript", "zh-Hans", nullptr, nullptr, "en_US.UTF-8", 0, 8},
        EnvironmentCase{"KoreanAndJapanese", nullptr, nullptr, "ko_KR.UTF-8", "ja_JP.UTF-8", 0, 11},
        EnvironmentCase{"NothingSet", nullptr, nullptr, nullptr, nullptr, 0, 7},
        EnvironmentCase{"AStoredCodeWins", nullptr, nullptr, nullptr, "de_DE.UTF-8", 3, 3},
        EnvironmentCase{"AStoredEnglishWins", "ja", nullptr, nullptr, "ja_JP.UTF-8", 7, 7}),
    [](const ::testing::TestParamInfo<EnvironmentCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ninesquare::testing
