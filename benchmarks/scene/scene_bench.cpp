// Game scene timings, headless: building the scene and running start-up to the first frame of
// the board, one board redraw plus one digit-pad redraw, the display list and its damage, and
// the frames of one cell press. Prints median and p99 of each, beside counters that do not
// depend on the machine (objects built, cells and labels redrawn, items, frames, rectangles).
#include "platform/draw/damage.h"
#include "platform/engine/animator.h"
#include "platform/headless/recording_device.h"
#include "platform/memory_store.h"
#include "play/game_oyna.h"
#include "scene/game_scene.h"
#include "storage/player_prefs_manager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

// Text measured without fonts: wide enough to be fitted as the window fits it, the same on any
// machine.
struct FixedMeasure : TextMeasure {
    TextMetrics measure(const TextRequest& r) override {
        TextMetrics m;
        m.width = static_cast<int>(r.text.size()) * r.pixelSize / 2;
        m.height = r.pixelSize;
        m.lines = 1;
        m.margin = std::max(2, r.pixelSize / 8);
        return m;
    }
};

// A cell press as the window lives it, in the core: the click at the cell's centre, then frames
// at 60 Hz until its pulse is over, each built and compared with the last list as the window's
// painter does. The first frame shows the selection (the row, column, box and same digits
// recoloured); the pulse frames each scale the one pressed cell. Counts the frames and the
// damage rectangles beside the times.
int cellPresses(RecordingDevice& device, TextMeasure& measure, int presses, int warmUp) {
    MemoryStore store;
    PlayerPrefsManager::setStore(&store);
    // A returning player on puzzle 1, today's reward already taken (no panel opens mid-run).
    store.setInt("nasil_oynanir_gosterildimi", 1);
    store.setInt("son_oynanan_zorluk", 1);
    store.setInt("son_oynanan_oyun", 1);
    char date[16];
    const LocalDate today = device.localDate();
    std::snprintf(date, sizeof date, "%02d%02d%02d", today.month, today.day, today.year % 100);
    store.setString("gunluk_odul_1", date);
    auto scene = std::make_unique<Scene>(Services{&device, nullptr});
    GameOyna& g = buildGameScene(*scene);
    const float dt = 1.0f / 60.0f;
    scene->frame(dt);
    if (g.isZorlukPanelAcikmi) g.OyunSecPaneliKapat(0);
    if (!g.isGamePlaying) g.oyunuBaslat();
    for (int i = 0; i < 60 * 60 && scene->needsFrames(); ++i) scene->frame(dt);  // the start-up settles
    if (!g.isGamePlaying) {
        std::fprintf(stderr, "the board did not start\n");
        return 1;
    }

    FramePainter painter(measure);
    painter.paint(*scene, 540, 960);
    const std::vector<GameObject*> cells = g.cells();
    std::vector<double> selection, pulse, whole;
    std::size_t pulseFrames = 0, selectionRects = 0, pulseRects = 0, items = 0;
    for (int n = 0; n < presses; ++n) {
        // Cells spread over the board, given and empty alike, never the same one twice in a row.
        GameObject* cell = cells[static_cast<std::size_t>(n * 37) % cells.size()];
        const Vec2 at = cell->worldRect().centre();
        if (scene->click(at.x, at.y) != cell) {
            std::fprintf(stderr, "a click at the centre of %s missed it\n", cell->name().c_str());
            return 1;
        }
        const Animator* anim = cell->getComponent<Animator>();
        double total = 0.0;
        std::size_t frames = 0;
        for (int f = 0; f < 120; ++f) {
            scene->frame(dt);
            const auto t0 = Clock::now();
            const std::vector<PixelRect>& damage = painter.paint(*scene, 540, 960);
            const double ms = since(t0);
            total += ms;
            if (n < warmUp) continue;
            if (f == 0) {
                selection.push_back(ms);
                selectionRects += damage.size();
            } else {
                pulse.push_back(ms);
                pulseRects += damage.size();
                ++frames;
            }
            if (anim == nullptr || !anim->playing()) break;
        }
        if (n >= warmUp) {
            whole.push_back(total);
            pulseFrames += frames;
        }
        items = painter.list().items.size();
        if (g.seciliButton != cell) {
            std::fprintf(stderr, "the press did not select %s\n", cell->name().c_str());
            return 1;
        }
    }
    const std::size_t measured = whole.size();
    report("cell press: the selection frame (build + damage)", selection,
           std::to_string(items) + " items, " + std::to_string(selectionRects / measured) + " rects");
    report("cell press: one pulse frame (build + damage)", pulse,
           std::to_string(pulseFrames / measured) + " frames a press, " + std::to_string(pulseRects / measured) +
               " rects a press");
    report("cell press: the whole press (build + damage)", whole, "goal: whole press <= 0.4 ms for build + damage");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // --presses N: only the cell presses, N of them without a warm-up (for callgrind).
    if (argc == 3 && std::string(argv[1]) == "--presses") {
        RecordingDevice device;
        FixedMeasure measure;
        return cellPresses(device, measure, std::max(1, std::atoi(argv[2])), 0);
    }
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
    FixedMeasure measure;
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
    scene.reset();
    const int pressed = cellPresses(device, measure, 1200, 100);
    PlayerPrefsManager::setStore(nullptr);
    return pressed;
}
