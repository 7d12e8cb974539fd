// Selecting a cell: the board painted around it, the controls it allows, the daily reward on
// the fifth press, and the keyboard arrows.
#include "tests/play/play_fixture.h"

namespace ninesquare::testing {
namespace {

// Presses cells on a running game and compares the colours, sprites and button states that follow
// with the game object's own palette and records, so a new shade does not break a test. What a
// press paints depends on the cell: empty, given, wrong and shown as such, or wrong but not yet
// revealed. The tests find their cells by searching the records, not by fixed positions. The last
// two follow the press count behind the daily reward across restarts, and the arrow moves, which
// call SecimiTasi directly.
class Selection : public PlayFixture {};

TEST_F(Selection, EmptyCellPaintsItsTwentyPeers) {
    startGame();
    const Cell s = emptyCellWith();
    pressCell(s);
    EXPECT_EQ(g->seciliButton, &cell(s.x, s.y));
    // Three tones cover the board: the pressed cell, the twenty sharing its row, column or block,
    // and the other sixty (81 - 1 - 20), which keep the default.
    for (Cell c : allPlaces()) {
        const Color bg = cellImage(c).color();
        if (c.x == s.x && c.y == s.y) {
            EXPECT_EQ(bg, g->colorTiklananRakamButton);
        } else if (peers(s, c)) {
            EXPECT_EQ(bg, g->colorTiklananRakamBaglantiliButton) << cellName(c);
        } else {
            EXPECT_EQ(bg, g->colorDefaultRakamButton) << cellName(c);
        }
    }
    EXPECT_EQ(cellImage(s).sprite(), g->buttonSpriteSecili);
    EXPECT_FALSE(pressable("deleteButton"));
    EXPECT_EQ(image("deleteButton").color(), g->colorNotButtonDefault);
    // Checked in one direction: a digit with copies left must be pressable, while one with a count
    // of 0 or less may be in either state.
    for (int d = 1; d <= 9; ++d) EXPECT_TRUE(pressable("pad:" + std::to_string(d)) || g->kalanRakamlar[d] <= 0);
    EXPECT_TRUE(pressable("notButton"));
}

TEST_F(Selection, GivenDigitPaintsItsTwinsAndLinesAndLocksThePad) {
    startGame();
    const auto five = first([](const ButtonRakam& r) { return r.buttonGorunuyormuEnBastan && r.buttonDeger == 5; });
    ASSERT_TRUE(five);
    const Cell s = *five;
    pressCell(s);
    for (Cell c : allPlaces()) {
        const ButtonRakam& r = rec(c);
        const bool isS = c.x == s.x && c.y == s.y;
        const Color bg = cellImage(c).color();
        // Equal digits are tested before the lines. The pressed cell is excused from the twins'
        // colour because it has its own, checked after the loop.
        if (r.buttonDeger == 5) {
            EXPECT_EQ(cellImage(c).sprite(), g->buttonSpriteSecili) << cellName(c);
            if (!isS) {
                EXPECT_EQ(bg, g->colorTiklananRakamAyniRakamliButton) << cellName(c);
            }
        } else if (c.x == s.x || c.y == s.y) {
            EXPECT_EQ(bg, g->colorTiklananRakamAyniRakamliBaglantiliButton) << cellName(c);
        } else {
            EXPECT_EQ(bg, g->colorDefaultRakamButton) << cellName(c);  // the block is not painted
        }
    }
    EXPECT_EQ(cellImage(s).color(), g->colorTiklananRakamButton);
    // A given cannot be changed, so pad, note and delete are locked. Pad 5 is highlighted all the
    // same, so its colour does not tell whether it can be pressed.
    for (int d = 1; d <= 9; ++d) EXPECT_FALSE(pressable("pad:" + std::to_string(d)));
    EXPECT_FALSE(pressable("notButton"));
    EXPECT_FALSE(pressable("deleteButton"));
    EXPECT_EQ(image("pad:5").color(), g->colorAltRakamButtonTiklanan);
    EXPECT_EQ(image("pad:4").color(), g->colorAltRakamButtonDefault);
}

TEST_F(Selection, WrongDigitUnderAutomaticCheckingShowsItsWrongPeers) {
    startGame();
    // buttonIlkDeger is the digit that belongs in the cell, so excluding 3 makes the 3 pressed
    // below certain to be wrong. The peer is chosen the same way for 1.
    const Cell s = first([](const ButtonRakam& r) { return r.buttonDeger == 0 && r.buttonIlkDeger != 3; }).value();
    Cell peer{};
    for (Cell p : peersOf(s))
        if (rec(p).buttonDeger == 0 && rec(p).buttonIlkDeger != 1) {
            peer = p;
            break;
        }
    // Board coordinates start at 1, so an x of 0 means the search found no peer.
    ASSERT_NE(peer.x, 0);
    pressCell(peer);
    pressPad(1);  // wrong, shown at once
    pressCell(s);
    pressPad(3);  // wrong
    // s now holds a 3 as well, so without the wrong flag the search could return s itself.
    const Cell correctThree = first([](const ButtonRakam& r) { return r.buttonDeger == 3 && !r.buttonHataliRakammi; }).value();

    pressCellNow(s);
    EXPECT_TRUE(animating(peer)) << "a wrong peer pulses";
    EXPECT_EQ(cellLabel(peer).color(), g->colorGirilenRakamHataliText);
    EXPECT_EQ(cellImage(peer).sprite(), g->buttonSpriteSecili);
    EXPECT_EQ(cellImage(peer).color(), g->colorTiklananRakamBaglantiliButton);
    EXPECT_EQ(cellLabel(s).color(), g->colorGirilenRakamHataliText);
    // Depending on the puzzle, the correct 3 may share a line or block with s. Its background is
    // then left unchecked, but the emphasised sprite is expected either way.
    if (!peers(s, correctThree)) {
        EXPECT_EQ(cellImage(correctThree).color(), g->colorTiklananRakamAyniRakamliBaglantiliButton);
    }
    EXPECT_EQ(cellImage(correctThree).sprite(), g->buttonSpriteSecili);
    EXPECT_EQ(image("pad:3").color(), g->colorAltRakamButtonDefault) << "no pad highlight for a wrong digit";
}

TEST_F(Selection, UnrevealedWrongDigitUnderManualCheckingLooksLikeARightOne) {
    startGame(1, 1, false);
    const Cell s = first([](const ButtonRakam& r) { return r.buttonDeger == 0 && r.buttonIlkDeger != 3; }).value();
    pressCell(s);
    pressPad(3);
    pressCell(s);
    for (Cell c : allPlaces()) {
        EXPECT_NE(cellLabel(c).color(), g->colorGirilenRakamHataliText) << cellName(c);
        const ButtonRakam& r = rec(c);
        // The colours are those of a selected given: twins first, then row and column. A cell that
        // shares only the block with s gets no background check here.
        if (r.buttonDeger == 3 && (c.x != s.x || c.y != s.y)) {
            EXPECT_EQ(cellImage(c).color(), g->colorTiklananRakamAyniRakamliButton) << cellName(c);
        } else if (r.buttonDeger != 3 && (c.x == s.x || c.y == s.y)) {
            EXPECT_EQ(cellImage(c).color(), g->colorTiklananRakamAyniRakamliBaglantiliButton) << cellName(c);
        }
    }
    EXPECT_EQ(image("pad:3").color(), g->colorAltRakamButtonTiklanan);
    EXPECT_TRUE(pressable("deleteButton"));
    EXPECT_EQ(g->canSayisi, 5);
}

TEST_F(Selection, NotesAndNoteModeKeepThePlainSprite) {
    startGame();
    const Cell a = emptyCellWith();
    pressCell(a);
    pressNote();
    pressPad(4);
    pressNote();  // note mode off again
    // A cell with notes still has buttonDeger 0, so a would match again; comparing ids rules it
    // out.
    const Cell other = first([&](const ButtonRakam& r) {
        return r.buttonDeger == 0 && !r.buttonGorunuyormuEnBastan && r.buttonId != rec(a).buttonId;
    }).value();
    pressCell(other);
    pressCell(a);
    EXPECT_EQ(cellImage(a).sprite(), g->buttonSpriteDefault) << "a cell with notes shows the plain sprite";
    EXPECT_TRUE(pressable("deleteButton")) << "its notes can be deleted";

    pressNote();
    pressCell(other);
    EXPECT_EQ(cellImage(other).sprite(), g->buttonSpriteDefault) << "note mode: plain sprite";
    const auto given = first([](const ButtonRakam& r) { return r.buttonGorunuyormuEnBastan; }).value();
    pressCell(given);
    EXPECT_EQ(cellImage(given).sprite(), g->buttonSpriteSecili) << "a selected digit keeps the emphasis";
}

TEST_F(Selection, LampUsedFlagSurvivesPressingTheSameCellOnly) {
    startGame();
    const Cell a = emptyCellWith();
    pressCell(a);
    // Set by hand, since the test is about what a cell press does to the flag, not about using a
    // lamp.
    g->odulluLambaButtonBasildiKontrolu = true;
    pressCell(a);
    EXPECT_TRUE(g->odulluLambaButtonBasildiKontrolu);
    pressCell(peersOf(a).front());
    EXPECT_FALSE(g->odulluLambaButtonBasildiKontrolu);
}

TEST_F(Selection, UsedUpPadDigitCanStillBePlaced) {
    startGame(1, 1, false);  // manual checking: the wrong digits cost no life
    // Use up one digit completely, then place it once more: the count goes to -1.
    int d = 0;
    for (int k = 1; k <= 9 && d == 0; ++k)
        if (g->kalanRakamlar[k] >= 1) d = k;
    ASSERT_NE(d, 0);
    // Puts d into empty cells whether it belongs there or not. Each placement lowers the count by
    // one, so with 2 left it runs 2, 1, 0 and the loop ends.
    while (g->kalanRakamlar[d] > 0) {
        pressCell(emptyCellWith());
        pressPad(d);
    }
    EXPECT_EQ(text("pad:" + std::to_string(d) + ".count").text(), "0");
    const Cell c = emptyCellWith();
    pressCell(c);
    // A count of 0 does not lock the digit for an empty cell. The extra placement takes it to -1,
    // and then the pad button is locked.
    EXPECT_TRUE(pressable("pad:" + std::to_string(d)));
    pressPad(d);
    EXPECT_EQ(rec(c).buttonDeger, d);
    EXPECT_EQ(text("pad:" + std::to_string(d) + ".count").text(), "-1");
    EXPECT_FALSE(pressable("pad:" + std::to_string(d)));
}

// ---- the daily reward -----------------------------------------------------------------------

TEST_F(Selection, FifthPressGrantsTheDailyRewardOncePerDateAndOncePerStart) {
    device.setDate({2026, 12, 18});
    dailyRewardDue = true;
    startGame();
    EXPECT_EQ(text("gunlukOdul1Lamba").text(), "1");
    const Cell c = emptyCellWith();
    // Presses are counted, not distinct cells: four on the same cell grant nothing, the fifth
    // does.
    for (int i = 0; i < 4; ++i) pressCell(c);
    EXPECT_FALSE(shown("OdulResimliPanel"));
    pressCell(c);
    EXPECT_TRUE(shown("OdulResimliPanel"));
    EXPECT_EQ(text("OdulResimliPanelText").text(), "Daily Reward.");
    EXPECT_EQ(text("gecisPanelResimliTekliResimText").text(), "x 2");
    EXPECT_EQ(text("OdulResimliPanelOnaylaButton").text(), "Continue");
    EXPECT_EQ(text("gunlukOdul1Lamba").text(), "3");
    EXPECT_EQ(PlayerPrefsManager::GetOdulKalan(1), 3);
    // The date is stored as month, day and two-digit year without separators, so 18 December 2026
    // becomes 121826.
    EXPECT_EQ(PlayerPrefsManager::GetGunlukOdul(1), "121826");
    EXPECT_FALSE(g->isGamePlaying) << "the prize panel pauses play";
    EXPECT_EQ(played("audioClipSupriz"), 1);

    press("OdulResimliPanelOnaylaButton");
    EXPECT_FALSE(shown("OdulResimliPanel"));
    EXPECT_TRUE(g->isGamePlaying);

    // Later presses on the same start never grant again, even on a new date.
    device.setDate({2026, 12, 19});
    // Ten presses would reach a fifth one twice if the count began again after a grant.
    for (int i = 0; i < 10; ++i) pressCell(c);
    EXPECT_EQ(PlayerPrefsManager::GetOdulKalan(1), 3);

    // A new start on the same date: nothing on the fifth press.
    device.setDate({2026, 12, 18});
    restart();
    resumePlay();
    // The restart begins a new press count, but the stored date is still today's, so going past
    // the fifth press adds nothing.
    for (int i = 0; i < 6; ++i) pressCell(c);
    EXPECT_FALSE(shown("OdulResimliPanel"));
    EXPECT_EQ(PlayerPrefsManager::GetOdulKalan(1), 3);

    // The next day's start grants again.
    device.setDate({2026, 12, 19});
    restart();
    resumePlay();
    // The stored 121826 no longer matches the date, so the fifth press adds two more: 3 + 2 = 5.
    for (int i = 0; i < 5; ++i) pressCell(c);
    EXPECT_EQ(PlayerPrefsManager::GetOdulKalan(1), 5);
    EXPECT_EQ(PlayerPrefsManager::GetGunlukOdul(1), "121926");
}

// ---- keyboard arrows --------------------------------------------------------------------------

TEST_F(Selection, ArrowsMoveTheSelectionAndStopAtTheEdge) {
    startGame();
    // Without a selection the step itself is not applied: the result is (1,1), not (2,1).
    g->SecimiTasi(1, 0);
    ASSERT_NE(g->seciliButton, nullptr);
    EXPECT_EQ(g->buttonX, 1);
    EXPECT_EQ(g->buttonY, 1) << "with nothing selected the first cell is taken";
    g->SecimiTasi(1, 0);
    g->SecimiTasi(0, 1);
    EXPECT_EQ(g->buttonX, 2);
    EXPECT_EQ(g->buttonY, 2);
    // The first step left goes from x 2 to 1; the second would give 0 and is dropped, with y still
    // 2.
    g->SecimiTasi(-1, 0);
    g->SecimiTasi(-1, 0);
    EXPECT_EQ(g->buttonX, 1) << "the edge stops the move";
    EXPECT_EQ(g->seciliButton, &cell(1, 2));

    g->isGamePlaying = false;  // a panel over the board takes the keys
    g->SecimiTasi(0, 1);
    EXPECT_EQ(g->buttonY, 2);
}

}  // namespace
}  // namespace ninesquare::testing
