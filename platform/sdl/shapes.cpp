// Coverage masks for rounded rectangles, circles and rings (see shapes.h).
#include "platform/sdl/shapes.h"

#include <algorithm>
#include <cmath>

namespace ninesquare {
namespace {

// Signed distance from p to the edge of a rounded box centred at 0 with half-size (hx, hy):
// negative inside.
float roundedBoxDistance(float px, float py, float hx, float hy, float r) {
    const float qx = std::fabs(px) - (hx - r);
    const float qy = std::fabs(py) - (hy - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

}  // namespace

SurfacePtr makeRoundedRectMask(int w, int h, float radius, float stroke) {
    if (w <= 0 || h <= 0) return nullptr;
    SurfacePtr mask(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!mask) return nullptr;
    const float hx = w * 0.5f, hy = h * 0.5f;
    const float r = std::clamp(radius, 0.0f, std::min(hx, hy));
    const float ringWidth = stroke > 0.0f ? std::min(stroke, std::min(hx, hy)) : 0.0f;
    const float innerR = std::max(0.0f, r - ringWidth);
    auto* px = static_cast<Uint32*>(mask->pixels);
    const int pitch = mask->pitch / 4;
    // Rows and columns far from the corners have the coverage of a plain box: compute each
    // pixel anyway (masks are made once per size and cached), it keeps the code obvious.
    for (int y = 0; y < h; ++y) {
        const float cy = y + 0.5f - hy;
        for (int x = 0; x < w; ++x) {
            const float cx = x + 0.5f - hx;
            float a = coverage(roundedBoxDistance(cx, cy, hx, hy, r));
            if (ringWidth > 0.0f && a > 0.0f) {
                const float inner =
                    coverage(roundedBoxDistance(cx, cy, hx - ringWidth, hy - ringWidth, innerR));
                a = std::max(0.0f, a - inner);
            }
            const Uint32 alpha = static_cast<Uint32>(std::lround(a * 255.0f));
            px[y * pitch + x] = (alpha << 24) | 0x00FFFFFF;
        }
    }
    return mask;
}

}  // namespace ninesquare
