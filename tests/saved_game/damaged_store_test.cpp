// A store holding values no game writes (edited by hand, damaged, left by another version): the
// game starts, plays and keeps everything else the player had.
#include "tests/screens/nav_fixture.h"

#include <limits>
#include <stdexcept>

namespace ninesquare::testing {
namespace {

// Runs the game on a store prepared by hand, then checks the screen texts, the game object g and
// the store itself. The order is the same throughout: fill the store, call start(), press buttons
// by name, and place digits taken from the solution. Tests that loop over several bad values call
// freshStore() first in each round, so one damaged value cannot influence the next. The remaining
// tests follow a sum at the top of its range, a restart after a win, and an exception thrown
// during play.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

class DamagedStoreTest : public NavFixture {
protected:
    // A returning player with a saved game on puzzle 14 of difficulty 2, a level and some lamps.
    void savedGameOn(int difficulty, int number) {
        // The level 6, the 12 under kalan_odul_1 and the score of 45000 set below are compared
        // literally after the damaged start, so a change here needs the same change there.
        returningPlayer(difficulty, number);
        prefs().setFloat("son_oyun_zamani", 125.0f);
        prefs().setInt("son_adim", 7);
        prefs().setInt("son_can", 3);
        prefs().setInt("lv_deger", 6);
        prefs().setInt("kalan_odul_1", 12);
        prefs().setInt("toplam_score", 45000);
    }
};

// One store key and the out-of-range value to put under it; the rest of the saved game stays
// valid.
struct BadPuzzle {
    const char* key;
    int value;
};

TEST_F(DamagedStoreTest, ALastPuzzleNoGameWritesDropsItsSavedGameAndOpensTheSelection) {
    // Puzzle numbers run from 1 to 100 and difficulties from 1 to 4. The values sit just outside
    // both ends (0 and 101, 0 and 5) as well as further away.
    for (const BadPuzzle bad : {BadPuzzle{"son_oynanan_oyun", 0}, BadPuzzle{"son_oynanan_oyun", -1},
                                BadPuzzle{"son_oynanan_oyun", 101}, BadPuzzle{"son_oynanan_oyun", 500},
                                BadPuzzle{"son_oynanan_zorluk", 0}, BadPuzzle{"son_oynanan_zorluk", 5},
                                BadPuzzle{"son_oynanan_zorluk", -7}}) {
        SCOPED_TRACE(std::string(bad.key) + " = " + std::to_string(bad.value));
        freshStore();
        savedGameOn(2, 14);
        // Written after savedGameOn so that the bad value is the one left in the store, for
        // example puzzle 101 beside a valid difficulty 2.
        prefs().setInt(bad.key, bad.value);
        start();
        EXPECT_TRUE(shown("zorlukSecPanel")) << "the damaged save is not offered";
        EXPECT_FALSE(shown("panelOncekiOyun"));
        EXPECT_GE(g->suOynananZorluk, 1);
        EXPECT_LE(g->suOynananZorluk, 4);
        EXPECT_GE(g->suOynananNo, 1);
        EXPECT_LE(g->suOynananNo, 100);
        // The save held 125, so zero shows that its progress was dropped along with the puzzle
        // reference.
        EXPECT_EQ(PlayerPrefsManager::GetSonOyunZamani(), 0.0f);
        // The board is a real puzzle: its givens are there and each counts once on the pad.
        EXPECT_GT(cellsWhere([](const ButtonRakam& r) { return r.buttonGorunuyormuEnBastan; }).size(), 16u);
        // Everything else the player had is still there.
        EXPECT_EQ(text("LvText").text(), "Lv-6");
        EXPECT_EQ(PlayerPrefsManager::GetOdulKalan(1), 12);
        EXPECT_EQ(g->toplamPuan, 45000);

        // A puzzle chosen now plays and is stored as the last one.
        press("puzzle:3");
        EXPECT_TRUE(g->isGamePlaying);
        const CellRef c = firstEmpty();
        place(c, solution(c));
        EXPECT_EQ(rec(c).buttonDeger, solution(c));
        // The store held 3 under son_can; a count of 5 shows that the new puzzle does not inherit
        // it from the dropped save.
        EXPECT_EQ(g->canSayisi, 5) << "a right digit costs nothing";
        EXPECT_EQ(prefs().getInt("son_oynanan_oyun", 0), 3);
    }
}

struct BadValue {
    const char* key;
    int value;
};

TEST_F(DamagedStoreTest, ValuesNearTheIntegerLimitsStartAndWinWithoutOverflow) {
    // Both ends of the int range, plus zero and a small negative number, because a value can fail
    // by being too large to add to or by being below the lowest one that makes sense.
    for (const BadValue bad : {BadValue{"lv_deger", kIntMax}, BadValue{"lv_deger", 0}, BadValue{"lv_deger", kIntMin},
                               BadValue{"lv_exp_mevcut", kIntMax}, BadValue{"lv_exp_mevcut", kIntMin},
                               BadValue{"toplam_score", kIntMax}, BadValue{"toplam_score", kIntMin},
                               BadValue{"son_can", kIntMax}, BadValue{"son_can", -3},
                               BadValue{"kazanilan_oyun_sayisi_1", kIntMax}, BadValue{"kalan_odul_1", kIntMax},
                               BadValue{"vote_count", kIntMax}, BadValue{"son_adim", kIntMax}}) {
        SCOPED_TRACE(std::string(bad.key) + " = " + std::to_string(bad.value));
        freshStore();
        returningPlayer(1, 1);
        prefs().setInt(bad.key, bad.value);
        start();
        press("zorlukSecPanel:0");
        ASSERT_TRUE(g->isGamePlaying);
        // rfind with position 0 can only match at the start, which makes this a prefix test.
        EXPECT_EQ(text("LvText").text().rfind("Lv-", 0), 0u);
        // Asks for a digit other than zero, so "Lv-0" fails.
        EXPECT_NE(text("LvText").text().find_first_of("123456789"), std::string::npos);
        // The search begins after the label's own hyphen at index 2, so the second one in "Lv--5"
        // is found at index 3.
        EXPECT_EQ(text("LvText").text().find('-', 3), std::string::npos) << "no negative level";
        EXPECT_GE(g->canSayisi, 1);
        EXPECT_LE(g->canSayisi, 5);
        // A whole win, with its score, level and counters (the sanitizer build aborts on any
        // signed overflow on the way).
        for (CellRef c : emptyCells()) place(c, solution(c));
        EXPECT_TRUE(shown("panelOyunBittiPuanli"));
        EXPECT_GE(prefs().getInt("lv_deger", 0), 1);
        // With the counter already at the maximum, one more win must not turn it negative.
        EXPECT_GE(prefs().getInt("kazanilan_oyun_sayisi_1", 0), 1);
    }
}

TEST_F(DamagedStoreTest, ASumAtTheTopOfTheRangeStaysThere) {
    returningPlayer(1, 1);
    // Leaves room for 10 more points, so a win worth about 7,200 would pass the limit by roughly
    // 7,190.
    prefs().setInt("toplam_score", kIntMax - 10);
    start();
    press("zorlukSecPanel:0");
    for (CellRef c : emptyCells()) place(c, solution(c));
    ASSERT_TRUE(shown("panelOyunBittiPuanli"));
    EXPECT_EQ(prefs().getInt("toplam_score", 0), kIntMax) << "saturated, not wrapped";
}

TEST_F(DamagedStoreTest, RestartAfterAWinThatOvershotTheNextLevelShowsWhatWasStored) {
    // Level 1 needs 6500; 7400 plus an easy win of about 7,200 gives level 2 with more
    // experience than level 2's threshold of 8000.
    returningPlayer(1, 1);
    // 7400 plus about 7200 is 14600; taking off the 6500 for level 1 leaves about 8100, which is
    // above 8000 while the level stays at 2.
    prefs().setInt("lv_exp_mevcut", 7400);
    start();
    press("zorlukSecPanel:0");
    for (CellRef c : emptyCells()) place(c, solution(c));
    ASSERT_TRUE(shown("panelOyunBittiPuanli"));
    const int level = prefs().getInt("lv_deger", 0);
    const int exp = prefs().getInt("lv_exp_mevcut", 0);
    const int total = prefs().getInt("toplam_score", 0);
    // These two must hold before the restart, otherwise the overshoot never happened and the
    // comparisons after it would prove nothing.
    ASSERT_EQ(level, 2);
    ASSERT_GE(exp, 8000);
    const std::string percent = text("LvExpYuzdeText").text();

    restart();
    // The stored experience already exceeds the threshold, so a launch that ran the level-up step
    // again would change the level or the experience here.
    EXPECT_EQ(prefs().getInt("lv_deger", 0), level);
    EXPECT_EQ(prefs().getInt("lv_exp_mevcut", 0), exp);
    EXPECT_EQ(prefs().getInt("toplam_score", 0), total);
    EXPECT_EQ(text("LvText").text(), "Lv-2");
    EXPECT_EQ(text("LvExpYuzdeText").text(), percent);
    EXPECT_FALSE(shown("gosterileceYazi_Text_GmObj")) << "no level-up text at launch";
    EXPECT_EQ(audio.played().size(), 0u) << "no level-up sound either";
}

TEST_F(DamagedStoreTest, AnErrorTheGameDidNotExpectIsToldAndPlayGoesOn) {
    returningPlayer(1, 1);
    start();
    press("zorlukSecPanel:0");
    // Play must be running at this point, so that the false value checked later can be put down to
    // the message.
    ASSERT_TRUE(g->isGamePlaying);
    prefs().setInt("sistem_dili", 2);
    // Switches to German before the error, so the title checked below also shows that the message
    // follows the chosen language.
    g->DilSecimiYapidi(2);
    // The throwing callback is handed to the scene with no delay, and one frame is run before the
    // message is looked for, so the error has to be caught by the game and not by the test.
    scene->invoke(0.0f, [] { throw std::out_of_range("map::at"); });
    frames(1);
    EXPECT_TRUE(shown("mesajPanel"));
    EXPECT_EQ(text("mesajPanelmesajTitleText").text(), "Etwas ist schiefgelaufen");
    EXPECT_FALSE(g->isGamePlaying) << "paused under the message";
    press("mesajPanel.MesajPanelKapat");
    EXPECT_TRUE(g->isGamePlaying);
    const CellRef c = firstEmpty();
    place(c, solution(c));
    EXPECT_EQ(rec(c).buttonDeger, solution(c)) << "the game plays on";
}

}  // namespace
}  // namespace ninesquare::testing
