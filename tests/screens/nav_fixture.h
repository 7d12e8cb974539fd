// The game scene on an in-memory store, with the moves a player makes (select a cell, press a
// digit, toggle notes) and a restart on the same store, for the screens and saved-game tests.
#pragma once

#include "board/records.h"
#include "tests/scene/scene_fixture.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ninesquare::testing {

struct CellRef {
    int x = 0;
    int y = 0;
    std::string name() const { return "cell:" + std::to_string(x) + "," + std::to_string(y); }
};

class NavFixture : public SceneFixture {
protected:
    ~NavFixture() override {
        scene.reset();
        PlayerPrefsManager::setStore(nullptr);
    }
    // The store the game uses now.
    MemoryStore& prefs() { return fresh_ ? *fresh_ : store; }
    // Starts over on an empty store, as a fresh install (table-driven tests).
    void freshStore() {
        scene.reset();
        g = nullptr;
        fresh_ = std::make_unique<MemoryStore>();
        PlayerPrefsManager::setStore(fresh_.get());
        device.clear();
        audio.clear();
    }

    // Tears the scene down and builds it again on the same store, as the next start of the app.
    void restart() {
        scene.reset();
        g = nullptr;
        start();
    }

    ButtonRakam& rec(CellRef c) const { return GameOyna::record(cell(c.x, c.y)); }
    int solution(CellRef c) const { return rec(c).buttonIlkDeger; }
    int id(CellRef c) const { return rec(c).buttonId; }

    // The cells that pass `keep`, in board order.
    std::vector<CellRef> cellsWhere(const std::function<bool(const ButtonRakam&)>& keep) const {
        std::vector<CellRef> out;
        for (int x = 1; x <= 9; ++x)
            for (int y = 1; y <= 9; ++y)
                if (keep(GameOyna::record(cell(x, y)))) out.push_back({x, y});
        return out;
    }
    std::vector<CellRef> emptyCells() const {
        return cellsWhere([](const ButtonRakam& r) { return r.buttonDeger == 0; });
    }
    CellRef firstEmpty() const { return emptyCells().at(0); }
    // An empty cell that shares no row, column or block with any of `others`.
    CellRef emptyApartFrom(const std::vector<CellRef>& others) const {
        for (CellRef c : emptyCells()) {
            bool apart = true;
            for (CellRef o : others) {
                const ButtonRakam &a = rec(c), &b = rec(o);
                if (a.buttonX == b.buttonX || a.buttonY == b.buttonY || a.buttonPanel == b.buttonPanel) apart = false;
            }
            if (apart) return c;
        }
        throw std::runtime_error("no empty cell apart from the others");
    }
    static bool peers(const ButtonRakam& a, const ButtonRakam& b) {
        return a.buttonId != b.buttonId &&
               (a.buttonX == b.buttonX || a.buttonY == b.buttonY || a.buttonPanel == b.buttonPanel);
    }
    // A digit that is not the cell's solution.
    int wrongDigit(CellRef c) const { return solution(c) % 9 + 1; }

    void select(CellRef c) { press(c.name()); }
    void pad(int d) { press("pad:" + std::to_string(d)); }
    void place(CellRef c, int d) {
        select(c);
        pad(d);
    }
    // Toggles notes in a cell in note mode and leaves note mode again.
    void toggleNotes(CellRef c, const std::vector<int>& digits) {
        select(c);
        press("notButton");
        for (int d : digits) pad(d);
        press("notButton");
    }
    bool noteShown(CellRef c, int k) const {
        GameObject* slot = GameOyna::noteSlot(cell(c.x, c.y), k);
        const Text* t = slot == nullptr ? nullptr : slot->getComponentInChildren<Text>();
        return t != nullptr && t->enabled();
    }
    std::vector<int> notesShown(CellRef c) const {
        std::vector<int> out;
        for (int k = 1; k <= 9; ++k)
            if (noteShown(c, k)) out.push_back(k);
        return out;
    }
    std::vector<int> notesStored(CellRef c) const {
        std::vector<int> out;
        for (int k = 1; k <= 9; ++k)
            if (PlayerPrefsManager::GetGirilenNot(id(c), k) != 0) out.push_back(k);
        return out;
    }
    // Seconds of play: frames of 1/60 s.
    void play(float seconds) { frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // A player who has played before, on puzzle `number` of `difficulty`.
    void returningPlayer(int difficulty = 1, int number = 1) {
        prefs().setInt("nasil_oynanir_gosterildimi", 1);
        prefs().setInt("son_oynanan_zorluk", difficulty);
        prefs().setInt("son_oynanan_oyun", number);
        // Today's daily reward is taken, so no prize panel pauses the game at the fifth press.
        prefs().setString("gunluk_odul_1", "010124");
    }
    // Start-up without a saved game opens the puzzle selection; closing it plays the puzzle.
    void startAndPlay() {
        start();
        press("zorlukSecPanel:0");
        ASSERT_TRUE(g->isGamePlaying);
    }
    int vibrations() const {
        int n = 0;
        for (const std::string& c : device.calls()) n += c == "vibrate 10ms";
        return n;
    }

private:
    std::unique_ptr<MemoryStore> fresh_;
};

}  // namespace ninesquare::testing
