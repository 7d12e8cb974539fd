// The game clock and the magnifier cool-down: two per-frame behaviours that keep their values in
// the controller (GameOyna::helper), plus the minutes-and-seconds text every screen shows.
#pragma once

#include "platform/engine/engine.h"

namespace ninesquare {

// The game clock. Counts the controller's timeCounter while a game is played, shows it one
// second ahead ("00:01" during the first second) and ends the game as timed out once the
// counter has reached timerMax - 1 seconds. It asks for frames only while a game is played (or
// a reset is pending), so a paused board lets the loop sleep.
class Timer : public Behaviour {
public:
    float time = 0.0f;             // the limit; timerMax from the start step on
    Text* timeText = nullptr;  // the clock label (the controller's timerText)

    void start() override;
    void update(float dt) override;
    bool needsFrames() const override;

    void DisplayTime(float timeToDisplay);
    void UstSiniraUlasincaYapilacak();
};

// The magnifier cool-down. Runs while the controller's timerLight is not 0 and a game is
// played: counts down its own timeCounter, copies it into the controller, shows the whole
// seconds left and grows the lamp image towards 0.95 of its size.
class TimerLight : public Behaviour {
public:
    double timeCounter = 0.0;
    Text* timeText = nullptr;     // the countdown label
    Image* lambaImage = nullptr;  // the lamp picture whose scale shows the progress

    void start() override;
    void update(float dt) override;
    bool needsFrames() const override;

    void DisplayTime(float timeToDisplay);
};

}  // namespace ninesquare
