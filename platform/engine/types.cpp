// Colour conversions between 0..1 floats and 0..255 bytes.
#include "platform/engine/types.h"

#include <cmath>

namespace ninesquare {

int Color::toByte(float channel) {
    if (!(channel > 0.0f)) return 0;  // also NaN
    if (channel >= 1.0f) return 255;
    return static_cast<int>(std::lround(channel * 255.0f));
}

Color Color::fromBytes(int r, int g, int b, int a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace ninesquare
