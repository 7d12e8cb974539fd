// Digits, notes, delete, the check button and lives, pressed on the real scene.
#include "tests/play/play_fixture.h"

namespace ninesquare::testing {
namespace {

// Plays single cells of a running game by pressing controls on the scene, then compares the cell's
// record, its label and image, and the saved copy in the store, since one press must change them
// together. Each test starts its own game, selects a cell and presses the pad, because pad, note
// and delete presses act on the selected cell. Expected counts are read from the controller
// beforehand, so the tests do not depend on the layout of the puzzle. The device, audio and log
// recorders are cleared right before the press whose effects are counted.
class DigitEntry : public PlayFixture {
protected:
    // Writes note `k` into every empty peer of `s` (note mode on and off again).
    std::vector<Cell> noteInEmptyPeers(Cell s, int k) {
        std::vector<Cell> noted;
        // The note button is a toggle, so note mode must be off on entry. The second press below
        // switches it off again, and the caller's next digit is then a real one.
        pressNote();
        for (Cell p : peersOf(s)) {
            // A pad press in note mode empties a cell that holds a digit, so filled cells are
            // passed over to leave the board as it was.
            if (rec(p).buttonDeger != 0 || rec(p).buttonGorunuyormuEnBastan) continue;
            pressCell(p);
            pressPad(k);
            noted.push_back(p);
        }
        pressNote();
        return noted;
    }
};

TEST_F(DigitEntry, AutomaticCheckingWrongDigitCostsALifeThenTheRightOneClearsPeerNotes) {
    startGame();
    const Cell s = emptyCellWith(7);
    const std::vector<Cell> noted = noteInEmptyPeers(s, 7);
    // Without at least one noted peer, the loop over the noted cells below would pass without
    // checking anything.
    ASSERT_FALSE(noted.empty());
    EXPECT_EQ(g->hamleGercekDeger, 0) << "notes are no moves";
    const int threes = g->kalanRakamlar[3];
    const int sevens = g->kalanRakamlar[7];
    device.clear();

    pressCell(s);
    pressPad(3);
    // The reference follows the live record, so the checks after the later presses see its new
    // values.
    const ButtonRakam& r = rec(s);
    EXPECT_EQ(r.buttonDeger, 3);
    EXPECT_TRUE(r.buttonHataliRakammi);
    EXPECT_TRUE(r.buttonHataliRakammGosterildiMi);
    EXPECT_EQ(cellLabel(s).text(), "3");
    EXPECT_EQ(cellLabel(s).color(), g->colorGirilenRakamHataliText);
    EXPECT_EQ(cellImage(s).color(), g->colorGirilenRakamHataliButton);
    EXPECT_EQ(cellImage(s).sprite(), g->buttonSpriteSecili);
    EXPECT_EQ(storedDigit(s), 3);
    EXPECT_EQ(g->canSayisi, 4);
    EXPECT_EQ(PlayerPrefsManager::GetSonCan(), 4);
    EXPECT_EQ(played("audioClipWrong"), 1);
    EXPECT_EQ(image("can5").sprite(), g->canBos);
    EXPECT_EQ(image("can4").sprite(), g->canDolu);
    // A wrong digit uses up one of the remaining threes just as a right one does, and the counter
    // on the pad shows the same number.
    EXPECT_EQ(g->kalanRakamlar[3], threes - 1);
    EXPECT_EQ(text("pad:3.count").text(), std::to_string(threes - 1));
    ASSERT_EQ(g->oynananHamleler.size(), 1u);
    // A move is stored as cell id, new digit, previous digit. Here 3 goes into an empty cell, so
    // the last number is 0; the correction below is stored as 7 over 3.
    EXPECT_EQ(g->oynananHamleler[0], (std::array<int, 3>{r.buttonId, 3, 0}));
    EXPECT_EQ(text("hamleText").text(), "Step : 1");
    for (Cell p : noted) {
        EXPECT_TRUE(noteShownAt(p, 7)) << "a wrong digit leaves the peers' notes";
        EXPECT_EQ(storedNote(p, 7), 1);
    }

    // Pressing the wrong digit it holds does nothing at all.
    device.clear();
    pressPad(3);
    EXPECT_EQ(g->canSayisi, 4);
    EXPECT_EQ(g->hamleGercekDeger, 1);
    EXPECT_TRUE(device.calls().empty());

    // The cell is still selected after the wrong digit, so the right one needs no new cell press.
    pressPad(7);
    EXPECT_EQ(r.buttonDeger, 7);
    EXPECT_FALSE(r.buttonHataliRakammi);
    EXPECT_FALSE(r.buttonHataliRakammGosterildiMi);
    EXPECT_EQ(cellLabel(s).color(), g->colorGirilenRakamText);
    // Replacing the digit gives the 3 back before the 7 is taken: threes returns to its first
    // value and sevens drops by one.
    EXPECT_EQ(g->kalanRakamlar[3], threes);
    EXPECT_EQ(g->kalanRakamlar[7], sevens - 1);
    EXPECT_EQ(storedDigit(s), 7);
    EXPECT_EQ(g->canSayisi, 4);
    EXPECT_EQ(g->hamleGercekDeger, 2);
    EXPECT_EQ(g->oynananHamleler.back(), (std::array<int, 3>{r.buttonId, 7, 3}));
    EXPECT_EQ(g->seciliButtonOncekiDeger, 3);
    // This covers the whole list of peers, not just the noted cells. The stored notes must go too,
    // or they would come back when the saved game is loaded.
    for (Cell p : peersOf(s)) {
        EXPECT_FALSE(noteShownAt(p, 7)) << cellName(p);
        EXPECT_EQ(storedNote(p, 7), 0) << cellName(p);
    }
    EXPECT_EQ(g->buttonId, 0) << "the completion check ran and the game goes on";
    EXPECT_TRUE(g->isGamePlaying);

    // The digit it holds again: nothing.
    const int moves = g->hamleGercekDeger;
    pressPad(7);
    EXPECT_EQ(g->hamleGercekDeger, moves);
}

TEST_F(DigitEntry, ManualCheckingCostsNoLifeAndTheCheckShowsWrongDigitsUntilReplaced) {
    startGame(1, 1, false);
    EXPECT_FALSE(shown("canlarGroup"));
    EXPECT_TRUE(shown("kontrolEtBtn"));
    // The record knows at once that the digit is wrong. A second flag says whether the player has
    // been shown it, and in manual checking that flag stays false until the check button is
    // pressed.
    const Cell s = emptyCellWith();
    pressCell(s);
    pressPad(wrongFor(s));
    EXPECT_EQ(g->canSayisi, 5);
    EXPECT_TRUE(rec(s).buttonHataliRakammi);
    EXPECT_FALSE(rec(s).buttonHataliRakammGosterildiMi);
    EXPECT_EQ(cellLabel(s).color(), g->colorGirilenRakamText) << "looks like any placed digit";
    EXPECT_EQ(played("audioClipWrong"), 0);

    const int moves = g->hamleGercekDeger;
    pressCheck();
    // The check drops the selection, which is why the delete button has nothing to act on below.
    EXPECT_EQ(g->seciliButton, nullptr);
    EXPECT_TRUE(rec(s).buttonHataliRakammGosterildiMi);
    EXPECT_EQ(cellLabel(s).color(), g->colorGirilenRakamHataliText);
    EXPECT_EQ(cellImage(s).sprite(), g->buttonSpriteSecili);
    EXPECT_EQ(g->hataliGosterilsinIsOn, 0);
    EXPECT_EQ(g->hamleGercekDeger, moves) << "the check is no move";
    // With the selection gone there is nothing to delete.
    EXPECT_FALSE(pressable("deleteButton"));
    EXPECT_EQ(image("deleteButton").color(), g->colorNotButtonDefault);

    // It stays shown wrong through other selections.
    pressCell(peersOf(s).front());
    EXPECT_EQ(cellLabel(s).color(), g->colorGirilenRakamHataliText);

    // Another digit in the cell clears the mark, even a wrong one.
    pressCell(s);
    // This finds the lowest digit that is neither the solution nor the one held. With solution 1
    // and 2 in the cell it gives 3. The held digit must be avoided because pressing it again does
    // nothing.
    int other = 1;
    while (other == rec(s).buttonIlkDeger || other == rec(s).buttonDeger) ++other;
    pressPad(other);
    EXPECT_FALSE(rec(s).buttonHataliRakammGosterildiMi);
    // The selection moves away first, so the colour is read on a cell that is not selected.
    pressCell(peersOf(s).front());
    EXPECT_NE(cellLabel(s).color(), g->colorGirilenRakamHataliText);
}

TEST_F(DigitEntry, NoteModeEmptiesAFilledCellAndTogglesWithoutAMove) {
    startGame();
    const Cell s = emptyCellWith(5);
    pressCell(s);
    pressPad(5);
    // Both numbers are taken after the 5 is placed, so fives + 1 below means the count from before
    // it.
    const int fives = g->kalanRakamlar[5];
    const int moves = g->hamleGercekDeger;
    pressNote();
    EXPECT_TRUE(g->notButtonAktifMi);
    EXPECT_EQ(image("notButton").color(), g->colorNotButtonAktif);

    pressPad(5);  // the digit it holds: nothing
    EXPECT_EQ(rec(s).buttonDeger, 5);
    EXPECT_FALSE(noteShownAt(s, 5));

    // Placing the 5 may have left device calls behind. Clearing them makes the check below speak
    // for the note press alone.
    device.clear();
    pressPad(2);
    EXPECT_EQ(rec(s).buttonDeger, 0);
    EXPECT_EQ(cellLabel(s).text(), "");
    EXPECT_EQ(g->kalanRakamlar[5], fives + 1);
    EXPECT_TRUE(noteShownAt(s, 2));
    EXPECT_EQ(storedDigit(s), 0);
    EXPECT_EQ(storedNote(s, 2), 1);
    // Emptying a cell through a note leaves the move count alone, unlike the delete button, which
    // records a move.
    EXPECT_EQ(g->hamleGercekDeger, moves);
    EXPECT_TRUE(device.calls().empty()) << "note toggles do not vibrate";
    EXPECT_EQ(cellImage(s).sprite(), g->buttonSpriteDefault);

    pressPad(2);
    EXPECT_FALSE(noteShownAt(s, 2));
    EXPECT_EQ(storedNote(s, 2), 0);
    EXPECT_EQ(g->hamleGercekDeger, moves);
}

TEST_F(DigitEntry, DeleteRemovesAPlacedDigitAsAMove) {
    startGame();
    const Cell s = emptyCellWith();
    pressCell(s);
    pressPad(rec(s).buttonIlkDeger);
    const int v = rec(s).buttonIlkDeger;
    // The count is read with the digit on the board, so deleting must raise it by one.
    const int count = g->kalanRakamlar[v];
    EXPECT_TRUE(pressable("deleteButton"));
    pressDelete();
    EXPECT_EQ(rec(s).buttonDeger, 0);
    EXPECT_EQ(cellLabel(s).text(), "");
    EXPECT_EQ(g->kalanRakamlar[v], count + 1);
    EXPECT_EQ(storedDigit(s), 0);
    // Placing was the first move and deleting the second. The stored entry has 0 as the new digit
    // and v as the previous one.
    EXPECT_EQ(g->hamleGercekDeger, 2);
    EXPECT_EQ(g->oynananHamleler.back(), (std::array<int, 3>{rec(s).buttonId, 0, v}));
    EXPECT_FALSE(pressable("deleteButton"));
    EXPECT_EQ(image("deleteButton").color(), g->colorNotButtonDefault);
}

// Notes the player made disappear stay gone after a restart of the app.
TEST_F(DigitEntry, NotesHiddenByDeleteOrByADigitAreStoredAsGone) {
    startGame();
    const std::vector<Cell> empties = where([](const ButtonRakam& r) { return r.buttonDeger == 0; });
    // Three empty cells, none a peer of another, so placing a digit clears no other note.
    std::vector<Cell> picked;
    // Takes cells greedily in board order, keeping one when it is no peer of those already kept,
    // and stops at three.
    for (Cell c : empties) {
        bool ok = true;
        for (Cell p : picked) ok = ok && !peers(c, p);
        if (ok) picked.push_back(c);
        if (picked.size() == 3) break;
    }
    ASSERT_EQ(picked.size(), 3u);
    const Cell a = picked[0], b = picked[1], c = picked[2];
    // Note mode stays on while the selection moves, so one press covers the notes in all three
    // cells.
    pressNote();
    pressCell(a);
    pressPad(1);
    pressPad(2);
    pressCell(b);
    pressPad(3);
    pressCell(c);
    pressPad(4);
    pressNote();

    pressCell(a);
    pressDelete();  // hides the notes of an empty cell
    EXPECT_FALSE(noteShownAt(a, 1));
    EXPECT_EQ(storedNote(a, 1), 0);
    EXPECT_EQ(storedNote(a, 2), 0);
    EXPECT_EQ(g->hamleGercekDeger, 0) << "no move";

    pressCell(b);
    pressPad(rec(b).buttonIlkDeger);  // a digit hides the cell's notes
    EXPECT_EQ(storedNote(b, 3), 0);
    pressDelete();  // and they do not come back with the empty cell
    EXPECT_FALSE(noteShownAt(b, 3));

    // The restart drops the running scene, so what the board shows after continuing comes from the
    // stored game.
    restart();
    ASSERT_TRUE(shown("panelOncekiOyun"));
    press("panelOncekiOyun.oncekiOyunEskiOyunaDevam");
    for (int k = 1; k <= 9; ++k) {
        EXPECT_FALSE(noteShownAt(a, k)) << k;
        EXPECT_FALSE(noteShownAt(b, k)) << k;
    }
    // This also proves that notes are restored at all. Without it, the loop above would pass if
    // loading dropped every note.
    EXPECT_TRUE(noteShownAt(c, 4)) << "a note the player left stays";
    EXPECT_EQ(rec(b).buttonDeger, 0);
}

TEST_F(DigitEntry, FifthLifeLostWithNoAdvertEndsTheGameAsFailed) {
    startGame();
    const std::vector<Cell> empties = where([](const ButtonRakam& r) { return r.buttonDeger == 0; });
    // Four different cells each take one wrong digit, which brings the lives from 5 to 1 with the
    // game still running.
    for (int i = 0; i < 4; ++i) {
        pressCell(empties[static_cast<std::size_t>(i)]);
        pressPad(wrongFor(empties[static_cast<std::size_t>(i)]));
    }
    EXPECT_EQ(g->canSayisi, 1);
    EXPECT_EQ(image("can2").sprite(), g->canBos);
    EXPECT_EQ(image("can1").sprite(), g->canDolu);
    EXPECT_TRUE(g->isGamePlaying);

    log.clear();
    pressCell(empties[4]);
    pressPad(wrongFor(empties[4]));
    EXPECT_EQ(g->canSayisi, 0);
    for (const char* h : {"can1", "can2", "can3", "can4", "can5"}) EXPECT_EQ(image(h).sprite(), g->canBos) << h;
    EXPECT_TRUE(log.contains("Can Kalmadı"));
    EXPECT_FALSE(g->isGamePlaying);
    EXPECT_FALSE(g->isGameStarting);
    EXPECT_EQ(g->seciliButton, nullptr);
    EXPECT_TRUE(shown("panelOyunBittiPuanli"));
    // rfind with position 0 tests that the text starts with this prefix, leaving the played time
    // after it open.
    EXPECT_EQ(text("puanPanelMetinText").text().rfind("Sudoku Failed.\nPlayed Time : ", 0), 0u);
    EXPECT_EQ(played("audioClipGameFail"), 1);
    // The finished game clears the saved game.
    EXPECT_EQ(PlayerPrefsManager::GetSonCan(), 5);
    EXPECT_EQ(storedDigit(empties[0]), 0);
    EXPECT_EQ(PlayerPrefsManager::GetSonOyunZamani(), 0.0f);

    // The board takes no more input.
    const int moves = g->hamleGercekDeger;
    // The handlers are called directly, past the scene's own press handling, so they themselves
    // have to refuse input once the game is over.
    g->AlttakiButtonRakamBasildi(1);
    g->DeleteButtonBasildi(0);
    g->AdimGeriButtonBasildi();
    EXPECT_EQ(g->hamleGercekDeger, moves);
}

TEST_F(DigitEntry, SoundAndVibrationFollowTheSwitches) {
    startGame();
    const Cell s = emptyCellWith();
    pressCell(s);
    pressPad(rec(s).buttonIlkDeger);
    // One placed digit gives one short vibration; selecting the cell before it added none of this
    // kind.
    EXPECT_EQ(vibrations("vibrate 10ms"), 1);
    pressCell(emptyCellWith());
    g->soundIsOn = 0;
    g->vibrationIsOn = 0;
    audio.clear();
    device.clear();
    const Cell w = emptyCellWith();
    pressCell(w);
    pressPad(wrongFor(w));
    // The lost life proves that the press took effect, so the empty recorders below mean silence
    // and not an ignored press.
    EXPECT_EQ(g->canSayisi, 4);
    EXPECT_TRUE(audio.played().empty());
    EXPECT_TRUE(device.calls().empty());
}

}  // namespace
}  // namespace ninesquare::testing
