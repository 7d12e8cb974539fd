// The puzzle selection panel: the page it opens on, tabs and arrows, what each button shows,
// choosing a puzzle and closing the panel, and the first-run way into the settings.
#include "board/su_list.h"
#include "tests/screens/nav_fixture.h"

namespace ninesquare::testing {
namespace {

using PuzzleSelectTest = NavFixture;

std::string number(int position) { return "puzzle:" + std::to_string(position) + ".number"; }

TEST_F(PuzzleSelectTest, OpensOnThePageOfThePuzzleBeingPlayed) {
    struct Case {
        int difficulty, puzzle, page;
        std::array<int, 4> unfinished;  // colour of a never-finished puzzle of that difficulty
    };
    const Case cases[] = {
        {3, 26, 2, {200, 255, 255, 255}}, {3, 25, 1, {200, 255, 255, 255}},
        {1, 100, 4, {200, 255, 200, 255}}, {4, 51, 3, {255, 200, 255, 255}},
        {2, 75, 3, {255, 255, 200, 255}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("difficulty " + std::to_string(k.difficulty) + " puzzle " + std::to_string(k.puzzle));
        freshStore();
        returningPlayer(k.difficulty, k.puzzle);
        device.clear();
        start();
        ASSERT_TRUE(shown("zorlukSecPanel"));
        EXPECT_TRUE(g->isZorlukPanelAcikmi);
        EXPECT_EQ(g->suSecilenZorluk, k.difficulty);
        EXPECT_EQ(g->oyunSecPanelSayfaNo, k.page);
        EXPECT_EQ(g->sayfaNoIcinEklenecekSayi, (k.page - 1) * 25);
        EXPECT_EQ(text(number(1)).text(), std::to_string((k.page - 1) * 25 + 1));
        EXPECT_EQ(text(number(25)).text(), std::to_string(k.page * 25));
        EXPECT_EQ(bytes(image("puzzle:7").color()), k.unfinished);
        // Opening on the puzzle being played does not vibrate.
        device.clear();
        g->OyunSecPaneliAc(0);
        EXPECT_EQ(vibrations(), 0);
        EXPECT_EQ(g->oyunSecPanelSayfaNo, k.page);
        scene.reset();
    }
}

TEST_F(PuzzleSelectTest, TabsStartAtPageOneAndVibrateArrowsStopAtTheEnds) {
    returningPlayer(1, 30);
    start();
    ASSERT_EQ(g->oyunSecPanelSayfaNo, 2);
    device.clear();
    press("tab:3");
    EXPECT_EQ(g->suSecilenZorluk, 3);
    EXPECT_EQ(g->oyunSecPanelSayfaNo, 1);
    EXPECT_EQ(vibrations(), 1);
    EXPECT_EQ(text(number(1)).text(), "1");

    press("zorlukSecPanel:88");  // previous on page 1
    EXPECT_EQ(g->oyunSecPanelSayfaNo, 1);
    for (int k = 0; k < 5; ++k) press("zorlukSecPanel:99");
    EXPECT_EQ(g->oyunSecPanelSayfaNo, 4);
    EXPECT_EQ(text(number(25)).text(), "100");
    press("zorlukSecPanel:88");
    EXPECT_EQ(g->oyunSecPanelSayfaNo, 3);
    EXPECT_EQ(text(number(1)).text(), "51");

    device.clear();
    press("tab:3");  // the same tab again starts over at page 1
    EXPECT_EQ(g->oyunSecPanelSayfaNo, 1);
    EXPECT_EQ(vibrations(), 1);
    // The arrows do not vibrate.
    device.clear();
    press("zorlukSecPanel:99");
    EXPECT_EQ(vibrations(), 0);
}

TEST_F(PuzzleSelectTest, EachButtonShowsThePlayersRecordOfItsPuzzle) {
    returningPlayer(2, 1);
    // Puzzle 3: solved with 3 lives left; puzzle 4: attempted; puzzle 5: never played.
    prefs().setInt("zorluk_oyun_basarilimi_2_3", 1);
    prefs().setInt("zorluk_oyun_can_2_3", 3);
    prefs().setInt("zorluk_oyun_kazanilan_puan_2_3", 1234567);
    prefs().setFloat("zorluk_oyun_zaman_2_3", 75.9f);
    prefs().setInt("zorluk_oyun_basarilimi_2_4", 9);
    start();

    EXPECT_EQ(image("puzzle:3.mark").sprite(), g->oyunBasarili);
    EXPECT_EQ(bytes(image("puzzle:3.mark").color()), (std::array<int, 4>{55, 55, 55, 255}));
    EXPECT_EQ(bytes(image("puzzle:3").color()), (std::array<int, 4>{255, 255, 0, 255}));
    EXPECT_EQ(text("puzzle:3.score").text(), "1,234,567");
    EXPECT_EQ(text("puzzle:3.time").text(), "01:15");
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(image("puzzle:3.heart" + std::to_string(k)).sprite(), k <= 3 ? "heartFull" : "heartEmpty") << k;

    EXPECT_EQ(image("puzzle:4.mark").sprite(), g->oyunBasarisiz);
    EXPECT_EQ(bytes(image("puzzle:4.mark").color()), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(bytes(image("puzzle:4").color()), (std::array<int, 4>{255, 255, 150, 255}));

    EXPECT_EQ(bytes(image("puzzle:5.mark").color())[3], 0);
    EXPECT_EQ(bytes(image("puzzle:5").color()), (std::array<int, 4>{255, 255, 200, 255}));
    EXPECT_EQ(text("puzzle:5.score").text(), "0");
    EXPECT_EQ(text("puzzle:5.time").text(), "00:00");
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(image("puzzle:5.heart" + std::to_string(k)).sprite(), "heartEmpty");
    // The highlighted tint of every button is the solved colour of the difficulty.
    EXPECT_EQ(bytes(object("puzzle:5").getComponent<Button>()->stateColors().highlighted),
              (std::array<int, 4>{255, 255, 0, 255}));

    // Another page redraws every button from its own puzzle: the marks of page 1 do not stay.
    press("zorlukSecPanel:99");
    EXPECT_EQ(text(number(3)).text(), "28");
    EXPECT_EQ(bytes(image("puzzle:3.mark").color())[3], 0);
    EXPECT_EQ(bytes(image("puzzle:3").color()), (std::array<int, 4>{255, 255, 200, 255}));
    EXPECT_EQ(text("puzzle:3.score").text(), "0");
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(image("puzzle:3.heart" + std::to_string(k)).sprite(), "heartEmpty");
}

// The tab of the difficulty shown is underlined with its caption in full ink, the others fade;
// one dot of four marks the page.
TEST_F(PuzzleSelectTest, TheSelectedTabAndThePageAreMarked) {
    returningPlayer(2, 30);
    start();
    auto expectMarks = [this](int tab, int page) {
        for (int t = 1; t <= 4; ++t) {
            SCOPED_TRACE("tab " + std::to_string(t));
            const std::string name = "tab:" + std::to_string(t);
            EXPECT_EQ(shown(name + ".marker"), t == tab);
            const int alpha = bytes(image(name).color())[3];
            if (t == tab) EXPECT_EQ(alpha, 255);
            else EXPECT_LT(alpha, 160);
        }
        for (int p = 1; p <= 4; ++p)
            EXPECT_EQ(image("zorlukSecPanel.page" + std::to_string(p)).color() == image("tab:1.marker").color(), p == page)
                << "page dot " << p;
    };
    expectMarks(2, 2);
    EXPECT_EQ(text("OyunModeOrta_Text").color(), text("zorlukTitle_Text").color());
    EXPECT_NE(text("OyunModeKolay_Text").color(), text("zorlukTitle_Text").color());
    press("tab:4");
    expectMarks(4, 1);
    press("zorlukSecPanel:99");
    press("zorlukSecPanel:99");
    expectMarks(4, 3);
    // Reopened on the puzzle being played, the marks follow it.
    press("zorlukSecPanel:0");
    g->GecisPanoDegerlendir("yeniOyunBaslat");
    frames(1);
    expectMarks(2, 2);
}

TEST_F(PuzzleSelectTest, ChoosingPageThreePositionSevenStartsPuzzle57) {
    returningPlayer(1, 4);
    start();
    press("tab:2");
    press("zorlukSecPanel:99");
    press("zorlukSecPanel:99");
    device.clear();
    press("puzzle:7");
    EXPECT_EQ(g->suOynananNo, 57);
    EXPECT_EQ(g->suOynananZorluk, 2);
    EXPECT_EQ(PlayerPrefsManager::GetOynananOyun(), 57);
    EXPECT_EQ(PlayerPrefsManager::GetOynananZorluk(), 2);
    EXPECT_EQ(text("sudokuNoText").text(), "Medium-57");
    EXPECT_FALSE(shown("zorlukSecPanel"));
    EXPECT_FALSE(g->isZorlukPanelAcikmi);
    EXPECT_TRUE(g->isGamePlaying);
    EXPECT_TRUE(g->isGameStarting);
    EXPECT_FALSE(g->isMenuActive);
    EXPECT_GE(vibrations(), 1);
    // The board holds puzzle 57 of the medium bank.
    EXPECT_EQ(rec({1, 1}).buttonIlkDeger, SuList2::suList2->sudokuListDegerGetir(57, 1, 1));
    // It starts at once from its own page.
    restart();
    EXPECT_EQ(g->oyunSecPanelSayfaNo, 3);
    EXPECT_EQ(g->suSecilenZorluk, 2);
}

TEST_F(PuzzleSelectTest, ChoosingThePuzzleOnTheBoardRestartsItFromScratch) {
    returningPlayer(1, 2);
    startAndPlay();
    const CellRef c = firstEmpty();
    place(c, solution(c));
    press("menuButton");
    press("menuPanel.yeniOyunBaslat");
    play(1.0f);
    press("puzzle:2");
    EXPECT_EQ(rec(c).buttonDeger, 0);
    EXPECT_EQ(g->hamleGercekDeger, 0);
    EXPECT_EQ(PlayerPrefsManager::GetGirilenDeger(id(c)), 0);
}

TEST_F(PuzzleSelectTest, ClosingWithoutAChoiceAtStartUpPlaysTheLoadedPuzzle) {
    returningPlayer(4, 12);
    start();
    press("zorlukSecPanel:0");
    EXPECT_FALSE(shown("zorlukSecPanel"));
    EXPECT_TRUE(g->isGamePlaying);
    EXPECT_TRUE(g->isGameStarting);
    EXPECT_FALSE(g->isMenuActive);
    EXPECT_EQ(text("sudokuNoText").text(), "Expert-12");
    play(2.0f);
    EXPECT_GT(g->timeCounter, 1.9f);

    // Later, closing the panel opened from the menu without a choice resumes that game.
    press("menuButton");
    press("menuPanel.yeniOyunBaslat");
    play(1.0f);
    ASSERT_TRUE(shown("zorlukSecPanel"));
    press("zorlukSecPanel:0");
    EXPECT_TRUE(g->isGamePlaying);
}

TEST_F(PuzzleSelectTest, FirstRunClosingTheSelectionOpensTheSettingsOnce) {
    for (const bool choose : {false, true}) {
        SCOPED_TRACE(choose ? "a puzzle chosen" : "closed without a choice");
        freshStore();
        start();  // a fresh install
        EXPECT_EQ(g->suOynananNo, 1);
        ASSERT_TRUE(shown("zorlukSecPanel"));
        press(choose ? "puzzle:3" : "zorlukSecPanel:0");
        EXPECT_FALSE(shown("zorlukSecPanel"));
        EXPECT_TRUE(shown("ayarlarPanel"));
        EXPECT_FALSE(g->isGamePlaying);
        EXPECT_EQ(PlayerPrefsManager::GetOyunHicOynandiMi(), 0);
        play(1.0f);
        EXPECT_EQ(g->timeCounter, 0.0f);

        press("ayarlarPanel.Close");
        EXPECT_FALSE(shown("ayarlarPanel"));
        EXPECT_TRUE(g->isGamePlaying);
        EXPECT_EQ(PlayerPrefsManager::GetOyunHicOynandiMi(), 1);

        // Not again: neither at the next selection nor at the next start.
        press("menuButton");
        press("menuPanel.yeniOyunBaslat");
        play(1.0f);
        press("zorlukSecPanel:0");
        EXPECT_FALSE(shown("ayarlarPanel"));
        restart();
        press("zorlukSecPanel:0");
        EXPECT_FALSE(shown("ayarlarPanel"));
        EXPECT_TRUE(g->isGamePlaying);
        scene.reset();
    }
}

}  // namespace
}  // namespace ninesquare::testing
