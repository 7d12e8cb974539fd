// The session's loop timing on a fake clock, as a front end drives it: sleep as told, wake,
// run the frame that is due. An open game wakes once a second for its clock and still counts
// the real time; animations get every frame; a still screen sleeps until input.
#include "platform/headless/recording_device.h"
#include "platform/memory_store.h"
#include "platform/session/game_session.h"
#include "play/game_oyna.h"
#include "scene/scene_builder.h"
#include "storage/player_prefs_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace ninesquare::testing {
namespace {

class SessionTiming : public ::testing::Test {
protected:
    SessionTiming() {
        PlayerPrefsManager::setStore(&store);
        store.setInt("nasil_oynanir_gosterildimi", 1);
        store.setInt("son_oynanan_oyun", 1);
        session = std::make_unique<GameSession>(Services{&device, &audio}, store, buildScene);
        session->start();
    }
    ~SessionTiming() override {
        session.reset();
        PlayerPrefsManager::setStore(nullptr);
    }

    // Runs the loop for `seconds` of fake time; returns the times it woke to run frames (a
    // long wake runs a few short scene steps). Input never comes, so a sleep of "forever" ends
    // the run.
    int run(double seconds) {
        const double end = now + seconds;
        int frames = 0;
        while (now < end) {
            const double sleep = session->sleepFor(now);
            if (sleep == GameSession::kForever) {
                now = end;
                break;
            }
            // The front end sleeps in whole milliseconds, rounded up.
            now = std::min(end, now + std::ceil(sleep * 1000.0) / 1000.0);
            if (session->frameIfDue(now)) ++frames;
        }
        return frames;
    }
    void pressName(const std::string& name) {
        GameObject* o = session->scene().find(name);
        ASSERT_NE(o, nullptr) << name;
        ASSERT_EQ(pressLikeAClick(session->scene(), *o), PressOutcome::Clicked) << name;
        store.commit();
    }

    MemoryStore store;
    RecordingDevice device{"en", {2024, 1, 1}};
    RecordingAudio audio;
    std::unique_ptr<GameSession> session;
    double now = 100.0;
};

TEST_F(SessionTiming, AnOpenGameWakesOnceASecondAndKeepsTheRealTime) {
    run(1.0);
    pressName("puzzle:1");
    GameOyna* g = GameOyna::helper;
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->isGamePlaying);

    // The magnifier's cool-down: its seconds and its growing lamp wake the loop a few times a
    // second, not at every frame, and the countdown still follows the real time.
    const int coolDown = run(10.0);
    EXPECT_GE(coolDown, 10 * 5);
    EXPECT_LE(coolDown, 10 * 12);
    EXPECT_NEAR(g->timerLight, 20.0f - 10.0f, 0.6f);

    run(15.0);  // the cool-down ends
    const float before = g->timeCounter;
    const int idle = run(60.0);
    EXPECT_LE(idle, 2 * 60) << "at most two wake-ups a second";
    EXPECT_GE(idle, 59) << "the clock's label changes every second";
    EXPECT_NEAR(g->timeCounter - before, 60.0f, 0.1f) << "the clock counts the time that passed";
}

TEST_F(SessionTiming, AStillScreenSleepsUntilInput) {
    run(5.0);  // start-up settles on the puzzle selection
    EXPECT_EQ(session->sleepFor(now), GameSession::kForever);
    EXPECT_EQ(run(30.0), 0);
    const std::uint64_t frames = session->framesRun();
    session->catchUp(now + 10.0);
    EXPECT_EQ(session->framesRun(), frames) << "time stands still: input has nothing to catch up";
}

TEST_F(SessionTiming, TheBackKeyGetsItsFrameAtOnce) {
    run(5.0);
    session->key(AppKey{AppKey::Kind::Back, 0});
    EXPECT_LE(session->sleepFor(now), GameSession::kStep);
    EXPECT_GE(run(1.0), 1);
}

