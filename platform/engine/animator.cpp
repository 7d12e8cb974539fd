// Animator: samples tween clips over time and fires their events once per play.
#include "platform/engine/animator.h"

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ninesquare {

float applyEase(Ease e, float t) {
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (e) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: { float u = 1.0f - t; return 1.0f - u * u * u; }
    case Ease::InOutCubic: {
        if (t < 0.5f) return 4.0f * t * t * t;
        float u = 1.0f - t;
        return 1.0f - 4.0f * u * u * u;
    }
    case Ease::OutBack: {
        constexpr float c1 = 1.70158f, c3 = c1 + 1.0f;
        float u = t - 1.0f;
        return 1.0f + c3 * u * u * u + c1 * u * u;
    }
    }
    return t;
}

AnimationClip& AnimationClip::tween(TweenProperty p, float start, float duration, float from, float to,
                                    Ease e, bool relative) {
    tweens.push_back({p, start, duration, from, to, e, relative});
    return *this;
}

AnimationClip& AnimationClip::event(float time, std::function<void(GameObject&)> call) {
    events.push_back({time, std::move(call)});
    return *this;
}

float AnimationClip::effectiveLength() const {
    if (length >= 0.0f) return length;
    float end = 0.0f;
    for (const Tween& t : tweens) end = std::max(end, t.start + std::max(0.0f, t.duration));
    for (const AnimationEvent& e : events) end = std::max(end, e.time);
    return end;
}

namespace {

// Clip time is a float sum of frame durations; a time this close counts as reached, so an event
// at 0.1 s fires in the sixth frame of 1/60 s however the sum rounds.
constexpr float kTimeSlack = 1e-4f;

// Whether an event at clip time t fires in an advance from `from` to `to` (one at `from` itself
// only in a play's first advance or a lap's start).
bool eventFires(float t, float from, float to, bool includeFrom) {
    return (includeFrom ? t >= from - kTimeSlack : t > from + kTimeSlack) && t <= to + kTimeSlack;
}

constexpr int kProperties = 6;  // X, Y, ScaleX, ScaleY, Scale, Alpha (enum order)

// The value of one property at time t, from the tweens on it; false when none animates it.
bool propertyAt(const std::vector<Tween>& tweens, TweenProperty p, float t, float& out, bool& relative) {
    const Tween* latestStarted = nullptr;
    const Tween* earliest = nullptr;
    for (const Tween& tw : tweens) {
        if (tw.property != p) continue;
        if (earliest == nullptr || tw.start < earliest->start) earliest = &tw;
        if (tw.start <= t && (latestStarted == nullptr || tw.start >= latestStarted->start)) latestStarted = &tw;
    }
    if (earliest == nullptr) return false;
    if (latestStarted == nullptr) {
        out = earliest->from;
        relative = earliest->relative;
        return true;
    }
    const Tween& tw = *latestStarted;
    float f = tw.duration > 0.0f ? (t - tw.start) / tw.duration : 1.0f;
    out = tw.from + (tw.to - tw.from) * applyEase(tw.ease, f);
    relative = tw.relative;
    return true;
}

}  // namespace

void Animator::addClip(AnimationClip clip) {
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i].name == clip.name) {
            if (current_ == static_cast<int>(i)) stop();
            clips_[i] = std::move(clip);
            return;
        }
    }
    clips_.push_back(std::move(clip));
}

bool Animator::hasClip(std::string_view name) const {
    for (const AnimationClip& c : clips_)
        if (c.name == name) return true;
    return false;
}

const std::string& Animator::currentClip() const {
    static const std::string none;
    return current_ >= 0 ? clips_[static_cast<std::size_t>(current_)].name : none;
}

void Animator::setTrigger(std::string_view name) {
    int found = -1;
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) found = static_cast<int>(i);
    if (found < 0) return;
    // A clip restarted while it plays keeps the base it started from, so a pulse retriggered
    // mid-way does not creep.
    if (found != current_) {
        const GameObject& o = gameObject();
        bases_[0] = o.rect().x;
        bases_[1] = o.rect().y;
        bases_[2] = o.localScale().x;
        bases_[3] = o.localScale().y;
        bases_[4] = o.alpha();
    }
    const bool wasPlaying = playing();
    current_ = found;
    ++playId_;
    time_ = 0.0f;
    firstAdvance_ = true;
    if (!wasPlaying) gameObject().scene().notePlaying(*this);
    sample(0.0f);
}

