// Small behaviours that are scene content: an animation that plays when its object starts. The
// timed self-removal of run-time copies (Destroy) is one of the effect behaviours.
#pragma once

#include "platform/engine/engine.h"
#include "screens/effects.h"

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

}  // namespace ninesquare