// A press that wakes the loop halfway through its sleep towards the clock's next second: the
// pulse it starts plays over the following frames; without catching up, the first frame's long
// step would swallow the pulse whole and the player would never see it.
TEST_F(SessionTiming, InputMidSleepStartsItsAnimationFromTheBeginning) {
    run(1.0);
    pressName("puzzle:1");
    run(25.0);  // past the magnifier's cool-down: the loop wakes once a second
    GameOyna* g = GameOyna::helper;
    ASSERT_NE(g, nullptr);
    const double sleep = session->sleepFor(now);
    ASSERT_GT(sleep, 0.5) << "the loop sleeps towards the clock's next second";
    now += 0.5;  // the press arrives halfway
    const std::uint64_t framesBefore = session->framesRun();
    session->catchUp(now);
    EXPECT_GT(session->framesRun(), framesBefore) << "the scene's time is brought up to the press";
    const float clockBefore = g->timeCounter;
    const std::uint64_t caughtUp = session->framesRun();
    session->catchUp(now + 0.001);
    EXPECT_EQ(session->framesRun(), caughtUp) << "nothing more within a frame of the last one";
    GameObject* cell = session->scene().find("cell:5,5");
    ASSERT_NE(cell, nullptr);
    pressName("cell:5,5");
    run(0.1);  // the pulse peaks at 0.1 s
    EXPECT_GT(cell->localScale().x, 1.05f) << "the pulse is on screen";
    run(0.4);
    EXPECT_FLOAT_EQ(cell->localScale().x, 1.0f) << "and over";
    session->catchUp(now);
    EXPECT_NEAR(g->timeCounter - clockBefore, 0.5f, 0.01f) << "the clock still counts the real time";
}

// A front end that can tell that the coming frames would draw nothing new lets the loop sleep
// through them: the frame after runs with all that time as its dt. Input, a frame or a script
// ends that at once, and nothing is asked while only the clock wakes the loop.
TEST_F(SessionTiming, FramesThatWouldDrawNothingNewAreSleptThrough) {
    run(1.0);
    pressName("puzzle:1");
    run(25.0);
    int asked = 0, answer = 3;
    session->setStillFrames([&](const Scene&, const std::vector<const Animator*>& playing, float step, int most) {
        ++asked;
        EXPECT_EQ(playing.size(), 1u) << "the pressed cell's pulse";
        EXPECT_EQ(step, GameSession::kStep);
        EXPECT_GE(most, 1);
        EXPECT_LE(most, 60);
        return std::min(answer, most);
    });
    session->markDrawn();
    EXPECT_EQ(asked, 0) << "no animation plays";

    GameObject* cell = session->scene().find("cell:5,5");
    ASSERT_NE(cell, nullptr);
    now += session->sleepFor(now) + 0.001;  // the clock's next second
    ASSERT_TRUE(session->frameIfDue(now));
    now += 0.1;  // the press comes early in the second, so the clock waits long after it
    session->catchUp(now);
    pressName("cell:5,5");
    now += GameSession::kStep;
    ASSERT_TRUE(session->frameIfDue(now));
    const Animator* pulse = cell->getComponent<Animator>();
    ASSERT_TRUE(pulse != nullptr && pulse->playing());
    const float clipTime = pulse->clipTime();
    session->markDrawn();
    EXPECT_EQ(asked, 1);
    const double sleep = session->sleepFor(now);
    EXPECT_NEAR(sleep, 4 * GameSession::kStep, 1e-6) << "three frames slept through";
    EXPECT_FALSE(session->frameIfDue(now + 3 * GameSession::kStep));
    now += sleep;
    ASSERT_TRUE(session->frameIfDue(now));
    EXPECT_NEAR(pulse->clipTime() - clipTime, 4 * GameSession::kStep, 1e-4) << "the frame after moves on by all of it";

    // Without a new markDrawn, the next frame is the display's next one again.
    EXPECT_NEAR(session->sleepFor(now), GameSession::kStep, 1e-6);
    session->markDrawn();
    EXPECT_NEAR(session->sleepFor(now), 4 * GameSession::kStep, 1e-6);
    session->pointerMove({5.0f, 5.0f});
    EXPECT_LE(session->sleepFor(now), GameSession::kStep) << "input ends the look ahead";

    // Still up to the clock's next second: the loop sleeps until then, and the frame that comes
    // for the clock moves the pulse on.
    answer = 1000;
    session->markDrawn();
    std::vector<const Animator*> playing;
    const double others = session->scene().secondsUntilNextFrame(playing);
    ASSERT_GT(others, 0.5);
    EXPECT_NEAR(session->sleepFor(now), others, 1e-6);

    answer = 0;
    session->markDrawn();
    EXPECT_LE(session->sleepFor(now), GameSession::kStep);

    // A script's frames are counted: nothing is slept through while one runs.
    answer = 3;
    ScriptHost host;
    std::ostringstream out, err;
    host.out = &out;
    host.err = &err;
    session->setScript(parseScript("wait 1\n"), "still", std::move(host));
    const int before = asked;
    session->markDrawn();
    EXPECT_EQ(asked, before);
    EXPECT_LE(session->sleepFor(now), GameSession::kStep);
}

}  // namespace
}  // namespace ninesquare::testing
