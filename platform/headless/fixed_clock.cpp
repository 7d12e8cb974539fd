// The fixed-step clock of the headless twin.
#include "platform/headless/fixed_clock.h"

#include "platform/engine/scene.h"

#include <cmath>

namespace ninesquare {

std::int64_t FixedStepClock::framesFor(double seconds) {
    if (!(seconds > 0.0)) return 0;
    constexpr double kMaxSeconds = 1.0e9;  // far beyond any script; keeps the product finite
    if (seconds > kMaxSeconds) seconds = kMaxSeconds;
    return static_cast<std::int64_t>(std::llround(seconds * kFramesPerSecond));
}

void FixedStepClock::advanceFrames(std::int64_t n) {
    for (std::int64_t i = 0; i < n; ++i) {
        scene_.frame(kStep);
        ++frames_;
    }
}

}  // namespace ninesquare
