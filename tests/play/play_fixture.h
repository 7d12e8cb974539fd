// A game in progress on the real scene: a chosen puzzle started through the puzzle selection,
// with helpers that press cells, the pad and the tools by name and read the cell records.
#pragma once

#include "board/records.h"
#include "tests/scene/scene_fixture.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ninesquare::testing {

class PlayFixture : public SceneFixture {
protected:
    struct Cell {
        int x;
        int y;
    };

    // Starts puzzle `n` (1..25) of difficulty `d` as a returning player would: the first-run
    // settings are done, sound and vibration on, the checking mode as given. The puzzle is chosen
    // in the selection panel that opens at start-up.
    void startGame(int d = 1, int n = 1, bool automatic = true) {
        store.setInt("nasil_oynanir_gosterildimi", 1);
        store.setInt("son_oynanan_zorluk", d);
        store.setInt("son_oynanan_oyun", n);
        store.setInt("hatali_button", automatic ? 1 : 0);
        store.setInt("ses", 1);
        store.setInt("titresim", 1);
        if (!dailyRewardDue && !store.hasKey("gunluk_odul_1")) {
            // Today's reward is taken already, so the fifth cell press opens no panel.
            const LocalDate t = device.localDate();
            char date[16];
            std::snprintf(date, sizeof date, "%02d%02d%02d", t.month, t.day, t.year % 100);
            store.setString("gunluk_odul_1", date);
        }
        start();
        ASSERT_TRUE(shown("zorlukSecPanel")) << "the puzzle selection opens on a store without a saved game";
        press("puzzle:" + std::to_string(n));
        ASSERT_TRUE(g->isGamePlaying);
        ASSERT_EQ(g->suOynananZorluk, d);
        ASSERT_EQ(g->suOynananNo, n);
        device.clear();
        audio.clear();
    }
    bool dailyRewardDue = false;  // leave today's reward to be granted (set before startGame)

    // Builds the scene again on the same store, as a new start of the app does.
    void restart() {
        scene.reset();
        start();
    }
    // After a start: continues the saved game when it is offered, else chooses the last puzzle.
    void resumePlay() {
        if (shown("panelOncekiOyun"))
            press("panelOncekiOyun.oncekiOyunEskiOyunaDevam");
        else if (shown("zorlukSecPanel"))
            press("puzzle:" + std::to_string(g->suOynananNo));
        ASSERT_TRUE(g->isGamePlaying);
    }

    ButtonRakam& rec(int x, int y) const { return GameOyna::record(cell(x, y)); }
    ButtonRakam& rec(Cell c) const { return rec(c.x, c.y); }
    static std::string cellName(Cell c) { return "cell:" + std::to_string(c.x) + "," + std::to_string(c.y); }
    void pressCell(Cell c) { press(cellName(c)); }
    void pressPad(int d) { press("pad:" + std::to_string(d)); }
    void pressNote() { press("notButton"); }
    void pressDelete() { press("deleteButton"); }
    void pressUndo() { press("adimBackButton"); }
    void pressCheck() { press("kontrolEtBtn"); }

    // Every board place, Y outer and X inner.
    static std::vector<Cell> allPlaces() {
        std::vector<Cell> out;
        for (int y = 1; y <= 9; ++y)
            for (int x = 1; x <= 9; ++x) out.push_back({x, y});
        return out;
    }
    std::vector<Cell> where(const std::function<bool(const ButtonRakam&)>& pred) const {
        std::vector<Cell> out;
        for (Cell c : allPlaces())
            if (pred(rec(c))) out.push_back(c);
        return out;
    }
    std::optional<Cell> first(const std::function<bool(const ButtonRakam&)>& pred) const {
        auto all = where(pred);
        if (all.empty()) return std::nullopt;
        return all.front();
    }
    static bool peers(Cell a, Cell b) {
        if (a.x == b.x && a.y == b.y) return false;
        return a.x == b.x || a.y == b.y || ((a.x - 1) / 3 == (b.x - 1) / 3 && (a.y - 1) / 3 == (b.y - 1) / 3);
    }
    std::vector<Cell> peersOf(Cell c) const {
        std::vector<Cell> out;
        for (Cell o : allPlaces())
            if (peers(c, o)) out.push_back(o);
        return out;
    }
    // An empty (non-given) cell whose solution digit is `solution`, or any empty cell for 0.
    Cell emptyCellWith(int solution = 0) const {
        auto c = first([&](const ButtonRakam& r) {
            return !r.buttonGorunuyormuEnBastan && r.buttonDeger == 0 && (solution == 0 || r.buttonIlkDeger == solution);
        });
        if (!c) throw std::runtime_error("no empty cell with that solution");
        return *c;
    }
    // A wrong digit for a cell: its solution plus one, wrapped.
    int wrongFor(Cell c) const { return rec(c).buttonIlkDeger % 9 + 1; }

