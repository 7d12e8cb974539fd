// The move counter, the history and undo, pressed on the real scene.
#include "tests/play/play_fixture.h"

namespace ninesquare::testing {
namespace {

// Plays moves with the pad and the delete button and takes them back in reverse order. A placement
// or a delete appends {cell id, new digit, old digit} to oynananHamleler; undo removes the last
// entry, selects its cell and restores the old digit, or leaves the cell empty if there was none.
// The step counter does not go back: an undo adds a step of its own, while writing notes changes
// neither the counter nor the history. The tests also check what an undo must leave alone, such as
// lives, the saved counter and time, and the played marks.
class Undo : public PlayFixture {};

TEST_F(Undo, UndoOfAFilledCellEmptiesItAndCountsAStep) {
    startGame();
    EXPECT_FALSE(pressable("adimBackButton")) << "a new game starts with nothing to undo";
    const Cell c = emptyCellWith();
    pressCell(c);
    pressPad(rec(c).buttonIlkDeger);
    EXPECT_TRUE(pressable("adimBackButton"));
    EXPECT_EQ(PlayerPrefsManager::GetSonAdim(), 1);
    const float savedTime = PlayerPrefsManager::GetSonOyunZamani();
    EXPECT_GT(savedTime, 0.0f);

    // Lets the clock run past the saved time, so an undo that saved the game again would show in
    // the comparison below.
    frames(30);
    pressUndo();
    EXPECT_EQ(rec(c).buttonDeger, 0);
    EXPECT_EQ(cellLabel(c).text(), "");
    EXPECT_EQ(storedDigit(c), 0);
    // One placement and one undo make 2, although the history is empty again.
    EXPECT_EQ(text("hamleText").text(), "Step : 2");
    EXPECT_TRUE(g->oynananHamleler.empty());
    EXPECT_FALSE(pressable("adimBackButton"));
    // The saved game keeps the counter and time of the last counted move.
    EXPECT_EQ(PlayerPrefsManager::GetSonAdim(), 1);
    EXPECT_EQ(PlayerPrefsManager::GetSonOyunZamani(), savedTime);
    EXPECT_EQ(cellImage(c).sprite(), g->buttonSpriteSecili);
}

TEST_F(Undo, ReplacedDigitComesBackThroughTheOrdinaryPathThenTheCellEmpties) {
    startGame(1, 1, false);
    // 5 is the right digit for this cell, so the 5 put back later must not carry the wrong flag.
    const Cell c = emptyCellWith(5);
    pressCell(c);
    pressPad(5);
    pressPad(3);
    ASSERT_EQ(g->oynananHamleler.size(), 2u);
    // The 3 went in over a 5, and that last element is what the undo restores.
    EXPECT_EQ(g->oynananHamleler[1], (std::array<int, 3>{rec(c).buttonId, 3, 5}));

    // A note 5 in an empty peer, written after the 3 went in.
    Cell peer{};
    for (Cell p : peersOf(c))
        if (rec(p).buttonDeger == 0) {
            peer = p;
            break;
        }
    ASSERT_NE(peer.x, 0);
    pressCell(peer);
    pressNote();
    pressPad(5);
    pressNote();
    ASSERT_TRUE(noteShownAt(peer, 5));

    pressUndo();
    EXPECT_EQ(g->seciliButton, &cell(c.x, c.y)) << "undo selects the cell of the move";
    EXPECT_EQ(rec(c).buttonDeger, 5);
    EXPECT_FALSE(rec(c).buttonHataliRakammi);
    EXPECT_FALSE(noteShownAt(peer, 5)) << "the put-back digit leaves the peers' notes";
    EXPECT_EQ(storedNote(peer, 5), 0);
    EXPECT_EQ(g->buttonId, 0) << "the completion check ran";
    EXPECT_EQ(storedDigit(c), 5);

    // The first entry was made on an empty cell, so this undo empties it. Two placements and two
    // undos give step 4; the note added none.
    pressUndo();
    EXPECT_EQ(rec(c).buttonDeger, 0);
    EXPECT_EQ(text("hamleText").text(), "Step : 4");
    EXPECT_FALSE(pressable("adimBackButton"));
}

TEST_F(Undo, UndoOfADeletePutsTheDigitBack) {
    startGame();
    const Cell c = emptyCellWith();
    const int v = rec(c).buttonIlkDeger;
    pressCell(c);
    pressPad(v);
    pressDelete();
    EXPECT_EQ(g->oynananHamleler.back(), (std::array<int, 3>{rec(c).buttonId, 0, v}));
    // Taken after the delete, when the copy of v is available again. The undo uses it up once
    // more, hence count - 1.
    const int count = g->kalanRakamlar[v];
    pressUndo();
    EXPECT_EQ(rec(c).buttonDeger, v);
    EXPECT_EQ(g->kalanRakamlar[v], count - 1);
    EXPECT_EQ(storedDigit(c), v);
    // Place, delete and undo are three steps.
    EXPECT_EQ(g->hamleGercekDeger, 3);
}

TEST_F(Undo, PutBackWrongDigitShowsWrongAndCostsNoLife) {
    startGame();
    const Cell c = emptyCellWith();
    pressCell(c);
    // The life is lost when the wrong digit is played, 5 to 4. The undo brings the digit back with
    // its wrong mark but must not charge for it again.
    pressPad(wrongFor(c));
    EXPECT_EQ(g->canSayisi, 4);
    pressPad(rec(c).buttonIlkDeger);
    pressUndo();
    EXPECT_EQ(rec(c).buttonDeger, wrongFor(c));
    EXPECT_TRUE(rec(c).buttonHataliRakammi);
    EXPECT_EQ(cellLabel(c).color(), g->colorGirilenRakamHataliText);
    EXPECT_EQ(g->canSayisi, 4);
    // Two placements made two entries. The undo removes the last and records none for the digit it
    // puts back, so repeated undos work towards the start.
    EXPECT_EQ(g->oynananHamleler.size(), 1u);
}

TEST_F(Undo, PutBackDigitClearsNotesAroundTheUndoneCellNotAroundTheSelection) {
    startGame(1, 1, false);
    const Cell a = emptyCellWith(5);
    // b: an empty cell far from a, with an empty peer q (not a peer of a) carrying note 5.
    Cell b{}, q{};
    // q must lie outside a's row, column and block. Clearing note 5 around a then cannot touch q,
    // while clearing around b would, so q tells the two apart.
    for (Cell cand : where([](const ButtonRakam& r) { return r.buttonDeger == 0; })) {
        if (peers(a, cand) || (cand.x == a.x && cand.y == a.y)) continue;
        for (Cell p : peersOf(cand))
            if (rec(p).buttonDeger == 0 && !peers(a, p) && !(p.x == a.x && p.y == a.y)) {
                b = cand;
                q = p;
                break;
            }
        if (b.x != 0) break;
    }
    ASSERT_NE(b.x, 0);
    Cell p{};  // an empty peer of a
    for (Cell cand : peersOf(a))
        if (rec(cand).buttonDeger == 0) {
            p = cand;
            break;
        }
    ASSERT_NE(p.x, 0);

    // The last entry becomes a wrong digit over a 5, which gives the undo a 5 to put back. The
    // notes follow both placements, and b is pressed last so that the selection is not the undone
    // cell.
    pressCell(a);
    pressPad(5);
    pressPad(wrongFor(a));
    pressNote();
    pressCell(q);
    pressPad(5);
    pressCell(p);
    pressPad(5);
    pressNote();
    pressCell(b);
    ASSERT_TRUE(noteShownAt(q, 5));
    ASSERT_TRUE(noteShownAt(p, 5));

    pressUndo();
    EXPECT_EQ(rec(a).buttonDeger, 5);
    EXPECT_FALSE(noteShownAt(p, 5)) << "peer of the undone cell";
    EXPECT_TRUE(noteShownAt(q, 5)) << "peer of the cell selected before the undo";
    EXPECT_EQ(storedNote(q, 5), 1);
}

TEST_F(Undo, CounterReachingFiveThroughUndoDoesNotMarkTheGamePlayed) {
    startGame(2, 3);
    // Collected once before the first move; a list taken later would be shorter and its indices
    // would name other cells.
    const std::vector<Cell> empties = where([](const ButtonRakam& r) { return r.buttonDeger == 0; });
    for (int i = 0; i < 4; ++i) {
        pressCell(empties[static_cast<std::size_t>(i)]);
        pressPad(rec(empties[static_cast<std::size_t>(i)]).buttonIlkDeger);
    }
    // Four placements and this undo bring the counter to 5, but the mark belongs to a placement
    // that makes the fifth step.
    pressUndo();
    EXPECT_EQ(g->hamleGercekDeger, 5);
    EXPECT_EQ(PlayerPrefsManager::GetOynananOyunSayisi(2), 0);
    EXPECT_EQ(PlayerPrefsManager::GetZorlukOyunBasarilimi(2, 3), 0);
    // This placement takes the counter from 5 to 6, so a game that passed five by an undo stays
    // unmarked.
    pressCell(empties[5]);
    pressPad(rec(empties[5]).buttonIlkDeger);
    EXPECT_EQ(g->hamleGercekDeger, 6);
    EXPECT_EQ(PlayerPrefsManager::GetOynananOyunSayisi(2), 0);
    EXPECT_EQ(PlayerPrefsManager::GetZorlukOyunBasarilimi(2, 3), 0);
}

TEST_F(Undo, FifthCountedMoveMarksTheGamePlayedUnlessSolvedBefore) {
    // The key ends in the two numbers passed to startGame, and 1 means solved. Without it the
    // fifth move would store 9, as the next test shows.
    store.setInt("zorluk_oyun_basarilimi_1_2", 1);
    startGame(1, 2);
    const std::vector<Cell> empties = where([](const ButtonRakam& r) { return r.buttonDeger == 0; });
    for (int i = 0; i < 5; ++i) {
        pressCell(empties[static_cast<std::size_t>(i)]);
        pressPad(rec(empties[static_cast<std::size_t>(i)]).buttonIlkDeger);
    }
    EXPECT_EQ(PlayerPrefsManager::GetOynananOyunSayisi(1), 1);
    EXPECT_EQ(PlayerPrefsManager::GetZorlukOyunBasarilimi(1, 2), 1) << "a solved puzzle stays solved";

    // Replaying the same puzzle empties the same cells, so the list still holds, and five moves
    // from a fresh counter count a second game.
    press("oyunTekrarButton");
    press("ayniOyunPanel.ayniOyunTekrar");
    for (int i = 0; i < 5; ++i) {
        pressCell(empties[static_cast<std::size_t>(i)]);
        pressPad(rec(empties[static_cast<std::size_t>(i)]).buttonIlkDeger);
    }
    EXPECT_EQ(PlayerPrefsManager::GetOynananOyunSayisi(1), 2);
}

TEST_F(Undo, AttemptedMarkAtTheFifthMove) {
    startGame(3, 7);
    const std::vector<Cell> empties = where([](const ButtonRakam& r) { return r.buttonDeger == 0; });
    for (int i = 0; i < 5; ++i) {
        pressCell(empties[static_cast<std::size_t>(i)]);
        pressPad(rec(empties[static_cast<std::size_t>(i)]).buttonIlkDeger);
    }
    EXPECT_EQ(PlayerPrefsManager::GetZorlukOyunBasarilimi(3, 7), 9);
    EXPECT_EQ(PlayerPrefsManager::GetOynananOyunSayisi(3), 1);
}

TEST_F(Undo, NothingToUndoOnlyDisablesTheButton) {
    startGame();
    const Cell c = emptyCellWith();
    pressCell(c);
    pressPad(rec(c).buttonIlkDeger);
    // Paused under the settings panel: nothing happens.
    press("ayarlarButton");
    // Called directly to reach the method's own check for a paused game. The entry stays in the
    // history and no step is added.
    g->AdimGeriButtonBasildi();
    EXPECT_EQ(rec(c).buttonDeger, rec(c).buttonIlkDeger);
    EXPECT_EQ(g->hamleGercekDeger, 1);
    press("ayarlarPanel.Close");
    // Without a selection: nothing either.
    g->seciliButton = nullptr;
    // With no selection the call must leave the entry in place, so the button stays enabled for
    // it.
    g->AdimGeriButtonBasildi();
    EXPECT_EQ(g->hamleGercekDeger, 1);
    EXPECT_TRUE(pressable("adimBackButton"));
}

TEST_F(Undo, NoteModeEmptiedCellIsFoundEmptyByTheUndo) {
    startGame();
    const Cell c = emptyCellWith();
    pressCell(c);
    pressPad(rec(c).buttonIlkDeger);
    pressNote();
    // The % 9 + 1 gives a different digit within 1 to 9: 4 becomes 5, 9 becomes 1.
    pressPad(rec(c).buttonIlkDeger % 9 + 1);  // empties the cell, shows a note
    ASSERT_EQ(rec(c).buttonDeger, 0);
    // Note mode removed the digit without an entry, so the last entry is still the placement. The
    // undo drops it, clears the notes and counts its step, 1 + 1 = 2.
    pressUndo();
    EXPECT_TRUE(g->notButtonAktifMi) << "undoing a filled cell leaves note mode as it is";
    for (int k = 1; k <= 9; ++k) {
        EXPECT_FALSE(noteShownAt(c, k));
        EXPECT_EQ(storedNote(c, k), 0) << "the hidden notes are stored as gone";
    }
    EXPECT_TRUE(g->oynananHamleler.empty());
    EXPECT_EQ(g->hamleGercekDeger, 2);
}

// The undone cell becomes the selection, and the controls follow it: a given selected before
// left the pad and the note button locked, and the undone cell is always one the player can edit.
TEST_F(Undo, TheControlsFollowTheSelectionToTheUndoneCell) {
    startGame();
    const auto given = first([](const ButtonRakam& r) { return r.buttonGorunuyormuEnBastan; });
    ASSERT_TRUE(given);
    const Cell filled = emptyCellWith();
    pressCell(filled);
    pressPad(rec(filled).buttonIlkDeger);
    // A second cell whose digit is then taken out again by note mode, outside the recorded moves.
    const Cell emptied = emptyCellWith();
    pressCell(emptied);
    pressPad(rec(emptied).buttonIlkDeger);
    pressNote();
    pressPad(rec(emptied).buttonIlkDeger % 9 + 1);
    pressNote();
    ASSERT_EQ(rec(emptied).buttonDeger, 0);

    // Undo runs backwards, so the cell played second comes first. Pressing the given in each round
    // locks the controls again, so their unlocking must come from the undo.
    for (const Cell undone : {emptied, filled}) {
        pressCell(*given);
        ASSERT_FALSE(pressable("notButton"));
        pressUndo();
        ASSERT_EQ(g->seciliButton, &cell(undone.x, undone.y));
        EXPECT_EQ(rec(undone).buttonDeger, 0);
        EXPECT_TRUE(pressable("notButton")) << cellName(undone);
        for (int d = 1; d <= 9; ++d)
            EXPECT_EQ(pressable("pad:" + std::to_string(d)), g->kalanRakamlar[d] > 0) << cellName(undone) << " pad " << d;
        EXPECT_FALSE(pressable("deleteButton"));
        // The unlocked controls work on the undone cell.
        pressNote();
        // This note is not recorded as a move, so the next round's undo still reaches the
        // placement in the other cell.
        pressPad(4);
        EXPECT_TRUE(noteShownAt(undone, 4)) << cellName(undone);
        pressNote();
    }
}

}  // namespace
}  // namespace ninesquare::testing
