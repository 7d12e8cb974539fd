// The statistics panel: opened from the menu, every figure read from the store (counts,
// success percentage, best time, best score, fewest moves) for each difficulty, its captions
// in the language of the store, and a played history after a restart.
#include "i18n/language_resources.h"
#include "i18n/number_format.h"
#include "screens/statistics.h"
#include "tests/screens/nav_fixture.h"

#include <cmath>

namespace ninesquare::testing {
namespace {

const char* const kPrefixes[] = {"kolay", "normal", "zor", "cokZor"};

struct Figures {
    int played = 0;
    int won = 0;
    float bestTime = 0.0f;
    int bestScore = 0;
    int bestMoves = 0;
    // What the panel shows.
    const char* playedText;
    const char* wonText;
    const char* success;
    const char* time;
    const char* score;
    const char* moves;
};

class StatisticsTest : public NavFixture, public ::testing::WithParamInterface<Figures> {
protected:
    void store(int d, const Figures& f) {
        prefs().setInt("oynanan_oyun_sayisi_" + std::to_string(d), f.played);
        prefs().setInt("kazanilan_oyun_sayisi_" + std::to_string(d), f.won);
        prefs().setFloat("en_iyi_zaman_" + std::to_string(d), f.bestTime);
        prefs().setInt("en_iyi_puan_" + std::to_string(d), f.bestScore);
        prefs().setInt("en_iyi_adim_" + std::to_string(d), f.bestMoves);
    }
    void openStatistics() {
        press("menuButton");
        play(0.5f);
        log.clear();
        press("menuPanel.istatistik");
        ASSERT_TRUE(shown("istatistikPanel"));
        EXPECT_FALSE(shown("menuPanel"));
        EXPECT_TRUE(log.contains("Panel Activated"));
    }
    std::string value(int d, const std::string& suffix) const {
        return text(std::string(kPrefixes[d - 1]) + suffix + "Deger").text();
    }
    void expectFigures(int d, const Figures& f) const {
        SCOPED_TRACE(kPrefixes[d - 1]);
        EXPECT_EQ(value(d, "_OynananOyun"), f.playedText);
        EXPECT_EQ(value(d, "_KazanilanOyun"), f.wonText);
        EXPECT_EQ(value(d, "_BasariYuzdesi"), f.success);
        EXPECT_EQ(value(d, "_EnIyiZaman"), f.time);
        EXPECT_EQ(value(d, "_EnIyiPuan"), f.score);
        EXPECT_EQ(value(d, "_EnIyiAdim"), f.moves);
    }
};

const Figures kNothing{0, 0, 0.0f, 0, 0, "0", "0", "0", "00:00", "0", "0"};

// Each case in each column, the other columns empty.
TEST_P(StatisticsTest, EachColumnShowsItsDifficultysFigures) {
    const Figures f = GetParam();
    for (int d = 1; d <= 4; ++d) {
        SCOPED_TRACE(d);
        freshStore();
        returningPlayer();
        store(d, f);
        startAndPlay();
        openStatistics();
        for (int other = 1; other <= 4; ++other) expectFigures(other, other == d ? f : kNothing);
        press("istatistikPanel.istatistik");
        EXPECT_FALSE(shown("istatistikPanel"));
        EXPECT_TRUE(shown("menuPanel"));
        EXPECT_FALSE(g->isGamePlaying);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Store, StatisticsTest,
    ::testing::Values(kNothing,
                      // 300 / 7 = 42, truncated.
                      Figures{7, 3, 312.6f, 10400, 46, "7", "3", "42 %", "05:12", "10,400", "46"},
                      // Wins without counted plays (all won before their fifth counted move).
                      Figures{0, 4, 95.0f, 3550, 38, "0", "4", "0", "01:35", "3,550", "38"},
                      // More wins than counted plays: not capped.
                      Figures{3, 5, 61.0f, 900, 50, "3", "5", "166 %", "01:01", "900", "50"},
                      // The last whole second before the hour.
                      Figures{1, 1, 3599.9f, 1, 1, "1", "1", "100 %", "59:59", "1", "1"},
                      Figures{1234567, 1000000, 0.4f, 1234567, 12345, "1,234,567", "1,000,000", "81 %", "00:00",
                              "1,234,567", "12,345"},
                      // Scores of 0 or less never replace the stored best, which shows 0.
                      Figures{2, 2, 700.0f, 0, 70, "2", "2", "100 %", "11:40", "0", "70"}));

TEST(StatisticsSuccess, IsTruncatedAndNeedsBothCounts) {
    EXPECT_EQ(Istatistik::basariYuzdesiMetni(3, 7), "42 %");
    EXPECT_EQ(Istatistik::basariYuzdesiMetni(0, 7), "0");
    EXPECT_EQ(Istatistik::basariYuzdesiMetni(4, 0), "0");
    EXPECT_EQ(Istatistik::basariYuzdesiMetni(2, 3), "66 %");
    // No overflow with counts near the 32-bit limit.
    EXPECT_EQ(Istatistik::basariYuzdesiMetni(2000000000, 2000000000), "100 %");
}

class StatisticsTexts : public NavFixture {};

// The panel reads the language from the store: 1..6 and 8..11 their own texts, 7 and an unset
// code English.
TEST_F(StatisticsTexts, TitlesAndCaptionsInTheStoresLanguage) {
    returningPlayer();
    startAndPlay();
    for (const int code : {1, 2, 7, 9, 11, 0, 12}) {
        SCOPED_TRACE(code);
        prefs().setInt("sistem_dili", code);
        Istatistik::PanelEnable();
        const int shownCode = LanguageResources::isLanguageCode(code) ? code : LanguageResources::kEnglish;
        auto expect = [&](const std::string& name, TextKey key) {
            EXPECT_EQ(text(name).text(), LanguageResources::text(shownCode, key)) << name;
        };
        expect("kolay_Title", TextKey::OyunModeKolay);
        expect("normal_Title", TextKey::OyunModeOrta);
        expect("zor_Title", TextKey::OyunModeZor);
        expect("cokZor_Title", TextKey::OyunModeUzman);
        for (const char* prefix : kPrefixes) {
            const std::string p = prefix;
            expect(p + "_OynananOyun", TextKey::oynananOyun);
            expect(p + "_KazanilanOyun", TextKey::kazanilanOyun);
            expect(p + "_EnIyiZaman", TextKey::enIyiZaman);
            expect(p + "_BasariYuzdesi", TextKey::basariYuzdesi);
            expect(p + "_EnIyiPuan", TextKey::EnIyiPuan);
            expect(p + "_EnIyiAdim", TextKey::EnIyiAdim);
        }
        // A stored code no game writes (12) reads as "not chosen yet".
        EXPECT_EQ(Istatistik::instance->SistemDili, code <= LanguageResources::kLanguageCount ? code : 0);
    }
    EXPECT_EQ(text("kolay_Title").text(), "Easy");
    EXPECT_EQ(text("IstatistikPanelBaslikText").text(), "Statistics");
}

TEST_F(StatisticsTexts, ASecondPanelBehaviourRemovesItself) {
    returningPlayer();
    startAndPlay();
    Istatistik* first = Istatistik::instance;
    ASSERT_NE(first, nullptr);
    GameObject* extra = scene->createObject("extraStatistics");
    Istatistik* second = extra->addComponent<Istatistik>();
    frames(1);
    EXPECT_EQ(Istatistik::instance, first);
    EXPECT_EQ(extra->getComponent<Istatistik>(), nullptr);
    (void)second;
    scene.reset();
    g = nullptr;
    EXPECT_EQ(Istatistik::instance, nullptr) << "a scene torn down leaves no instance behind";
}

// A won game goes into the store, and the panel shows it after the next start.
TEST_F(StatisticsTexts, AWonGameShowsAfterARestart) {
    returningPlayer();
    startAndPlay();
    for (CellRef c : emptyCells()) place(c, solution(c));
    ASSERT_TRUE(shown("panelOyunBittiPuanli"));
    const int score = g->kazanilanPuan;
    const int moves = g->hamleGercekDeger;
    const float time = PlayerPrefsManager::GetEnIyiZaman(1);
    restart();
    if (shown("zorlukSecPanel")) press("zorlukSecPanel:0");
    press("menuButton");
    play(0.5f);
    press("menuPanel.istatistik");
    EXPECT_EQ(text("kolay_OynananOyunDeger").text(), "1");
    EXPECT_EQ(text("kolay_KazanilanOyunDeger").text(), "1");
    EXPECT_EQ(text("kolay_BasariYuzdesiDeger").text(), "100 %");
    EXPECT_EQ(text("kolay_EnIyiPuanDeger").text(), formatN0(score));
    EXPECT_EQ(text("kolay_EnIyiAdimDeger").text(), formatN0(moves));
    EXPECT_EQ(text("kolay_EnIyiZamanDeger").text(), formatMinutesSeconds(time));
    EXPECT_EQ(text("normal_KazanilanOyunDeger").text(), "0");
}

}  // namespace
}  // namespace ninesquare::testing
