// Game scene timings, headless: building the scene and running start-up to the first frame of
// the board, and one board redraw plus one digit-pad redraw. Prints median and p99 of each,
// beside counters that do not depend on the machine (objects built, cells and labels redrawn).
#include "platform/draw/damage.h"
#include "platform/headless/recording_device.h"
#include "platform/memory_store.h"
#include "play/game_oyna.h"
#include "scene/game_scene.h"
#include "storage/player_prefs_manager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace ninesquare;
using Clock = std::chrono::steady_clock;

namespace {

double since(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

void report(const char* name, std::vector<double> ms, const std::string& counter) {
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[std::min(ms.size() - 1, std::size_t(q * double(ms.size() - 1) + 0.5))]; };
    std::printf("%-52s median %9.4f ms   p99 %9.4f ms   (%zu runs; %s)\n", name, at(0.5), at(0.99), ms.size(),
                counter.c_str());
}

std::size_t countObjects(const GameObject& o) {
    std::size_t n = 1;
    for (std::size_t i = 0; i < o.childCount(); ++i) n += countObjects(*o.child(i));
    return n;
}

}  // namespace

int main() {
    MemoryStore store;
    PlayerPrefsManager::setStore(&store);
    RecordingDevice device;

    // Start-up: build the scene into an empty one and run the first frame (the start step).
    std::vector<double> startup;
    std::size_t objects = 0;
    for (int run = 0; run < 60; ++run) {
        const auto t0 = Clock::now();
        auto scene = std::make_unique<Scene>(Services{&device, nullptr});
        GameOyna& g = buildGameScene(*scene);
        scene->frame(1.0f / 60.0f);
        const double ms = since(t0);
        if (run >= 10) startup.push_back(ms);  // the first runs warm the caches
        if (g.suOynananNo != 1 || GameOyna::textOf(g.sudokuNoText)->text() != "Easy-1") {
            std::fprintf(stderr, "start-up did not load puzzle 1\n");
            return 1;
        }
        objects = countObjects(scene->root());
    }
    report("start-up to the first frame (build + start)", startup, std::to_string(objects) + " objects");

    // One board redraw and one pad redraw on the started board.
    auto scene = std::make_unique<Scene>(Services{&device, nullptr});
    GameOyna& g = buildGameScene(*scene);
    scene->frame(1.0f / 60.0f);
    std::vector<double> redraw;
    const int batch = 100;
    for (int run = 0; run < 2000; ++run) {
        const auto t0 = Clock::now();
        for (int k = 0; k < batch; ++k) {
            g.RakamlariYerlestir(false);
            g.AlttakiRakamlariYerlestir();
        }
        const double ms = since(t0) / batch;
        if (run >= 100) redraw.push_back(ms);
    }
    report("RakamlariYerlestir + AlttakiRakamlariYerlestir", redraw,
           std::to_string(g.cells().size()) + " cells, " + std::to_string(scene->findWithTag("ButtonAltKalanRakam").size()) +
               " pad labels; goal 1 ms");

    std::vector<double> load;
    for (int run = 0; run < 2000; ++run) {
        const auto t0 = Clock::now();
        g.sudokuListesiniHazirla();
        if (run >= 100) load.push_back(since(t0));
    }
    report("sudokuListesiniHazirla (puzzle load, bank 1)", load, "81 value and 81 givens lookups");

    // The display list of the started board, built for the window's default output, and its
    // comparison with the last one (what a frame costs the core before anything is drawn).
    struct FixedMeasure : TextMeasure {
        TextMetrics measure(const TextRequest& r) override {
            TextMetrics m;
            m.width = static_cast<int>(r.text.size()) * r.pixelSize / 2;
            m.height = r.pixelSize;
            m.lines = 1;
            m.margin = std::max(2, r.pixelSize / 8);
            return m;
        }
    } measure;
    DisplayListBuilder builder(measure);
    DisplayList lists[2];
    builder.build(*scene, 540, 960, lists[0]);
    std::vector<double> build, diff;
    for (int run = 0; run < 2000; ++run) {
        auto t0 = Clock::now();
        builder.build(*scene, 540, 960, lists[(run + 1) % 2]);
        const double b = since(t0);
        t0 = Clock::now();
        const auto damage = damageBetween(&lists[run % 2], lists[(run + 1) % 2]);
        const double d = since(t0);
        if (!damage.empty()) {
            std::fprintf(stderr, "an unchanged scene gave damage\n");
            return 1;
        }
        if (run >= 100) {
            build.push_back(b);
            diff.push_back(d);
        }
    }
    report("display list of the board (540x960)", build, std::to_string(lists[0].items.size()) + " items");
    report("damage of an unchanged frame", diff, std::to_string(lists[0].items.size()) + " items compared");

    // The same list with the keyboard's focus ring shown: the stops of the screen are found
    // (a hit test each) for every list built.
    applyKey(*scene, gameKeyBindings(), AppKey{AppKey::Kind::Tab, 0});
    build.clear();
    std::size_t stops = 0;
    for (int run = 0; run < 2000; ++run) {
        const auto t0 = Clock::now();
        builder.build(*scene, 540, 960, lists[run % 2]);
        if (run >= 100) build.push_back(since(t0));
    }
    stops = focusStops(*scene).size();
    if (focusRingTarget(*scene) == nullptr) {
        std::fprintf(stderr, "no focus ring after Tab\n");
        return 1;
    }
    report("display list of the board with the focus ring", build,
           std::to_string(lists[0].items.size()) + " items, " + std::to_string(stops) + " stops");
    PlayerPrefsManager::setStore(nullptr);
    return 0;
}
