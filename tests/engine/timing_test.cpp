// Delayed calls and routines: when they run relative to the frame, their order, cancellation.
#include "tests/engine/probe.h"

#include "platform/headless/fixed_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ninesquare {
namespace {

using test::Journal;
using test::Probe;

// Builds a callback that journals "what@frame", reading the frame count when it runs rather than
// when it is made. The journal and the scene are held by reference and must outlive the callback;
// the text is copied.
std::function<void()> note(Journal& j, Scene& s, const std::string& what) {
    return [&j, &s, what] { j.push_back(what + "@" + std::to_string(s.frameCount())); };
}

TEST(Delayed, RunsInTheFrameItFallsDueEarliestFirst) {
    Journal j;
    Scene scene;
    FixedStepClock clock(scene);
    scene.invoke(0.5f, note(j, scene, "half"));
    scene.invoke(0.1f, note(j, scene, "tenth"));
    scene.invoke(0.0f, note(j, scene, "now"));
    scene.invoke(0.1f, note(j, scene, "tenth-second"));  // same time: in the order scheduled
    scene.invoke(-5.0f, note(j, scene, "negative"));     // as 0
    CallId cancelled = scene.invoke(0.2f, note(j, scene, "cancelled"));
    scene.cancelInvoke(cancelled);
    clock.advance(1.0);
    // At 60 frames a second 0.1 s falls due in the sixth frame, numbered 5, and 0.5 s in the
    // thirtieth, numbered 29, because the count goes up only after the calls have run. "negative"
    // counts as 0 and so follows "now", which was scheduled before it.
    EXPECT_EQ(j, (Journal{"now@0", "negative@0", "tenth@5", "tenth-second@5", "half@29"}));
    // Neither finished nor cancelled calls keep the scene asking for frames.
    EXPECT_FALSE(scene.needsFrames());
}

TEST(Delayed, RunsAfterUpdatesAndAnimationsAndCallsScheduledThenWait) {
    Journal j;
    Scene scene;
    auto* p = scene.createObject("o")->addComponent<Probe>(&j, "p");
    p->onUpdate = [&](Probe&) {
        // Scheduled before this frame's delayed calls run, so it is still called in frame 0, but
        // behind "outer", which was queued earlier.
        if (scene.frameCount() == 0) scene.invoke(0.0f, note(j, scene, "from-update"));
    };
    scene.invoke(0.0f, [&] {
        j.push_back("outer@" + std::to_string(scene.frameCount()));
        scene.invoke(0.0f, note(j, scene, "inner"));  // scheduled during the step: a later frame
    });
    scene.frame(0.1f);
    scene.frame(0.1f);
    EXPECT_EQ(j, (Journal{"awake p", "start p", "update p", "outer@0", "from-update@0", "update p", "inner@1"}));
}

TEST(Delayed, DroppedWhenItsOwnerIsDestroyed) {
    Journal j;
    Scene scene;
    GameObject* o = scene.createObject("effect");
    auto* p = o->addComponent<Probe>(&j, "p");
    FixedStepClock clock(scene);
    clock.advanceFrames(1);
    // Passing p as the owner ties the call to that behaviour's life. The equal call below has no
    // owner and proves that the due time was reached.
    scene.invoke(1.0f, note(j, scene, "owned"), p);
    scene.invoke(1.0f, note(j, scene, "free"));
    scene.destroy(o);
    clock.advance(2.0);
    // One frame had passed before scheduling, so the sixtieth frame after that is the one numbered
    // 60.
    EXPECT_EQ(j.back(), "free@60");
    EXPECT_EQ(std::count(j.begin(), j.end(), "owned@60"), 0);
}

TEST(Delayed, AutoDestroyAfterADelay) {
    // A timed-destruction behaviour: schedules the removal of its own object from start().
    struct AutoDestroy : Behaviour {
        float after = 0.0f;
        void start() override {
            // Naming itself as owner makes the call lapse if the object goes first, so the
            // callback does not run with a dangling this.
            if (after >= 0.0f) scene().invoke(after, [this] { scene().destroy(&gameObject()); }, this);
        }
        bool needsFrames() const override { return false; }
    };
    struct Case {
        float after;
        std::int64_t framesUntilGone;  // -1: stays
    };
    for (Case c : {Case{0.0f, 1}, Case{0.5f, 30}, Case{-1.0f, -1}}) {
        Scene scene;
        GameObject* o = scene.createObject("celebration");
        // Set after addComponent() but still in time, because start() waits for the first frame.
        o->addComponent<AutoDestroy>()->after = c.after;
        FixedStepClock clock(scene);
        while (scene.find("celebration") != nullptr && clock.frames() < 200) clock.advanceFrames(1);
        // A delay of 0 removes the object in the first frame, 0.5 s in the thirtieth. An object
        // that stays runs the loop to its cap of 200 frames and counts as -1.
        EXPECT_EQ(scene.find("celebration") == nullptr ? clock.frames() : -1, c.framesUntilGone) << c.after;
    }
}

TEST(Routine, FirstStepAtOnceThenOnceAtTheEndOfEachFrame) {
    Journal j;
    Scene scene;
    auto* p = scene.createObject("o")->addComponent<Probe>(&j, "p");
    scene.frame(0.1f);
    // Drops the probe's awake, start and first update, leaving only what follows the routine's
    // start.
    j.clear();
    int steps = 0;
    CallId id = scene.startRoutine([&] {
        j.push_back("step" + std::to_string(++steps) + "@" + std::to_string(scene.frameCount()));
        return steps < 3;
    });
    EXPECT_EQ(j, (Journal{"step1@1"}));
    EXPECT_TRUE(scene.routineRunning(id));
    scene.frame(0.1f);
    scene.frame(0.1f);
    scene.frame(0.1f);
    // step1 ran inside startRoutine(), between frames, when the count was already 1. The next
    // frame is numbered 1 too and resumes the routine after its update. step3 returns false, so
    // the last frame adds only an update.
    EXPECT_EQ(j, (Journal{"step1@1", "update p", "step2@1", "update p", "step3@2", "update p"}));
    EXPECT_FALSE(scene.routineRunning(id));
    (void)p;
}

TEST(Routine, StepFormStopAndOwner) {
    Journal j;
    Scene scene;
    // Two steps: the second after the end of the frame, as the share routine does.
    scene.startRoutine(std::vector<std::function<void()>>{note(j, scene, "first"), note(j, scene, "second")});
    CallId stopped = scene.startRoutine([&] {
        j.push_back("stopped-step");
        return true;
    });
    // The first step has already run inside startRoutine(), so stopping prevents only the later
    // ones, although the step returned true.
    scene.stopRoutine(stopped);
    GameObject* o = scene.createObject("o");
    auto* owner = o->addComponent<Probe>(&j, "owner");
    scene.startRoutine([&] {
        j.push_back("owned");
        return true;
    }, owner);
    scene.destroy(o);
    scene.frame(0.1f);  // the owned routine still resumes this frame; its owner goes at the end
    scene.frame(0.1f);
    scene.frame(0.1f);
    // The probe's own steps are absent: its object was destroyed before the first frame, so it was
    // neither awakened nor told of its destruction.
    EXPECT_EQ(j, (Journal{"first@0", "stopped-step", "owned", "second@0", "owned"}));
    EXPECT_FALSE(scene.needsFrames());
}

TEST(Routine, StartedInsideARoutineWaitsForTheNextFrame) {
    Journal j;
    Scene scene;
    scene.startRoutine([&] {
        // The frame count alone cannot tell the first two steps apart, since both run while it is
        // 0: one at once, one at the end of the frame. The empty journal marks the first.
        if (scene.frameCount() == 0 && j.empty()) {
            j.push_back("outer");
            return true;
        }
        // The inner routine takes its first step right here, still in frame 0. Its second waits
        // for frame 1 instead of joining the pass that started it.
        scene.startRoutine([&] {
            j.push_back("inner@" + std::to_string(scene.frameCount()));
            return scene.frameCount() < 1;
        });
        return false;
    });
    scene.frame(0.1f);
    scene.frame(0.1f);
    scene.frame(0.1f);
    EXPECT_EQ(j, (Journal{"outer", "inner@0", "inner@1"}));
}

TEST(FixedStepClock, FramesForSecondsRoundsToWholeFrames) {
    struct Case {
        double seconds;
        std::int64_t frames;
    };
    for (Case c : {Case{0.5, 30}, Case{1.0, 60}, Case{0.01, 1}, Case{0.008, 0}, Case{0.0, 0}, Case{-2.0, 0},
                   Case{std::nan(""), 0}, Case{2.5, 150}}) {
        // At 60 frames a second 0.01 s is 0.6 of a frame and rounds to 1, while 0.008 s is 0.48
        // and rounds to 0. Negative and NaN lengths give no frames.
        EXPECT_EQ(FixedStepClock::framesFor(c.seconds), c.frames) << c.seconds;
    }
    Scene scene;
    FixedStepClock clock(scene);
    clock.advance(0.5);
    EXPECT_EQ(scene.frameCount(), 30u);
    EXPECT_NEAR(scene.time(), 0.5, 1e-6);
}

}  // namespace
}  // namespace ninesquare
