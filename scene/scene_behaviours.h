// Small behaviours that are scene content: an animation that plays when its object starts, and a
// long text that keeps its height. The timed self-removal of run-time copies (Destroy) is one of
// the effect behaviours (screens/effects.h).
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

// Keeps a long wrapped text's object as tall as its text (an estimate from its characters, a
// little generous so nothing is cut) and its scroll bar's handle in proportion, whenever the
// text changes.
class FitTextHeight : public Behaviour {
public:
    // `handle` (may be null) is a child of the bar's object drawn as the bar's handle.
    FitTextHeight(ScrollBar* bar, GameObject* handle, float minHeight)
        : bar_(bar), handle_(handle), minHeight_(minHeight) {}
    // Puts the handle where the bar's value and size say (value 1: at the top).
    static void placeHandle(const ScrollBar& bar, GameObject& handle);
    void update(float dt) override;
    void start() override { fit(); }
    bool needsFrames() const override;
    // The estimated height of `text` wrapped at `width` with glyphs of `fontSize`.
    static float estimateHeight(const std::string& text, float width, float fontSize);

private:
    void fit();
    ScrollBar* bar_;
    GameObject* handle_;
    float minHeight_;
    std::string fitted_;
    bool once_ = false;
};

}  // namespace ninesquare
