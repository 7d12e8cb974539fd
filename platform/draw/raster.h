// Pixels written in place: the fills and blends that a display list's items come down to, on
// 32-bit pixels laid out as 0xAARRGGBB (in memory B, G, R, A). The arithmetic is fixed to the
// last bit, so the same list gives the same bytes on every machine:
// - a see-through fill adds c*a/255 to each channel scaled by (255-a)/255 (alpha: a plus the
//   old alpha scaled the same way), every quotient rounded down;
// - a coverage mask or an image is first tinted (each channel times the tint's /255, its
//   alpha too), its colour then weighted by its alpha, and laid over with the same rule;
// - an untinted mask or image (tint white and opaque) is laid over with weights of /256
//   instead, its alpha counted as full in the alpha channel; fully covered pixels are copied.
// These are the rules the window's pixels have always been drawn with.
#pragma once

#include "platform/draw/display_list.h"

#include <cstdint>

namespace ninesquare {

// Pixels to draw into (not owned). pitch: pixels from one row to the next.
struct PixelView {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;
    int width = 0, height = 0;
    PixelRect whole() const { return {0, 0, width, height}; }
};

// An 8-bit coverage mask (255: fully covered) or an image of 0xAARRGGBB pixels, read only.
struct MaskView {
    const std::uint8_t* alpha = nullptr;
    int pitch = 0;
    int width = 0, height = 0;
};
struct ImageView {
    const std::uint32_t* pixels = nullptr;
    int pitch = 0;
    int width = 0, height = 0;
};

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
};

// Fills the part of `r` inside `clip` (and the view) with c: replaced when c is opaque,
// blended over when it is see-through, left alone when it is fully transparent.
void fillPixels(const PixelView& out, PixelRect r, const PixelRect& clip, Rgba c);

// Lays the part `src` of a mask (its own coordinates) over the view, the mask's top-left
// corner at (x, y), tinted with c; nothing outside `clip` changes.
void blendMask(const PixelView& out, int x, int y, const MaskView& mask, PixelRect src, const PixelRect& clip,
               Rgba c);

// The same for an image, its pixels tinted with c.
void blendImage(const PixelView& out, int x, int y, const ImageView& image, PixelRect src, const PixelRect& clip,
                Rgba c);

}  // namespace ninesquare
