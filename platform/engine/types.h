// Small value types of the engine: colours, points and rectangles in canvas units.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace ninesquare {

// The portrait reference canvas every scene is laid out on (origin top-left, y down).
inline constexpr float kCanvasWidth = 1080.0f;
inline constexpr float kCanvasHeight = 1920.0f;
// A landscape output shows the canvas turned on its side: 1920 x 1080 units, the scene laid out
// again for it (Scene::setCanvasSize).
inline constexpr float kLandscapeWidth = kCanvasHeight;
inline constexpr float kLandscapeHeight = kCanvasWidth;

// Whether an output of w x h (any units) is shown in landscape: wider than it is tall.
inline constexpr bool isLandscapeOutput(int w, int h) { return w > h; }

// An RGBA colour, each channel 0..1 (values outside are clamped when converted).
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    // Channel k (0 r, 1 g, 2 b, 3 a) as a whole number 0..255, rounded to nearest.
    static int toByte(float channel);
    std::array<int, 4> toBytes() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }
    // From whole numbers 0..255 (stored as n / 255).
    static Color fromBytes(int r, int g, int b, int a = 255);

    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

struct Vec2 {
    float x = 0.0f, y = 0.0f;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    bool operator==(const Vec2&) const = default;
};

// An axis-aligned box: top-left corner (x, y) and size (w, h).
struct Rect {
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
    // Half-open on the far edges: two boxes that touch never both contain a point.
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    Vec2 centre() const { return {x + w * 0.5f, y + h * 0.5f}; }
    // The smallest box holding both.
    Rect unite(const Rect& o) const {
        const float x0 = std::min(x, o.x), y0 = std::min(y, o.y);
        const float x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
        return {x0, y0, x1 - x0, y1 - y0};
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace ninesquare
