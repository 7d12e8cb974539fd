// The saved game across a restart of the app: what comes back after "Yes", "Different Game"
// and a selection closed without a choice, when nothing is offered, and the notes a player
// removed staying removed.
#include "i18n/number_format.h"
#include "tests/screens/nav_fixture.h"

namespace ninesquare::testing {
namespace {

class ResumeTest : public NavFixture {
protected:
    // Three digits (the second one wrong) and then two notes in a fourth cell, with play time
    // between them; remembers what the board showed.
    void playThreeDigitsAndTwoNotes() {
        returningPlayer(2, 14);
        startAndPlay();
        a = firstEmpty();
        b = emptyApartFrom({a});
        c = emptyApartFrom({a, b});
        n = emptyApartFrom({a, b, c});
        play(3.0f);
        place(a, solution(a));
        play(2.0f);
        place(b, wrongDigit(b));
        play(4.0f);
        place(c, solution(c));
        timeOfThird = PlayerPrefsManager::GetSonOyunZamani();
        ASSERT_NEAR(timeOfThird, 9.0f, 0.2f);  // and a frame for each press
        play(5.0f);  // time after the last counted move is not kept
        toggleNotes(n, {3, 8});
        ASSERT_EQ(g->canSayisi, 4);
        ASSERT_EQ(g->hamleGercekDeger, 3);
    }
    void expectRestoredBoard() {
        EXPECT_EQ(rec(a).buttonDeger, solution(a));
        EXPECT_EQ(rec(b).buttonDeger, wrongDigit(b));
        EXPECT_TRUE(rec(b).buttonHataliRakammi);
        EXPECT_FALSE(rec(a).buttonHataliRakammi);
        EXPECT_EQ(rec(c).buttonDeger, solution(c));
        EXPECT_EQ(GameOyna::digitLabel(cell(b.x, b.y))->text(), std::to_string(wrongDigit(b)));
        EXPECT_EQ(bytes(GameOyna::digitLabel(cell(b.x, b.y))->color()), bytes(g->colorGirilenRakamHataliText));
        EXPECT_EQ(bytes(GameOyna::digitLabel(cell(a.x, a.y))->color()), bytes(g->colorGirilenRakamText));
        EXPECT_EQ(rec(n).buttonDeger, 0);
        EXPECT_EQ(notesShown(n), (std::vector<int>{3, 8}));
        EXPECT_EQ(g->canSayisi, 4);
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(image("can" + std::to_string(k)).sprite(), k <= 4 ? "heartFull" : "heartEmpty") << k;
        EXPECT_EQ(g->hamleGercekDeger, 3);
        EXPECT_EQ(text("hamleText").text(), "Step : 3");
        // The pad counts the restored digits, the wrong one too.
        int sevens = 9;
        for (CellRef r : cellsWhere([](const ButtonRakam& x) { return x.buttonDeger == 7; })) (void)r, --sevens;
        EXPECT_EQ(g->kalanRakamlar[7], sevens);
    }

