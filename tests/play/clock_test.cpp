// The game clock and its time limit, and the magnifier cool-down, driven by frames.
#include "i18n/number_format.h"
#include "play/clock.h"
#include "storage/player_prefs_manager.h"
#include "tests/play/play_fixture.h"

#include <cmath>

namespace ninesquare::testing {
namespace {

class Clock : public PlayFixture {
protected:
    Timer& timer() const { return *scene->findComponent<Timer>(); }
    TimerLight& light() const { return *scene->findComponent<TimerLight>(); }
};

TEST_F(Clock, NewGameShowsZeroThenRunsOneSecondAhead) {
    start();  // a fresh install: the selection opens, nothing runs yet
    ASSERT_TRUE(shown("zorlukSecPanel"));
    EXPECT_EQ(text("timerText").text(), "00:00");
    EXPECT_FALSE(timer().needsFrames()) << "nothing to count under the selection";
    press("puzzle:1");  // the first game: the settings come first
    ASSERT_TRUE(shown("ayarlarPanel"));
    EXPECT_EQ(text("timerText").text(), "00:00");
    EXPECT_FLOAT_EQ(g->timeCounter, 0.0f);
    press("ayarlarPanel.Close");
    ASSERT_TRUE(g->isGamePlaying);
    EXPECT_EQ(text("timerText").text(), "00:01");
    frames(58);
    EXPECT_EQ(text("timerText").text(), "00:01");
    frames(2);
    EXPECT_EQ(text("timerText").text(), "00:02");
    EXPECT_EQ(timer().time, 3600.0f);
}

TEST_F(Clock, ReplayResetsTheClockOnItsNextFrame) {
    startGame();
    frames(600);
    EXPECT_EQ(text("timerText").text(), "00:11");
    press("oyunTekrarButton");
    ASSERT_TRUE(shown("ayniOyunPanel"));
    ASSERT_TRUE(scene->press(object("ayniOyunPanel.ayniOyunTekrar")));
    EXPECT_EQ(text("timerText").text(), "00:00") << "at once";
    // The second game of the session opens with a between-games advert; the clock waits under
    // it and starts when it closes.
    frames(1);
    EXPECT_TRUE(closeAdvert());
    EXPECT_EQ(g->timeCounter, 0.0f);
    frames(1);
    EXPECT_NEAR(g->timeCounter, 1.0f / 60.0f, 1e-6);
    EXPECT_EQ(text("timerText").text(), "00:01");
}

TEST_F(Clock, PanelsPauseBothClocks) {
    startGame();
    frames(120);
    const double t = g->timeCounter;
    const float cool = g->timerLight;
    EXPECT_GT(cool, 0.0f);
    press("ayarlarButton");
    const double atPause = g->timeCounter;
    EXPECT_NEAR(atPause, t, 1.0f / 60.0f + 1e-4);
    const std::string label = text("timerText").text();
    frames(600);
    EXPECT_EQ(g->timeCounter, atPause);
    EXPECT_EQ(text("timerText").text(), label);
    EXPECT_FALSE(timer().needsFrames());
    EXPECT_FALSE(light().needsFrames());
    press("ayarlarPanel.Close");
    frames(60);
    EXPECT_GT(g->timeCounter, atPause + 0.9f);
    press("menuButton");
    const double underMenu = g->timeCounter;
    frames(300);
    EXPECT_EQ(g->timeCounter, underMenu);
}

TEST_F(Clock, LimitEndsTheGameAt3599SecondsWithTheFullDeduction) {
    startGame(2, 1);
    const std::vector<Cell> empties = where([](const ButtonRakam& r) { return r.buttonDeger == 0; });
    for (int i = 0; i < 10; ++i) {
        pressCell(empties[static_cast<std::size_t>(i)]);
        pressPad(rec(empties[static_cast<std::size_t>(i)]).buttonIlkDeger);
    }
    // The whole hour, frame by frame.
    while (g->isGamePlaying && g->timeCounter < 3598.9f) frames(1);
    ASSERT_TRUE(g->isGamePlaying);
    EXPECT_EQ(text("timerText").text(), "59:59");
    while (g->isGamePlaying) {
        const double before = g->timeCounter;
        frames(1);
        if (!g->isGamePlaying) {
            EXPECT_GE(before, 3599.0f) << "the limit is 3599 s of play";
            EXPECT_LT(before, 3599.0f + 1.0f / 60.0f + 1e-3f);
        } else {
            EXPECT_LT(before, 3599.0f);
        }
    }
    EXPECT_EQ(g->timeCounter, 3600.0f);
    EXPECT_TRUE(shown("panelOyunBittiPuanli"));
    EXPECT_EQ(text("puanPanelMetinText").text(), "Time Over\nPlayed Time : 60:00");
    EXPECT_EQ(text("oyunSuresiPuaniText").text(), "Played Time (60:00)");
    EXPECT_EQ(text("oyunSuresiPuaniDeger").text(), "- 3600");
    // Medium: 10 of the open cells right.
    const int open = 81 - static_cast<int>(where([](const ButtonRakam& r) { return r.buttonGorunuyormuEnBastan; }).size());
    const int p = 10 * 100 / open;
    EXPECT_EQ(g->kazanilanPuan, 5000 * p / 100 + 1000 + 2 * p * 1250 / 100 - 3600);
    EXPECT_EQ(text("tebriklerText").text(), "You got negative point. Bravo!");
    EXPECT_FALSE(g->isGameStarting);
    frames(120);
    EXPECT_EQ(g->timeCounter, 3600.0f) << "the clock stays stopped";
}

TEST_F(Clock, TheLabelKeepsToThePlayTimeToTheFrameAllHourLong) {
    startGame();
    // 60 frames a second: the label turns at every whole second of play, at 34 minutes as at
    // the start, and the limit comes on the frame after 3599 s.
    long long frame = std::llround(g->timeCounter * 60.0);  // the frames the start ran already
    const auto runTo = [&](long long target) {
        for (; frame < target && g->isGamePlaying; ++frame) frames(1);
    };
    for (const int second : {1, 59, 60, 2040, 2041, 3000, 3598}) {
        runTo(60LL * second - 1);
        EXPECT_EQ(text("timerText").text(), formatMinutesSeconds(static_cast<float>(second))) << second;
        runTo(60LL * second);
        EXPECT_EQ(text("timerText").text(), formatMinutesSeconds(static_cast<float>(second + 1))) << second;
        EXPECT_NEAR(g->timeCounter, second, 1e-3);
    }
    runTo(60LL * 3599);
    EXPECT_TRUE(g->isGamePlaying);
    EXPECT_EQ(text("timerText").text(), "60:00");
    runTo(60LL * 3599 + 1);
    EXPECT_FALSE(g->isGamePlaying) << "time over on the frame after 3599 s of play";
    EXPECT_TRUE(shown("panelOyunBittiPuanli"));
}

TEST_F(Clock, ASecondOfPlayIsSavedAsOneSecond) {
    startGame();
    const std::vector<Cell> empties = where([](const ButtonRakam& r) { return r.buttonDeger == 0; });
    while (std::llround(g->timeCounter * 60.0) < 60) frames(1);
    ASSERT_TRUE(scene->press(object(cellName(empties[0]))));
    ASSERT_TRUE(scene->press(object("pad:" + std::to_string(rec(empties[0]).buttonIlkDeger))));
    EXPECT_EQ(PlayerPrefsManager::GetSonOyunZamani(), 1.0f) << "sixty frames are one second, not 0.9999997";
}

TEST_F(Clock, ALongStallCountsAsOneShortFrameStep) {
    startGame();
    const double before = g->timeCounter;
    const float coolBefore = g->timerLight;
    scene->frame(3600.0f);  // the machine slept for an hour with the game open
    EXPECT_NEAR(g->timeCounter - before, Scene::kMaxFrameStep, 1e-6);
    EXPECT_NEAR(coolBefore - g->timerLight, Scene::kMaxFrameStep, 1e-5);
    EXPECT_TRUE(g->isGamePlaying);
}

TEST_F(Clock, MagnifierCoolDownCountsTwentySecondsOfPlay) {
    startGame();
    ASSERT_GT(g->timerLight, 19.0f) << "locked for the first 20 s after the app starts";
    const Text& label = text("yardimButton.coolDown");
    EXPECT_EQ(label.text(), "20");
    frames(60);
    EXPECT_EQ(label.text(), "19");
    // Half-way the lamp stands at 1 - (t + 1) / 20 of its size.
    EXPECT_NEAR(object("yardimButton.lamp").localScale().x, 1.0f - (g->timerLight + 1.0f) / 20.0f, 1e-4);
    EXPECT_NEAR(g->timerLight, light().timeCounter, 1e-6);
    press("ayarlarButton");
    const float paused = g->timerLight;
    frames(600);
    EXPECT_EQ(g->timerLight, paused);
    press("ayarlarPanel.Close");
    while (g->timerLight != 0.0f) frames(1);
    EXPECT_EQ(label.text(), "");
    EXPECT_EQ(light().timeCounter, 20.0f);
    // The lamp's own scale (x and y) grows; its picture inside keeps its size.
    EXPECT_NEAR(object("yardimButton.lamp").localScale().x, 0.95f, 0.01f);
    EXPECT_NEAR(object("yardimButton.lamp").localScale().y, 0.95f, 0.01f);
    EXPECT_EQ(image("yardimButton.lamp").imageScale(), 1.0f);
    EXPECT_FALSE(light().needsFrames()) << "idle: no frames wanted";

    // A new countdown starts when something writes 20 into the controller.
    g->timerLight = 20.0f;
    frames(29);
    EXPECT_NEAR(g->timerLight, 19.52f, 0.01f);
    EXPECT_EQ(label.text(), "20");
}

TEST_F(Clock, CountdownEndingExactlyOnZeroStillRunsFullLengthNextTime) {
    startGame();
    // The own counter stopped exactly at 0 (the controller then reads 0 and the reset step is
    // skipped): the idle behaviour restores it.
    light().timeCounter = 0.0f;
    g->timerLight = 0.0f;
    frames(1);
    EXPECT_EQ(light().timeCounter, 20.0f);
    g->timerLight = 20.0f;
    frames(1);
    EXPECT_GT(g->timerLight, 19.9f);
}

}  // namespace
}  // namespace ninesquare::testing
