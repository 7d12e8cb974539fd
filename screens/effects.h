// Small behaviours of the transient effects: the start countdown, text-effect chains and timed
// self-destruction.
// Their operations without callers are called by animation events of the objects they sit on.
#pragma once

#include "platform/engine/engine.h"

namespace ninesquare {

// One step of the start countdown, a chain of step objects inside the countdown panel. Each
// step only knows its successor; the step without one ends the countdown and releases the game.
class StartingCounter : public Behaviour {
public:
    StartingCounter() = default;
    StartingCounter(const StartingCounter&) = default;
    GameObject* sonrakiGameObj = nullptr;            // the next step; empty on the last one
    GameObject* gameStartingCounterPanel = nullptr;  // the countdown panel

    // Shows the next step and starts its "TMbuyuVeYokOlStartYazisi"; nothing on the last step.
    void sonrakiGameObjyiBaslat();
    // The end of a step: on the last one the game plays (menu down, clock running) and the
    // panel goes; every step then hides its own object.
    void GameObjyiKapat();
    bool needsFrames() const override { return false; }
    void afterClone(const CloneMap& map) override;
};

// One step of a text effect: shows or pulses the next step, hides its own object at the end.
class TMEffectleri : public Behaviour {
public:
    TMEffectleri() = default;
    TMEffectleri(const TMEffectleri&) = default;
    GameObject* sonrakiGameObj = nullptr;

    // Shows the next step and starts its "TMbuyuVeYokOl" (grow and vanish).
    void sonrakiGameObj_TMbuyuVeYokOl();
    // Starts "etkilendiBitti" on the next step, which is neither shown nor hidden.
    void sonrakiGameObj_EtkilendiBitti();
    // Hides this behaviour's own object.
    void GameObjyiKapat();
    bool needsFrames() const override { return false; }
    void afterClone(const CloneMap& map) override;
};

// Destroys its own object autoDestroySecondAfter seconds after it starts (0: at the next
// opportunity); a negative delay keeps the object for good.
class Destroy : public Behaviour {
public:
    explicit Destroy(float seconds = -1.0f) : autoDestroySecondAfter(seconds) {}
    Destroy(const Destroy&) = default;
    float autoDestroySecondAfter;

    void start() override;
    void AutoDestroy();
    bool needsFrames() const override { return false; }
};

}  // namespace ninesquare
