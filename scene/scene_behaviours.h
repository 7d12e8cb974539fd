// Small behaviours that are scene content: an animation that plays when its object starts, and
// the timed self-removal of run-time copies (the celebration effect).
#pragma once

#include "platform/engine/engine.h"

#include <string>

namespace ninesquare {

// Fires `trigger` on the Animator of its object when the object starts (a copy of a template
// starts when it is made, so its animation plays at once).
class PlayOnStart : public Behaviour {
public:
    explicit PlayOnStart(std::string trigger = {}) : trigger_(std::move(trigger)) {}
    PlayOnStart(const PlayOnStart&) = default;
    void start() override;
    bool needsFrames() const override { return false; }

private:
    std::string trigger_;
};

// Removes its object `autoDestroySecondAfter` seconds after the object starts; 0 means at the
// next opportunity, a negative value never.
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