    CellRef a, b, c, n;
    float timeOfThird = 0.0f;
};

TEST_F(ResumeTest, YesBringsBackDigitsNotesLivesTimeAndMoves) {
    playThreeDigitsAndTwoNotes();
    restart();

    EXPECT_TRUE(shown("panelOncekiOyun"));
    EXPECT_FALSE(shown("zorlukSecPanel"));
    EXPECT_EQ(text("oncekiOyunPanelTitle").text(), "Unfinished Game Detected.");
    EXPECT_EQ(text("oncekiOyunPanelText").text(), "Would you like to continue the game?");
    EXPECT_EQ(text("eskiOyunuOynaText").text(), "Yes");
    EXPECT_EQ(text("farkliOyunText").text(), "Different Game");
    EXPECT_FALSE(g->isGamePlaying);
    EXPECT_TRUE(g->isMenuActive);
    EXPECT_EQ(text("sudokuNoText").text(), "Medium-14");
    expectRestoredBoard();
    EXPECT_FLOAT_EQ(g->timeCounter, timeOfThird);
    EXPECT_EQ(text("timerText").text(), "00:09");
    // Nothing runs while the question is open.
    play(2.0f);
    EXPECT_FLOAT_EQ(g->timeCounter, timeOfThird);

    press("panelOncekiOyun.oncekiOyunEskiOyunaDevam");
    EXPECT_FALSE(shown("panelOncekiOyun"));
    EXPECT_TRUE(g->isGamePlaying);
    EXPECT_TRUE(g->isGameStarting);
    EXPECT_FALSE(g->isMenuActive);
    expectRestoredBoard();
    // The clock goes on from the restored time.
    play(1.0f);
    EXPECT_GT(g->timeCounter, timeOfThird + 0.9f);
}

TEST_F(ResumeTest, DifferentGameThenClosingTheSelectionContinuesTheRestoredGame) {
    playThreeDigitsAndTwoNotes();
    restart();
    press("panelOncekiOyun.oncekiOyunYeniOyun");
    EXPECT_FALSE(shown("panelOncekiOyun"));
    EXPECT_TRUE(shown("zorlukSecPanel"));
    EXPECT_FALSE(g->isGamePlaying);
    // The record stays until a puzzle is chosen.
    EXPECT_GT(PlayerPrefsManager::GetSonOyunZamani(), 0.0f);

    press("zorlukSecPanel:0");
    EXPECT_FALSE(shown("zorlukSecPanel"));
    EXPECT_TRUE(g->isGamePlaying);
    EXPECT_TRUE(g->isGameStarting);
    EXPECT_TRUE(g->oncekiOyunOynandimi);
    expectRestoredBoard();
    EXPECT_FLOAT_EQ(PlayerPrefsManager::GetSonOyunZamani(), timeOfThird);
}

TEST_F(ResumeTest, DifferentGameThenChoosingAPuzzleClearsTheRecord) {
    playThreeDigitsAndTwoNotes();
    restart();
    press("panelOncekiOyun.oncekiOyunYeniOyun");
    press("puzzle:2");
    EXPECT_EQ(g->suOynananNo, 2);
    for (CellRef e : cellsWhere([](const ButtonRakam& r) { return !r.buttonGorunuyormuEnBastan; })) {
        EXPECT_EQ(rec(e).buttonDeger, 0);
        EXPECT_EQ(PlayerPrefsManager::GetGirilenDeger(id(e)), 0);
    }
    EXPECT_EQ(PlayerPrefsManager::GetSonOyunZamani(), 0.0f);
    EXPECT_EQ(PlayerPrefsManager::GetGirilenNot(id(n), 3), 0);
    restart();
    EXPECT_FALSE(shown("panelOncekiOyun"));
    EXPECT_TRUE(shown("zorlukSecPanel"));
}

// Cells and notes stored by note toggles and hints alone (no counted move, so a time of 0)
// come back on the board, but nothing is offered: the puzzle selection opens.
TEST_F(ResumeTest, ASavedTimeOfZeroNeverShowsTheContinuePanel) {
    returningPlayer(1, 1);
    startAndPlay();
    const CellRef notes = firstEmpty();
    toggleNotes(notes, {1, 5});
    ASSERT_EQ(PlayerPrefsManager::GetSonOyunZamani(), 0.0f);
    restart();
    EXPECT_FALSE(shown("panelOncekiOyun"));
    EXPECT_TRUE(shown("zorlukSecPanel"));
    EXPECT_FALSE(g->isMenuActive);
    EXPECT_EQ(notesShown(notes), (std::vector<int>{1, 5}));
    EXPECT_EQ(text("timerText").text(), "00:00");

    // Closing the selection plays on with those notes, the clock from 0.
    press("zorlukSecPanel:0");
    EXPECT_TRUE(g->isGamePlaying);
    EXPECT_EQ(notesShown(notes), (std::vector<int>{1, 5}));
}

TEST_F(ResumeTest, AfterANewPuzzleAWinOrALossTheNextStartOffersNothing) {
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    const std::vector<Case> cases = {
        {"new puzzle chosen from the menu",
         [this] {
             press("menuButton");
             press("menuPanel.yeniOyunBaslat");
             play(1.0f);
             press("puzzle:9");
             ASSERT_EQ(g->suOynananNo, 9);
         }},
        {"replay of the same puzzle",
         [this] {
             press("oyunTekrarButton");
             press("ayniOyunPanel.ayniOyunTekrar");
         }},
        {"won",
         [this] {
             for (CellRef e : emptyCells()) place(e, solution(e));
             for (CellRef w : cellsWhere([](const ButtonRakam& r) { return r.buttonHataliRakammi; }))
                 place(w, solution(w));
             ASSERT_FALSE(g->isGameStarting);
         }},
        {"lost",
         [this] {
             const CellRef e = firstEmpty();
             select(e);
             for (int k = 0; k < 4; ++k) {
                 int d = wrongDigit(e);
                 if (rec(e).buttonDeger == d) d = d % 9 + 1;
                 if (d == solution(e)) d = d % 9 + 1;
                 pad(d);
             }
             ASSERT_FALSE(g->isGameStarting);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        freshStore();
        playThreeDigitsAndTwoNotes();
        k.end();
        restart();
        EXPECT_FALSE(shown("panelOncekiOyun"));
        EXPECT_TRUE(shown("zorlukSecPanel"));
        EXPECT_EQ(PlayerPrefsManager::GetSonOyunZamani(), 0.0f);
        EXPECT_EQ(g->canSayisi, 5);
        for (CellRef e : emptyCells()) EXPECT_TRUE(notesShown(e).empty()) << e.name();
        scene.reset();
    }
}

// A record with no lives left is dropped at start: only the givens come back.
TEST_F(ResumeTest, ARecordWithoutLivesIsDiscardedAtStart) {
    playThreeDigitsAndTwoNotes();
    prefs().setInt("son_can", 0);
    restart();
    EXPECT_FALSE(shown("panelOncekiOyun"));
    EXPECT_EQ(rec(a).buttonDeger, 0);
    EXPECT_TRUE(notesShown(n).empty());
    EXPECT_EQ(g->canSayisi, 5);
}

// Every start draws the hearts through a life loss, so the wrong-digit sound plays once.
TEST_F(ResumeTest, EveryStartPlaysTheLifeLossSoundOnceWhenSoundIsOn) {
    returningPlayer();
    prefs().setInt("ses", 1);
    start();
    int wrong = 0;
    for (const auto& p : audio.played()) wrong += p.clip == "audioClipWrong";
    EXPECT_EQ(wrong, 1);
    EXPECT_EQ(g->canSayisi, 5);
}

// Notes the player removed do not come back after a restart: the delete button on an empty
// cell, a digit placed over notes and the lamp on a noted cell all store the hidden notes as 0.
TEST_F(ResumeTest, NotesHiddenByThePlayerStayHiddenAfterARestart) {
    returningPlayer();
    prefs().setInt("kalan_odul_1", 3);
    startAndPlay();
    const CellRef deleted = firstEmpty();
    const CellRef overwritten = emptyApartFrom({deleted});
    const CellRef lamped = emptyApartFrom({deleted, overwritten});
    toggleNotes(deleted, {2, 4});
    select(deleted);
    press("deleteButton");
    toggleNotes(overwritten, {1, 9});
    place(overwritten, solution(overwritten));
    select(overwritten);
    press("deleteButton");  // empty again: its old notes must not reappear
    toggleNotes(lamped, {6, 7});
    select(lamped);
    press("odulluLambaButton");
    ASSERT_EQ(rec(lamped).buttonDeger, solution(lamped));
    select(lamped);
    press("deleteButton");
    for (CellRef c : {deleted, overwritten, lamped}) {
        EXPECT_TRUE(notesShown(c).empty()) << c.name();
        EXPECT_TRUE(notesStored(c).empty()) << c.name();
    }
    restart();
    press("panelOncekiOyun.oncekiOyunEskiOyunaDevam");
    for (CellRef c : {deleted, overwritten, lamped}) {
        EXPECT_EQ(rec(c).buttonDeger, 0) << c.name();
        EXPECT_TRUE(notesShown(c).empty()) << c.name();
    }
}

}  // namespace
}  // namespace ninesquare::testing