    bool noteShownAt(Cell c, int k) const { return GameOyna::noteShown(cell(c.x, c.y), k); }
    int storedNote(Cell c, int k) const { return PlayerPrefsManager::GetGirilenNot(rec(c).buttonId, k); }
    int storedDigit(Cell c) const { return PlayerPrefsManager::GetGirilenDeger(rec(c).buttonId); }

    const Image& cellImage(Cell c) const { return *GameOyna::imageOf(&cell(c.x, c.y)); }
    const Text& cellLabel(Cell c) const { return *GameOyna::digitLabel(cell(c.x, c.y)); }
    bool pressable(const std::string& name) const {
        auto* s = object(name).getComponent<Selectable>();
        return s != nullptr && s->pressable();
    }
    bool animating(Cell c) const {
        auto* a = cell(c.x, c.y).getComponent<Animator>();
        return a != nullptr && a->currentClip() == "etkilendi";
    }
    // The cell press as a player makes it, without the frame after it (animations still playing).
    void pressCellNow(Cell c) { ASSERT_TRUE(scene->press(object(cellName(c)))); }

    // Fills every empty cell with its solution except `skip` (ordinary placements, each a move).
    void fillAllBut(const std::vector<Cell>& skip) {
        for (Cell c : allPlaces()) {
            bool skipped = false;
            for (Cell s : skip) skipped = skipped || (s.x == c.x && s.y == c.y);
            if (skipped || rec(c).buttonGorunuyormuEnBastan || rec(c).buttonDeger == rec(c).buttonIlkDeger) continue;
            pressCell(c);
            pressPad(rec(c).buttonIlkDeger);
        }
    }
    // Runs frames until the clock counter has reached `seconds`.
    void playUntil(float seconds) {
        while (g->timeCounter < seconds) frames(1);
    }

    // Closes the full-screen advert on screen, as a player does: waits (frames of 1/60 s) until
    // its close control shows, or `seconds` more once it does, then presses it without running
    // the frame after. False when no advert is on screen.
    bool closeAdvert(float seconds = 0.0f) {
        if (!shown("reklamKart")) return false;
        for (int i = 0; i < 60 * 60 && !shown("reklamKart.close"); ++i) frames(1);
        frames(static_cast<int>(seconds * 60.0f + 0.5f));
        EXPECT_TRUE(scene->press(object("reklamKart.close")));
        return true;
    }
    // The life offer that opens when the last life goes with a rewarded advert ready: "End Game"
    // ends the game as failed, as it ends at once when no advert is ready. False when no offer.
    bool endGameAtLifeOffer() {
        if (!shown("ReklamIzleCanKazanPanel")) return false;
        EXPECT_TRUE(scene->press(object("ReklamIzleCanKazanPanel.ReklamOdulluOyunBitirButtonBasildi")));
        return true;
    }

    int played(const std::string& clip) const {
        int n = 0;
        for (const auto& p : audio.played()) n += p.clip == clip;
        return n;
    }
    int vibrations(const std::string& kind) const {
        int n = 0;
        for (const auto& c : device.calls()) n += c == kind;
        return n;
    }
};

}  // namespace ninesquare::testing
