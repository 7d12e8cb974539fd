// The board and digit-pad redraws, the difficulty label, starting a game again and the replay
// offer.
#include "board/records.h"
#include "tests/scene/scene_fixture.h"

namespace ninesquare::testing {
namespace {

using BoardRedrawTest = SceneFixture;

// Puts `digit` into an empty cell as the player would have (the record and the count only).
void place(GameOyna& g, GameObject& c, int digit) {
    // An ASSERT in a helper leaves only the helper: if the flag is set, the calling test carries
    // on with the record and the count untouched.
    ButtonRakam& r = GameOyna::record(c);
    ASSERT_FALSE(r.buttonGorunuyormuEnBastan);
    r.buttonDeger = digit;
    // Wrong means different from buttonIlkDeger: a 2 in cell(1, 4), whose solution is 7, sets the
    // flag, while an 8 in cell(1, 1) clears it.
    r.buttonHataliRakammi = digit != r.buttonIlkDeger;
    // The count falls for wrong digits too. Labels and pad stay as they were until
    // RakamlariYerlestir() and AlttakiRakamlariYerlestir() redraw them.
    --g.kalanRakamlar[static_cast<std::size_t>(digit)];
}

TEST_F(BoardRedrawTest, AWrongDigitShowsRedInAutomaticCheckingAndAPlacedDigitBlue) {
    startPlaying();
    GameObject& right = cell(1, 1);  // solution 8
    GameObject& wrong = cell(1, 4);  // solution 7
    place(*g, right, 8);
    place(*g, wrong, 2);
    g->RakamlariYerlestir(false);
    EXPECT_EQ(GameOyna::digitLabel(right)->text(), "8");
    EXPECT_EQ(bytes(GameOyna::digitLabel(right)->color()), (std::array<int, 4>{0, 0, 255, 255}));
    EXPECT_EQ(right.getComponent<Image>()->sprite(), "cell");
    EXPECT_EQ(bytes(GameOyna::digitLabel(wrong)->color()), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(wrong.getComponent<Image>()->sprite(), "cellEmphasis");
}

TEST_F(BoardRedrawTest, AManualCheckMarksWrongDigitsShownAndThePlainRedrawKeepsThem) {
    store.setInt("hatali_button", 0);
    startPlaying();
    GameObject& wrong = cell(1, 4);
    place(*g, wrong, 2);
    g->RakamlariYerlestir(false);
    EXPECT_EQ(bytes(GameOyna::digitLabel(wrong)->color()), (std::array<int, 4>{0, 0, 255, 255}));  // not revealed

    g->RakamlariYerlestir(true);
    // The check leaves the setting off. The red that survives the next plain redraw therefore
    // comes from the flag set in the record, not from automatic checking.
    EXPECT_EQ(g->hataliGosterilsinIsOn, 0);
    EXPECT_TRUE(GameOyna::record(wrong).buttonHataliRakammGosterildiMi);
    EXPECT_EQ(bytes(GameOyna::digitLabel(wrong)->color()), (std::array<int, 4>{255, 0, 0, 255}));

    g->RakamlariYerlestir(false);
    EXPECT_EQ(bytes(GameOyna::digitLabel(wrong)->color()), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(wrong.getComponent<Image>()->sprite(), "cellEmphasis");
}

TEST_F(BoardRedrawTest, TheSelectedCellKeepsItsColourAndNotesTakeTheNoteColour) {
    store.setInt("tema", 2);
    startPlaying();
    GameObject& c = cell(1, 1);
    // Set directly, without a press, so the redraw alone has to pick out this cell: magenta here
    // against black for the unselected cell(1, 5).
    g->seciliButton = &c;
    g->RakamlariYerlestir(false);
    EXPECT_EQ(bytes(c.getComponent<Image>()->color()), (std::array<int, 4>{255, 0, 255, 255}));
    EXPECT_EQ(bytes(cell(1, 5).getComponent<Image>()->color()), (std::array<int, 4>{0, 0, 0, 255}));
    for (int k = 0; k <= 9; ++k)
        EXPECT_EQ(bytes(GameOyna::textOf(c.child(1)->child(static_cast<std::size_t>(k)))->color()),
                  (std::array<int, 4>{255, 255, 255, 255}));
}

struct PadCase {
    int count;
    std::string shown;
    bool available;
    std::string sprite;
};

class PadTest : public SceneFixture, public ::testing::WithParamInterface<PadCase> {};

TEST_P(PadTest, ACountOfZeroOrLessDisablesItsPadButton) {
    const PadCase& p = GetParam();
    startPlaying();
    // Written straight into the count to reach values below zero, which placing more 5s than
    // remain would give, as place() counts wrong ones as well.
    g->kalanRakamlar[5] = p.count;
    g->AlttakiRakamlariYerlestir();
    EXPECT_EQ(text("pad:5.count").text(), p.shown);
    EXPECT_EQ(object("pad:5").getComponent<Button>()->interactable(), p.available);
    EXPECT_EQ(image("pad:5").sprite(), p.sprite);
    // The component keeps the raw count: -1 stays -1 here and on the label, although the button is
    // already disabled at 0.
    EXPECT_EQ(object("pad:5").getComponent<ninesquare::kalanRakamlar>()->buttonKalan, p.count);
    EXPECT_EQ(bytes(image("pad:5").color()), (std::array<int, 4>{255, 255, 255, 255}));
}

INSTANTIATE_TEST_SUITE_P(Counts, PadTest,
                         ::testing::Values(PadCase{1, "1", true, "cellEmphasis"}, PadCase{0, "0", false, "padUsedUp"},
                                           PadCase{-1, "-1", false, "padUsedUp"}, PadCase{9, "9", true, "cellEmphasis"}),
                         [](const ::testing::TestParamInfo<PadCase>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so a minus sign is spelled out: -1 gives minus1, 9 gives
                             // count9.
                             return info.param.count < 0 ? "minus" + std::to_string(-info.param.count)
                                                         : "count" + std::to_string(info.param.count);
                         });

TEST_F(BoardRedrawTest, TheDifficultyLabelKeepsThePreviousNameForAnUnknownDifficulty) {
    start();
    // This call comes first to leave a known name behind; the unknown difficulty 7 then changes
    // only the number, from Medium-12 to Medium-40.
    g->OyunZorlukTextiDuzenle(2, 12);
    EXPECT_EQ(text("sudokuNoText").text(), "Medium-12");
    g->OyunZorlukTextiDuzenle(7, 40);
    EXPECT_EQ(text("sudokuNoText").text(), "Medium-40");
    EXPECT_EQ(g->geciciStr, "Medium-40");
}

TEST_F(BoardRedrawTest, AgainRestartsTheSamePuzzleFromScratch) {
    startPlaying();
    GameObject& c = cell(1, 1);
    // Read from the label before anything is placed, so the test need not know how many 8s the
    // puzzle gives.
    const int eights = std::stoi(text("pad:8.count").text());
    place(*g, c, 8);
    GameOyna::textOf(GameOyna::noteSlot(cell(1, 4), 3))->setEnabled(true);
    // These four values are moved off what a new game has (0, an empty list, 5 and false), so the
    // expectations after the restart hold only if each was reset.
    g->hamleGercekDeger = 7;
    g->oynananHamleler.push_back({11, 8, 0});
    g->canSayisi = 2;
    g->notButtonAktifMi = true;
    g->RakamlariYerlestir(false);
    g->AlttakiRakamlariYerlestir();
    ASSERT_EQ(text("pad:8.count").text(), std::to_string(eights - 1));

    press("oyunTekrarButton");
    EXPECT_TRUE(shown("ayniOyunPanel"));
    EXPECT_FALSE(g->isGamePlaying);
    EXPECT_TRUE(g->isAyniOyunPanelAcikmi);
    EXPECT_EQ(text("ayniOyunPanelText").text(), "Same Game Will Be Restarted");
    EXPECT_EQ(text("ayniOyunTekrarButtonText").text(), "Again");
    EXPECT_EQ(text("ayniOyunIptalButtonText").text(), "Cancel");

    press("ayniOyunPanel.ayniOyunTekrar");
    EXPECT_TRUE(log.contains("ayniOyunTekrar"));
    EXPECT_FALSE(shown("ayniOyunPanel"));
    EXPECT_FALSE(g->isAyniOyunPanelAcikmi);
    EXPECT_TRUE(g->isGamePlaying);
    EXPECT_TRUE(g->isGameStarting);
    EXPECT_EQ(text("sudokuNoText").text(), "Easy-1");
    EXPECT_EQ(GameOyna::record(c).buttonDeger, 0);
    EXPECT_EQ(GameOyna::digitLabel(c)->text(), "");
    EXPECT_FALSE(GameOyna::anyNoteShown(cell(1, 4)));
    EXPECT_EQ(text("pad:8.count").text(), std::to_string(eights));
    EXPECT_EQ(g->hamleGercekDeger, 0);
    EXPECT_TRUE(g->oynananHamleler.empty());
    EXPECT_EQ(g->canSayisi, 5);
    EXPECT_FALSE(g->notButtonAktifMi);
    // Either the flag is set or the counter is near zero; the four characters compared below
    // likewise accept 00:00 to 00:09.
    EXPECT_TRUE(g->timerSifirlandi || g->timeCounter < 0.1f);
    EXPECT_EQ(text("timerText").text().substr(0, 4), "00:0");
    // No cell was pressed in this test, so the restart has no last selection to bring back.
    EXPECT_EQ(g->seciliButton, nullptr);
    EXPECT_FALSE(object("adimBackButton").getComponent<Button>()->interactable());
}

TEST_F(BoardRedrawTest, CancelResumesOnlyWhenAGameIsInProgress) {
    startPlaying();
    press("oyunTekrarButton");
    press("ayniOyunPanel.ayniOyunClose");
    EXPECT_FALSE(shown("ayniOyunPanel"));
    EXPECT_FALSE(g->isAyniOyunPanelAcikmi);
    EXPECT_TRUE(g->isGamePlaying);

    // After a finished game nothing is in progress: the offer closes and play stays stopped.
    g->isGamePlaying = false;
    // Cancel goes by isGameStarting: with only isGamePlaying false the game counts as paused and
    // would resume, as it did above.
    g->isGameStarting = false;
    press("oyunTekrarButton");
    press("ayniOyunPanel.ayniOyunClose");
    EXPECT_FALSE(shown("ayniOyunPanel"));
    EXPECT_FALSE(g->isGamePlaying);
}

// Starting again draws the last selected cell once more in the theme's colours; that redraw is
// no press of the player, so it neither brings up the daily reward over the new game nor lets
// the clock run under it. The player's own fifth press does.
// "Again" redraws the theme, which selects the last cell again: a call of the cell handler that
// counts. As the fifth it brings up the daily reward, and the new game waits for its Continue.
TEST_F(BoardRedrawTest, AgainAsTheFifthCellPressWaitsForTheDailyReward) {
    startPlaying();
    // Four presses, one short of the reward. The restart keeps the count, and its own reselection
    // of cell(1, 8) makes the fifth.
    for (int y : {1, 4, 6, 8}) press("cell:1," + std::to_string(y));
    ASSERT_FALSE(shown("OdulResimliPanel"));
    press("oyunTekrarButton");
    press("ayniOyunPanel.ayniOyunTekrar");
    EXPECT_EQ(g->buttonRakamBasildiSayisi, 5);
    EXPECT_TRUE(shown("OdulResimliPanel"));
    EXPECT_FALSE(g->isGamePlaying) << "the clock waits under the reward";
    EXPECT_TRUE(g->isGameStarting);
    // 120 frames are two seconds of play, as the last check shows, so a clock running under the
    // reward would be far from 0.
    frames(120);
    EXPECT_FLOAT_EQ(g->timeCounter, 0.0f);
    press("OdulResimliPanelOnaylaButton");
    EXPECT_FALSE(shown("OdulResimliPanel"));
    EXPECT_TRUE(g->isGamePlaying);
    frames(120);
    EXPECT_NEAR(g->timeCounter, 2.0f, 0.05f);
}

TEST_F(BoardRedrawTest, TheReplayOfferBlocksTheBoardBelowIt) {
    startPlaying();
    press("oyunTekrarButton");
    const Rect r = object("cell:5,5").worldRect();
    // The panel swallows a hit over the cell instead of passing it down, yet its own button still
    // receives one.
    EXPECT_EQ(scene->hitTest(r.centre()), nullptr);
    const Rect again = object("ayniOyunPanel.ayniOyunTekrar").worldRect();
    EXPECT_EQ(scene->hitTest(again.centre()), &object("ayniOyunPanel.ayniOyunTekrar"));
}

}  // namespace
}  // namespace ninesquare::testing
