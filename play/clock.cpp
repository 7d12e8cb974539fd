// The game clock, its time limit, and the magnifier cool-down.
#include "play/clock.h"

#include "ads/house_ad_network.h"
#include "board/constant_values.h"
#include "i18n/number_format.h"
#include "play/game_oyna.h"

#include <cmath>
#include <string>

namespace ninesquare {

namespace {

void show(Text* label, std::string text) {
    if (label != nullptr) label->setText(std::move(text));
}

}  // namespace

void attachClockBehaviours(const ClockObjects& objects) {
    if (objects.timer != nullptr) {
        auto* timer = objects.timer->addComponent<Timer>();
        timer->timeText = objects.timeText;
    }
    if (objects.timerLight != nullptr) {
        auto* light = objects.timerLight->addComponent<TimerLight>();
        light->timeText = objects.coolDownText;
        light->lambaImage = objects.lambaImage;
    }
}

// ---- Timer -----------------------------------------------------------------------------------

void Timer::start() { time = ConstantValues::timerMax; }

bool Timer::needsFrames() const {
    const GameOyna* g = GameOyna::helper;
    return g != nullptr && (g->isGamePlaying || g->timerSifirlandi);
}

void Timer::update(float dt) {
    GameOyna* g = GameOyna::helper;
    if (g == nullptr) return;
    if (g->timerSifirlandi) {
        g->timerSifirlandi = false;
        g->timeCounter = 0.0;
    }
    if (!g->isGamePlaying) return;
    // The game waits while a full-screen advert covers it, as an app in the background does.
    if (const HouseAdNetwork* ads = HouseAdNetwork::current(); ads != nullptr && ads->pausesGame()) return;
    if (g->timeCounter < static_cast<double>(time) - 1.0) {
        g->timeCounter += static_cast<double>(dt);
        DisplayTime(static_cast<float>(g->timeCounter));
    } else {
        g->timeCounter = 0.0;
        g->isGamePlaying = false;
        UstSiniraUlasincaYapilacak();
    }
}

void Timer::DisplayTime(float timeToDisplay) {
    // The label runs one second ahead: the first second of play already reads 00:01.
    show(timeText, formatMinutesSeconds(timeToDisplay + 1.0f));
}

void Timer::UstSiniraUlasincaYapilacak() {
    if (GameOyna::helper != nullptr) GameOyna::helper->SureDoldu();
}

void GameOyna::SureDoldu() { sudokuBasarisiz(TimeOver_Str); }

// ---- TimerLight ------------------------------------------------------------------------------

namespace {

// The lamp's x and y scale: the object's own scale, so the scene sees it as it lays out and
// draws the lamp (a scale at or below zero draws nothing).
void setLampScale(Image* lamp, float s) {
    if (lamp != nullptr) lamp->gameObject().setLocalScale(Vec2{s, s});
}

}  // namespace

void TimerLight::start() {
    setLampScale(lambaImage, 0.0f);
    show(timeText, "");
    timeCounter = ConstantValues::timerLight;
}

bool TimerLight::needsFrames() const {
    const GameOyna* g = GameOyna::helper;
    return g != nullptr && g->isGamePlaying && g->timerLight != 0.0f;
}

void TimerLight::update(float dt) {
    GameOyna* g = GameOyna::helper;
    if (g == nullptr) return;
    if (!g->isGamePlaying || g->timerLight == 0.0f) {
        // Idle. A countdown that landed exactly on 0 never reached its reset step: put the own
        // counter back so the next countdown runs its full length.
        if (g->timerLight == 0.0f && timeCounter != ConstantValues::timerLight) {
            timeCounter = ConstantValues::timerLight;
            show(timeText, "");
        }
        return;
    }
    if (timeCounter > 0.0) {
        timeCounter -= static_cast<double>(dt);
        g->timerLight = static_cast<float>(timeCounter);
        DisplayTime(static_cast<float>(timeCounter));
    } else {
        g->timerLight = 0.0f;
        timeCounter = ConstantValues::timerLight;
        show(timeText, "");
    }
}

void TimerLight::DisplayTime(float timeToDisplay) {
    // Whole seconds left, rounded, with nothing shown for zero.
    const long whole = std::lround(timeCounter);
    show(timeText, whole == 0 ? std::string() : std::to_string(whole));
    setLampScale(lambaImage, 1.0f - (timeToDisplay + 1.0f) / ConstantValues::timerLight);
}

}  // namespace ninesquare
