// Animator: named clips of tweens (position, scale, alpha) and timed events, started by triggers.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ninesquare {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBack };
// The eased fraction for t in 0..1 (t is clamped).
float applyEase(Ease e, float t);

enum class TweenProperty {
    X, Y,            // the rect's top-left corner, relative to the parent (canvas units)
    ScaleX, ScaleY,  // localScale components
    Scale,           // both scale components at once
    Alpha,           // the object's alpha
};

// One property moving from `from` to `to` over [start, start + duration] of the clip. Before its
// start a tween holds `from` (from the moment the clip starts), after its end `to`. With
// `relative`, from/to are offsets from the property's value when the clip was started.
struct Tween {
    TweenProperty property = TweenProperty::Scale;
    float start = 0.0f;
    float duration = 0.0f;
    float from = 0.0f;
    float to = 0.0f;
    Ease ease = Ease::Linear;
    bool relative = false;
};

// A call at a given time of the clip. It receives the animated object, so copies of a template
// call into their own behaviours: [](GameObject& o) { o.getComponent<X>()->done(); }.
struct AnimationEvent {
    float time = 0.0f;
    std::function<void(GameObject&)> call;
};

struct AnimationClip {
    std::string name;             // the trigger that starts it
    float length = -1.0f;         // < 0: the end of the last tween or event
    bool loop = false;
    std::vector<Tween> tweens;
    std::vector<AnimationEvent> events;

    AnimationClip& tween(TweenProperty p, float start, float duration, float from, float to,
                         Ease e = Ease::Linear, bool relative = false);
    AnimationClip& event(float time, std::function<void(GameObject&)> call);
    float effectiveLength() const;
};

// Plays at most one clip at a time. setTrigger(name) (re)starts the clip of that name from time
// 0 and applies its time-0 values at once; a trigger with no clip does nothing. The scene
// advances playing clips after the updates of each frame, while the animator is enabled and its
// object active in the hierarchy. Each event fires once per play (per loop of a looping clip), in
// time order (ties in the order added), in the frame whose advance first reaches its time; an
// event at 0 fires in the first advance. A clip ends in the frame that reaches its length: final
// values applied, remaining events fired. Interrupted clips leave properties where they were.
class Animator : public Component {
public:
    Animator() = default;
    // A copy has the same clips and plays nothing.
    Animator(const Animator& o) : Component(o), clips_(o.clips_) {}

    void addClip(AnimationClip clip);  // replaces a clip of the same name
    bool hasClip(std::string_view name) const;
    void setTrigger(std::string_view name);
    void stop();  // stops without applying final values or firing events

    bool playing() const { return current_ >= 0; }
    // The name of the playing clip, or "" when none plays.
    const std::string& currentClip() const;
    float clipTime() const { return time_; }

    // Moves the playing clip on by dt seconds (called by the scene's frame).
    void advance(float dt);
    // What advance(dt) would give the object (its rect, local scale and alpha; the final values
    // once dt reaches the clip's end), leaving everything as it is. False when that advance
    // would do more than move it (fire an event, start a looping clip's next lap) or when
    // nothing plays.
    bool peek(float dt, Rect& rect, Vec2& scale, float& alpha) const;
    // The clip time left to play (infinity for a looping clip, 0 when nothing plays).
    float secondsLeft() const;

private:
    friend class Scene;
    void valuesAt(float t, Rect& r, Vec2& s, float& a) const;
    void sample(float t);
    void fireEvents(float from, float to, bool includeFrom);
    std::vector<AnimationClip> clips_;
    float bases_[5] = {0, 0, 1, 1, 1};  // x, y, scale x, scale y, alpha when the clip started
    int current_ = -1;
    std::uint64_t playId_ = 0;  // changes with every start and stop
    float time_ = 0.0f;
    bool firstAdvance_ = false;
    std::uint64_t made_ = 0;  // the scene's creation number for it (Scene::registerComponent)
};

}  // namespace ninesquare
