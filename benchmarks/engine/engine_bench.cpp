// Engine costs on a scene shaped like the game's: tag scans over 81 cells, a frame, a hit-test.
#include "platform/engine/engine.h"

#include <benchmark/benchmark.h>

#include <string>

namespace ninesquare {
namespace {

// 81 cells (each with 10 note slots and a label), 9 pad buttons, 12 hidden panels of 40 objects,
// 20 behaviours that need no frames: about 1,500 objects.
struct GameLikeScene {
    // A member, so each benchmark builds its own scene before its timed loop and none sees changes
    // made by another.
    Scene scene;
    GameLikeScene() {
        GameObject* board = scene.createObject("board");
        board->setRect({40, 400, 1000, 1000});
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                GameObject* cell = scene.createObject("cell", board);
                cell->setTag("ButtonRakam");
                // A step of 111 with a size of 108 leaves gaps of 3, and the last cell ends at 8 *
                // 111 + 108 = 996, inside the board's 1000.
                cell->setRect({x * 111.0f, y * 111.0f, 108, 108});
                cell->addComponent<Image>();
                cell->addComponent<Button>();
                cell->addComponent<Animator>();
                scene.createObject("label", cell)->addComponent<Text>();
                GameObject* notes = scene.createObject("notes", cell);
                // Each cell brings 13 objects: itself, the label, the notes parent and 10 notes.
                // 81 cells make 1053 of the total.
                for (int k = 0; k < 10; ++k) scene.createObject("note", notes)->addComponent<Text>();
            }
        for (int d = 0; d < 9; ++d) {
            GameObject* pad = scene.createObject("pad", nullptr);
            pad->setTag("ButtonAltRakam");
            pad->setRect({40 + d * 111.0f, 1500, 108, 150});
            pad->addComponent<Button>();
        }
        for (int p = 0; p < 12; ++p) {
            GameObject* panel = scene.createObject("panel");
            panel->setActive(false);
            panel->setBlocksInput(true);
            for (int k = 0; k < 40; ++k) scene.createObject("item", panel)->setTag("OyunSecButtons");
        }
        struct Idle : Behaviour {
            bool needsFrames() const override { return false; }
        };
        for (int b = 0; b < 20; ++b) scene.createObject("behaviour")->addComponent<Idle>();
        // A frame of zero length, so whatever the scene does on its first frame is not charged to
        // the timed loops.
        scene.frame(0.0f);
    }
};

void BM_FindWithTag81Cells(benchmark::State& state) {
    GameLikeScene g;
    std::size_t found = 0;
    for (auto _ : state) {
        auto cells = g.scene.findWithTag("ButtonRakam");
        found = cells.size();
        benchmark::DoNotOptimize(cells.data());
    }
    // 81 cells carry this tag, so another figure in the output means the scan or the scene has
    // changed.
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_FindWithTag81Cells);

// The 12 inactive panels hold 40 tagged items each, so 480 objects carry the tag beneath hidden
// parents.
void BM_FindWithTagUnderHiddenPanels(benchmark::State& state) {
    GameLikeScene g;
    for (auto _ : state) benchmark::DoNotOptimize(g.scene.findWithTag("OyunSecButtons").size());
}
BENCHMARK(BM_FindWithTagUnderHiddenPanels);

void BM_IdleFrame(benchmark::State& state) {
    GameLikeScene g;
    for (auto _ : state) g.scene.frame(1.0f / 60.0f);
    // Reported beside the time to show whether the scene still asks for frames after the loop.
    state.counters["needsFrames"] = g.scene.needsFrames() ? 1 : 0;
}
BENCHMARK(BM_IdleFrame);

void BM_NeedsFrames(benchmark::State& state) {
    GameLikeScene g;
    for (auto _ : state) benchmark::DoNotOptimize(g.scene.needsFrames());
}
BENCHMARK(BM_NeedsFrames);

void BM_HitTestCell(benchmark::State& state) {
    GameLikeScene g;
    // Measured from the board's corner at (40, 400) the point is (460, 500), which lies in column
    // 4, row 4, as that cell spans 444 to 552 both ways.
    for (auto _ : state) benchmark::DoNotOptimize(g.scene.hitTest(500, 900));
}
BENCHMARK(BM_HitTestCell);

void BM_PulseAllCells(benchmark::State& state) {
    GameLikeScene g;
    AnimationClip pulse;
    pulse.name = "etkilendi";
    // Scale rises from 1 to 1.1 in 0.1 s and returns to 1 in the next 0.1 s, so a pulse ends where
    // it began and can be repeated.
    pulse.tween(TweenProperty::Scale, 0, 0.1f, 1, 1.1f).tween(TweenProperty::Scale, 0.1f, 0.1f, 1.1f, 1);
    for (GameObject* c : g.scene.findWithTag("ButtonRakam")) c->getComponent<Animator>()->addClip(pulse);
    for (auto _ : state) {
        // The trigger must match the clip name set above. The tag scan is inside the timed loop,
        // so its cost is part of the figure.
        for (GameObject* c : g.scene.findWithTag("ButtonRakam")) c->getComponent<Animator>()->setTrigger("etkilendi");
        // 12 frames of 1/60 s make 0.2 s, the length of the whole pulse, so each iteration plays
        // it through.
        for (int f = 0; f < 12; ++f) g.scene.frame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_PulseAllCells);

}  // namespace
}  // namespace ninesquare

// Defines main, so it has to stand outside the namespaces.
BENCHMARK_MAIN();
