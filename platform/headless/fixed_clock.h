// The injected clock of the headless twin: time advances only in whole frames of 1/60 s.
#pragma once

#include <cstdint>

namespace ninesquare {

class Scene;

class FixedStepClock {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kStep = 1.0f / kFramesPerSecond;

    explicit FixedStepClock(Scene& scene) : scene_(scene) {}

    // Whole frames in `seconds`, rounded to nearest (0 for negative or NaN input), so
    // "wait 0.5" is 30 frames and "wait 0.01" is 1.
    static std::int64_t framesFor(double seconds);
    // Runs n frames of kStep each.
    void advanceFrames(std::int64_t n);
    // Runs framesFor(seconds) frames.
    void advance(double seconds) { advanceFrames(framesFor(seconds)); }
    std::int64_t frames() const { return frames_; }  // frames run by this clock

private:
    Scene& scene_;
    std::int64_t frames_ = 0;
};

}  // namespace ninesquare
