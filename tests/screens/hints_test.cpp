// The magnifier and the lamp: candidates in both checking modes, the cool-down, the lamp stock
// and what each hint writes to the saved game.
#include "tests/screens/nav_fixture.h"

#include <algorithm>
#include <set>

namespace ninesquare::testing {
namespace {

// Adds an independent calculation of the candidates to the fixture, so the magnifier's notes are
// compared with digits worked out from the cell records and not with its own result.
class HintsTest : public NavFixture {
protected:
    // The digits the magnifier must offer for `c`: every digit that no peer holds, where a
    // wrong digit of a peer rules nothing out in automatic checking.
    std::vector<int> expectedCandidates(CellRef c, bool automatic) const {
        std::set<int> ruledOut;
        const ButtonRakam& s = rec(c);
        for (CellRef p : cellsWhere([&](const ButtonRakam& r) { return peers(r, s) && r.buttonDeger != 0; })) {
            // If a peer wrongly holds 5, automatic checking still offers 5, while manual checking
            // rules it out like any other digit on the board.
            if (automatic && rec(p).buttonHataliRakammi) continue;
            ruledOut.insert(rec(p).buttonDeger);
        }
        // The digits are collected in ascending order, which lets callers compare the result
        // directly with the notes shown and stored.
        std::vector<int> out;
        for (int d = 1; d <= 9; ++d)
            if (!ruledOut.count(d)) out.push_back(d);
        return out;
    }
    // An empty cell `target` and an empty peer of it that takes a wrong digit `w` which no peer
    // of `target` holds yet.
    struct WrongPeer {
        CellRef target, peer;
        int w = 0;
    };
    // Searches each empty cell and its empty peers for the first digit that fits. It only reads
    // the board; the caller places the digit afterwards.
    WrongPeer findWrongPeer() const {
        for (CellRef t : emptyCells()) {
            // Asking in manual mode leaves only digits that no peer holds, right or wrong. The
            // digit placed later is then the sole reason for the two modes to differ.
            const std::vector<int> open = expectedCandidates(t, false);
            for (CellRef p : cellsWhere([&](const ButtonRakam& r) { return r.buttonDeger == 0 && peers(r, rec(t)); })) {
                // The digit must be wrong in the peer to be flagged there, and must not be the
                // target's own solution.
                for (int w : open)
                    if (w != solution(p) && w != solution(t)) return {t, p, w};
            }
        }
        throw std::runtime_error("no wrong peer found");
    }
    // The lock lasts 20 seconds of play, so 20.5 passes it with a margin, and the timer must rest
    // at exactly zero. A fatal assertion here leaves only this helper; the calling test carries
    // on.
    void coolDownOver() {
        play(20.5f);
        ASSERT_EQ(g->timerLight, 0.0f);
    }
};

TEST_F(HintsTest, MagnifierWritesTheCandidatesAsNotesInEachCheckingMode) {
    for (const bool automatic : {true, false}) {
        SCOPED_TRACE(automatic ? "automatic" : "manual");
        // Each mode starts from an empty store, so the wrong digit saved in the first pass cannot
        // reach the second.
        freshStore();
        returningPlayer(3, 40);
        prefs().setInt("hatali_button", automatic ? 1 : 0);
        startAndPlay();
        coolDownOver();
        const WrongPeer wp = findWrongPeer();
        place(wp.peer, wp.w);
        // The peer is flagged as wrong in manual mode too. What differs between the modes is
        // whether the magnifier takes the flag into account.
        ASSERT_TRUE(rec(wp.peer).buttonHataliRakammi);
        const int moves = g->hamleGercekDeger;
        const float storedTime = PlayerPrefsManager::GetSonOyunZamani();

        select(wp.target);
        press("yardimButton");
        const std::vector<int> want = expectedCandidates(wp.target, automatic);
        EXPECT_EQ(notesShown(wp.target), want);
        EXPECT_EQ(notesStored(wp.target), want);
        const bool wOffered = std::find(want.begin(), want.end(), wp.w) != want.end();
        // The same board gives opposite answers: the wrong peer digit is offered in automatic
        // checking and left out in manual checking.
        EXPECT_EQ(wOffered, automatic) << "a wrong peer digit " << wp.w;
        EXPECT_NEAR(g->timerLight, 20.0f, 0.05f);  // one frame of play has passed
        // No move, no undo row, no clock change in the record.
        EXPECT_EQ(g->hamleGercekDeger, moves);
        EXPECT_EQ(PlayerPrefsManager::GetSonOyunZamani(), storedTime);
        // The one row belongs to the wrong digit placed in the peer; the hint adds none.
        EXPECT_EQ(g->oynananHamleler.size(), 1u);
        scene.reset();
    }
}

TEST_F(HintsTest, MagnifierOnAWrongDigitEmptiesTheCellAndGivesItsCountBack) {
    returningPlayer();
    startAndPlay();
    coolDownOver();
    const CellRef c = firstEmpty();
    const int w = wrongDigit(c);
    place(c, w);
    // Taken after the wrong digit went in, so the expected rise of one is exactly that digit
    // coming back. The cell is still selected from the placement, which is why the hint needs no
    // new selection.
    const int countBefore = g->kalanRakamlar[w];
    press("yardimButton");
    EXPECT_EQ(rec(c).buttonDeger, 0);
    EXPECT_FALSE(rec(c).buttonHataliRakammi);
    EXPECT_EQ(PlayerPrefsManager::GetGirilenDeger(id(c)), 0);
    EXPECT_EQ(g->kalanRakamlar[w], countBefore + 1);
    EXPECT_EQ(text("pad:" + std::to_string(w) + ".count").text(), std::to_string(countBefore + 1));
    EXPECT_EQ(GameOyna::digitLabel(cell(c.x, c.y))->text(), "");
    EXPECT_EQ(notesShown(c), expectedCandidates(c, true));
    EXPECT_FALSE(object("deleteButton").getComponent<Button>()->interactable());
}

TEST_F(HintsTest, MagnifierRefusesAGivenAndInAutomaticModeARightDigit) {
    returningPlayer();
    startAndPlay();
    coolDownOver();
    const CellRef given = cellsWhere([](const ButtonRakam& r) { return r.buttonGorunuyormuEnBastan; }).at(0);
    select(given);
    press("yardimButton");
    // An accepted hint would start the timer at 20. Zero shows that the refusal cost nothing, and
    // it leaves the next press free to be judged on its own cell.
    EXPECT_EQ(g->timerLight, 0.0f);
    const CellRef right = firstEmpty();
    place(right, solution(right));
    device.clear();
    press("yardimButton");
    EXPECT_EQ(rec(right).buttonDeger, solution(right));
    EXPECT_EQ(g->timerLight, 0.0f);
    EXPECT_EQ(vibrations(), 1);  // it only vibrates

    // In manual checking it empties a right digit too (it gives nothing away there).
    press("ayarlarButton");
    // Switches from automatic to manual checking. The two refusals before it left the timer at
    // zero, so the hint that follows is not blocked by a cool-down.
    press("ayarlarPanel.Hatalar");
    press("ayarlarPanel.Close");
    select(right);
    press("yardimButton");
    EXPECT_EQ(rec(right).buttonDeger, 0);
}

TEST_F(HintsTest, MagnifierCoolsDownForTwentySecondsOfPlay) {
    returningPlayer();
    startAndPlay();
    // Locked for the first 20 seconds after start-up.
    const CellRef first = firstEmpty();
    select(first);
    press("yardimButton");
    EXPECT_TRUE(notesShown(first).empty());
    coolDownOver();
    press("yardimButton");
    EXPECT_FALSE(notesShown(first).empty());

    const CellRef second = emptyApartFrom({first});
    select(second);
    play(10.0f);
    press("yardimButton");
    EXPECT_TRUE(notesShown(second).empty()) << "within the cool-down";
    // A panel pauses the cool-down.
    press("ayarlarButton");
    // If these 15 seconds counted, 25 would have passed and the hint would be free. About ten must
    // still remain, hence the check for more than 5.
    play(15.0f);
    press("ayarlarPanel.Close");
    EXPECT_GT(g->timerLight, 5.0f);
    press("yardimButton");
    EXPECT_TRUE(notesShown(second).empty());
    // Ten seconds before the panel and 10.5 after it make 20.5 seconds of play, just past the
    // lock.
    play(10.5f);
    press("yardimButton");
    EXPECT_EQ(notesShown(second), expectedCandidates(second, true));
}

TEST_F(HintsTest, LampRevealsTheDigitClearsItFromPeerNotesAndCostsOneLamp) {
    returningPlayer();
    prefs().setInt("kalan_odul_1", 3);
    startAndPlay();
    EXPECT_EQ(text("gunlukOdul1Lamba").text(), "3");
    const CellRef c = firstEmpty();
    const int d = solution(c);
    // Notes of the revealed digit in two peers, another digit in one of them, and notes in
    // the cell itself.
    std::vector<CellRef> notedPeers =
        cellsWhere([&](const ButtonRakam& r) { return r.buttonDeger == 0 && peers(r, rec(c)); });
    // The test relies on the cell having at least two empty peers: one keeps a second note, and
    // the other ends with none.
    notedPeers.resize(2);
    // Gives a different digit that stays within 1 to 9: 4 becomes 5, and 9 wraps round to 1.
    const int other = d % 9 + 1;
    toggleNotes(notedPeers[0], {d, other});
    toggleNotes(notedPeers[1], {d});
    toggleNotes(c, {other});
    const int moves = g->hamleGercekDeger;

    select(c);
    // Read after the notes were set, so the expected drop of one comes from the revealed digit
    // alone.
    const int countBefore = g->kalanRakamlar[d];
    press("odulluLambaButton");
    EXPECT_EQ(rec(c).buttonDeger, d);
    EXPECT_EQ(PlayerPrefsManager::GetGirilenDeger(id(c)), d);
    EXPECT_EQ(GameOyna::digitLabel(cell(c.x, c.y))->text(), std::to_string(d));
    EXPECT_EQ(g->kalanRakamlar[d], countBefore - 1);
    EXPECT_EQ(g->odulYardimLambasiMevcut, 2);
    EXPECT_EQ(PlayerPrefsManager::GetOdulKalan(1), 2);
    EXPECT_EQ(text("gunlukOdul1Lamba").text(), "2");
    EXPECT_TRUE(notesShown(c).empty());
    EXPECT_TRUE(notesStored(c).empty());
    EXPECT_EQ(notesShown(notedPeers[0]), (std::vector<int>{other}));
    EXPECT_EQ(notesStored(notedPeers[0]), (std::vector<int>{other}));
    EXPECT_TRUE(notesShown(notedPeers[1]).empty());
    EXPECT_TRUE(notesStored(notedPeers[1]).empty());
    EXPECT_EQ(g->hamleGercekDeger, moves);
    // Neither the notes nor the lamp leave an undo row, so the list is still empty.
    EXPECT_TRUE(g->oynananHamleler.empty());

    // A second press on the same cell does nothing and costs nothing.
    press("odulluLambaButton");
    EXPECT_EQ(g->odulYardimLambasiMevcut, 2);
    EXPECT_EQ(PlayerPrefsManager::GetOdulKalan(1), 2);

    // The stock is kept across a restart.
    restart();
    // After the restart the stock can only come from the saved value, which must agree with the
    // label on the button.
    EXPECT_EQ(g->odulYardimLambasiMevcut, 2);
    EXPECT_EQ(text("gunlukOdul1Lamba").text(), "2");
}

TEST_F(HintsTest, LampReplacesAWrongDigitButNeverARightOneOrAGiven) {
    returningPlayer();
    prefs().setInt("kalan_odul_1", 5);
    startAndPlay();
    const CellRef wrong = firstEmpty();
    const int w = wrongDigit(wrong);
    place(wrong, w);
    // The wrong digit has already been taken off its count here; replacing it must give that one
    // back.
    const int wCount = g->kalanRakamlar[w];
    press("odulluLambaButton");
    EXPECT_EQ(rec(wrong).buttonDeger, solution(wrong));
    EXPECT_FALSE(rec(wrong).buttonHataliRakammi);
    EXPECT_EQ(g->kalanRakamlar[w], wCount + 1);
    // The record of the previous digit holds the one the lamp replaced.
    EXPECT_EQ(g->seciliButtonOncekiDeger, w);
    EXPECT_EQ(g->odulYardimLambasiMevcut, 4);

    const CellRef right = emptyApartFrom({wrong});
    place(right, solution(right));
    press("odulluLambaButton");
    const CellRef given = cellsWhere([](const ButtonRakam& r) { return r.buttonGorunuyormuEnBastan; }).at(0);
    select(given);
    press("odulluLambaButton");
    // Five lamps less the one used on the wrong digit leaves 4. The presses on the right digit and
    // on the given must not lower it further.
    EXPECT_EQ(g->odulYardimLambasiMevcut, 4);
}

TEST_F(HintsTest, LampWithoutLampsOnlyVibratesWhenNoAdvertIsReady) {
    returningPlayer();
    prefs().setInt("kalan_odul_1", 0);
    startAndPlay();
    device.clear();
    press("odulluLambaButton");  // no cell selected
    EXPECT_EQ(device.calls(), (std::vector<std::string>{"vibrate 10ms"}));
    const CellRef c = firstEmpty();
    select(c);
    press("odulluLambaButton");
    EXPECT_EQ(rec(c).buttonDeger, 0);
    // The stock stays at zero and does not go negative when a lamp is asked for without one.
    EXPECT_EQ(PlayerPrefsManager::GetOdulKalan(1), 0);
    EXPECT_TRUE(g->isGamePlaying);
    EXPECT_FALSE(shown("ReklamIzleLambaKazanPanel"));
}

TEST_F(HintsTest, HintsDoNothingWhilePlayIsPaused) {
    returningPlayer();
    prefs().setInt("kalan_odul_1", 2);
    startAndPlay();
    coolDownOver();
    const CellRef c = firstEmpty();
    select(c);
    press("ayarlarButton");
    device.clear();
    // The handlers are called directly, so it is their own pause check that is tested and not the
    // open panel covering the buttons. The cool-down is over and two lamps are in stock, which
    // leaves the pause as the reason to refuse.
    g->odulluLambaButtonBasildi();
    g->YardimButtonBasildi();
    EXPECT_TRUE(device.calls().empty());
    EXPECT_EQ(rec(c).buttonDeger, 0);
    EXPECT_TRUE(notesShown(c).empty());
    EXPECT_EQ(g->odulYardimLambasiMevcut, 2);
}

// A grant of lamps: the reward picture panel pauses play with the lamp picture, the amount and
// the standard-length vibration; confirming resumes play with the new stock usable.
TEST_F(HintsTest, DailyGrantAnnouncesTheLampsAndPausesPlayUntilConfirmed) {
    returningPlayer();
    prefs().setString("gunluk_odul_1", "0000");
    prefs().setInt("kalan_odul_1", 0);
    prefs().setInt("titresim", 1);
    startAndPlay();
    const CellRef c = firstEmpty();
    // With this saved state four selections grant nothing and the fifth brings the panel. The
    // device record is cleared in between so that only the fifth is counted.
    for (int i = 0; i < 4; ++i) select(c);
    ASSERT_FALSE(shown("OdulResimliPanel"));
    device.clear();
    select(c);
    ASSERT_TRUE(shown("OdulResimliPanel"));
    EXPECT_EQ(image("odulResim:1").sprite(), g->odulResimSprite[1]);
    EXPECT_EQ(text("gecisPanelResimliTekliResimText").text(), "x 2");
    EXPECT_EQ(text("gunlukOdul1Lamba").text(), "2");
    EXPECT_EQ(PlayerPrefsManager::GetOdulKalan(1), 2);
    EXPECT_EQ(g->islem1Str, "odulResimliDevam");
    EXPECT_EQ(std::count(device.calls().begin(), device.calls().end(), "vibrate"), 1)
        << "the standard vibration, not the short one";
    EXPECT_FALSE(g->isGamePlaying);
    // The clock value is kept and compared after two seconds of frames: an open reward panel must
    // not cost the player time.
    const double paused = g->timeCounter;
    play(2.0f);
    EXPECT_EQ(g->timeCounter, paused);

    press("OdulResimliPanelOnaylaButton");
    EXPECT_FALSE(shown("OdulResimliPanel"));
    ASSERT_TRUE(g->isGamePlaying);
    // The cell chosen before the grant is still selected, so the lamp works at once and takes the
    // stock from 2 to 1.
    press("odulluLambaButton");
    EXPECT_EQ(rec(c).buttonDeger, solution(c));
    EXPECT_EQ(PlayerPrefsManager::GetOdulKalan(1), 1);
}

// Revealing the last missing digit with the lamp wins the game.
TEST_F(HintsTest, LampOnTheLastEmptyCellWinsTheGame) {
    returningPlayer();
    prefs().setInt("kalan_odul_1", 1);
    startAndPlay();
    std::vector<CellRef> empty = emptyCells();
    // The last cell is set aside before the rest are filled. The game must still be in progress
    // with one cell open, so that the win can only come from the lamp.
    const CellRef last = empty.back();
    empty.pop_back();
    for (CellRef e : empty) place(e, solution(e));
    ASSERT_TRUE(g->isGameStarting);
    select(last);
    press("odulluLambaButton");
    EXPECT_FALSE(g->isGameStarting);
    EXPECT_EQ(PlayerPrefsManager::GetZorlukOyunBasarilimi(1, 1), 1);
}

}  // namespace
}  // namespace ninesquare::testing