void Animator::stop() {
    current_ = -1;
    ++playId_;
    time_ = 0.0f;
}

void Animator::valuesAt(float t, Rect& r, Vec2& s, float& a) const {
    const std::vector<Tween>& tweens = clips_[static_cast<std::size_t>(current_)].tweens;
    for (int k = 0; k < kProperties; ++k) {
        auto p = static_cast<TweenProperty>(k);
        float v;
        bool rel = false;
        if (!propertyAt(tweens, p, t, v, rel)) continue;
        switch (p) {
        case TweenProperty::X: r.x = rel ? bases_[0] + v : v; break;
        case TweenProperty::Y: r.y = rel ? bases_[1] + v : v; break;
        case TweenProperty::ScaleX: s.x = rel ? bases_[2] + v : v; break;
        case TweenProperty::ScaleY: s.y = rel ? bases_[3] + v : v; break;
        case TweenProperty::Scale:
            s.x = rel ? bases_[2] + v : v;
            s.y = rel ? bases_[3] + v : v;
            break;
        case TweenProperty::Alpha: a = rel ? bases_[4] + v : v; break;
        }
    }
}

void Animator::sample(float t) {
    if (current_ < 0) return;
    GameObject& o = gameObject();
    Rect r = o.rect();
    Vec2 s = o.localScale();
    float a = o.alpha();
    valuesAt(t, r, s, a);
    o.setRect(r);
    o.setLocalScale(s);
    o.setAlpha(a);
}

bool Animator::peek(float dt, Rect& r, Vec2& s, float& a) const {
    if (current_ < 0 || !(dt >= 0.0f)) return false;
    const AnimationClip& clip = clips_[static_cast<std::size_t>(current_)];
    const float length = clip.effectiveLength();
    const float from = time_;
    float to = time_ + dt;
    if (to >= length - kTimeSlack) {
        if (clip.loop && length > 0.0f) return false;  // the next lap
        to = length;
    }
    for (const AnimationEvent& e : clip.events)
        if (e.call && eventFires(std::min(e.time, length), from, to, firstAdvance_)) return false;
    const GameObject& o = gameObject();
    r = o.rect();
    s = o.localScale();
    a = o.alpha();
    valuesAt(to, r, s, a);
    return true;
}

float Animator::secondsLeft() const {
    if (current_ < 0) return 0.0f;
    const AnimationClip& clip = clips_[static_cast<std::size_t>(current_)];
    const float length = clip.effectiveLength();
    if (clip.loop && length > 0.0f) return std::numeric_limits<float>::infinity();
    return std::max(0.0f, length - time_);
}

void Animator::fireEvents(float from, float to, bool includeFrom) {
    const int clip = current_;
    const std::uint64_t play = playId_;
    const float length = clips_[static_cast<std::size_t>(clip)].effectiveLength();
    for (std::size_t k = 0;; ++k) {
        // Re-read every time: an event may add clips (moving the vector) or restart this one.
        if (playId_ != play || current_ != clip) return;
        const auto& events = clips_[static_cast<std::size_t>(clip)].events;
        if (k >= events.size()) return;
        const float t = std::min(events[k].time, length);
        if (!eventFires(t, from, to, includeFrom) || !events[k].call) continue;
        auto call = events[k].call;  // the clip may be replaced while it runs
        call(gameObject());
    }
}

void Animator::advance(float dt) {
    if (current_ < 0 || !(dt >= 0.0f)) return;
    const std::uint64_t play = playId_;
    const AnimationClip& clip = clips_[static_cast<std::size_t>(current_)];
    const float length = clip.effectiveLength();
    const bool loop = clip.loop && length > 0.0f;
    float from = time_;
    float to = time_ + dt;
    bool first = firstAdvance_;
    firstAdvance_ = false;
    while (loop && to >= length - kTimeSlack) {
        sample(length);
        fireEvents(from, length, first);
        if (playId_ != play) return;
        to = std::max(0.0f, to - length);
        from = 0.0f;
        first = true;  // events at 0 belong to the next lap
    }
    if (!loop && to >= length - kTimeSlack) to = length;
    time_ = to;
    sample(to);
    fireEvents(from, to, first);
    if (playId_ != play) return;
    if (!loop && to >= length) {  // `to` was set to exactly length above
        current_ = -1;
        ++playId_;
    }
}

}  // namespace ninesquare
