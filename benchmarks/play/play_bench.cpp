// Cost of the game's three busiest handlers on the real scene, headless: a cell press (select
// and repaint), a digit entry (with the completion check) and an undo. Prints the median and the
// 99th percentile of single presses, and the store values each changes (a machine-free figure).
#include "board/records.h"
#include "platform/headless/recording_device.h"
#include "platform/memory_store.h"
#include "play/game_oyna.h"
#include "scene/game_scene.h"
#include "storage/player_prefs_manager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace ninesquare {
namespace {

using Clock = std::chrono::steady_clock;

// Samples for one kind of press. The time of each is kept, but store changes are only summed, so
// print can give just their mean.
struct Figures {
    std::vector<double> micros;
    std::size_t writes = 0;
    void add(Clock::duration d) { micros.push_back(std::chrono::duration<double, std::micro>(d).count()); }
    // Sorts the samples in place, which also puts the maximum at the back, and needs at least one.
    // Indexes are truncated: 4500 samples give 2249 for the median and 4454 for p99.
    void print(const char* what) {
        std::sort(micros.begin(), micros.end());
        const auto at = [&](double q) { return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))]; };
        std::printf("%-34s n=%5zu  median %7.2f us  p99 %7.2f us  max %8.2f us  values changed in the store/op %.1f\n", what,
                    micros.size(), at(0.5), at(0.99), micros.back(),
                    static_cast<double>(writes) / static_cast<double>(micros.size()));
    }
};

[[noreturn]] void fail(const char* why) {
    std::fprintf(stderr, "bench_play: %s\n", why);
    std::exit(1);
}

int run(int rounds) {
    // Declared before the scene's block, so the store outlives the scene. The global pointer to it
    // is cleared only after that block has closed.
    MemoryStore store;
    PlayerPrefsManager::setStore(&store);
    store.setInt("nasil_oynanir_gosterildimi", 1);
    store.setString("gunluk_odul_1", "010124");  // today's reward taken: no panel on the 5th press
    store.setInt("hatali_button", 0);           // manual checking: wrong digits cost no life
    RecordingDevice device;
    RecordingAudio audio;
    Figures select, entry, undo;
    {
        Scene scene(Services{&device, &audio});
        GameOyna& g = buildGameScene(scene);
        scene.frame(1.0f / 60.0f);
        GameObject* start = scene.find("puzzle:1");
        // The null test comes first, so press is never given a missing object.
        if (start == nullptr || !scene.press(*start) || !g.isGamePlaying) fail("no game started");
        scene.frame(1.0f / 60.0f);

        std::vector<GameObject*> empty, all;
        for (GameObject* c : g.cells()) {
            all.push_back(c);
            // Collected once and used for the whole run. This holds because each round undoes its
            // own entry, leaving these cells empty again.
            if (GameOyna::record(*c).buttonDeger == 0) empty.push_back(c);
        }
        // Slot 0 stays null so that a digit from 1 to 9 is its own index.
        std::vector<GameObject*> pads(10, nullptr);
        for (int d = 1; d <= 9; ++d) pads[static_cast<std::size_t>(d)] = scene.find("pad:" + std::to_string(d));
        GameObject* undoButton = scene.find("adimBackButton");

        unsigned seed = 12345;
        auto next = [&seed](std::size_t n) {
            // Unsigned overflow wraps by definition, so the fixed seed gives the same presses on
            // each run. The low 8 bits are dropped because they repeat soonest in this kind of
            // generator.
            seed = seed * 1103515245u + 12345u;
            return static_cast<std::size_t>((seed >> 8) % n);
        };
        for (int round = 0; round < rounds; ++round) {
            // The first tenth of the rounds is played but not recorded: 500 of the default 5000.
            const bool warm = round < rounds / 10;
            // A cell press anywhere on the board.
            GameObject* c = all[next(all.size())];
            std::size_t before = store.pendingCount();
            auto t0 = Clock::now();
            scene.press(*c);
            auto t1 = Clock::now();
            // The comma keeps both updates under the one condition, so warm-up rounds add neither
            // time nor writes.
            if (!warm) select.add(t1 - t0), select.writes += store.pendingCount() - before;
            if (g.seciliButton != c) fail("the press did not select the cell");
            store.commit();

            // A digit into an empty cell (right or wrong), then its undo.
            GameObject* e = empty[next(empty.size())];
            // Selects the target cell outside the timing; the commit then keeps its store changes
            // apart from those of the digit.
            scene.press(*e);
            store.commit();
            // A reference, so the checks below see the value as the presses change it.
            const ButtonRakam& r = GameOyna::record(*e);
            // Half the time this is the cell's buttonIlkDeger, otherwise a digit from 1 to 9 that
            // may happen to equal it.
            const int d = next(2) == 0 ? r.buttonIlkDeger : static_cast<int>(next(9)) + 1;
            before = store.pendingCount();
            t0 = Clock::now();
            scene.press(*pads[static_cast<std::size_t>(d)]);
            t1 = Clock::now();
            if (!warm) entry.add(t1 - t0), entry.writes += store.pendingCount() - before;
            if (r.buttonDeger != d) fail("the digit was not placed");
            store.commit();

            before = store.pendingCount();
            t0 = Clock::now();
            scene.press(*undoButton);
            t1 = Clock::now();
            if (!warm) undo.add(t1 - t0), undo.writes += store.pendingCount() - before;
            // Also guards the list of empty cells, which later rounds draw from.
            if (r.buttonDeger != 0) fail("the undo did not empty the cell");
            store.commit();
            if (round % 50 == 0) scene.frame(1.0f / 60.0f);
        }
    }
    PlayerPrefsManager::setStore(nullptr);
    select.print("cell press (select + repaint)");
    entry.print("digit entry (+ completion check)");
    undo.print("undo");
    return 0;
}

}  // namespace
}  // namespace ninesquare

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 5000;
    // At least 10 rounds, so that one is warm-up and nine samples remain to print. Text that is
    // not a number reads as 0 and gets this minimum too.
    return ninesquare::run(rounds > 10 ? rounds : 10);
}
