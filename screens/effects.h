// Small behaviours of the transient effects: text-effect chains and timed self-destruction.
// Their operations without callers are called by animation events of the objects they sit on.
#pragma once

#include "platform/engine/engine.h"

namespace ninesquare {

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
