// Fills and blends on 32-bit pixels (see raster.h). The rows are written byte by byte with the
// products kept under 16 bits, so that the compiler can run each row's loop on many pixels at
// once; the file is built with -O3 for that.
#include "platform/draw/raster.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace ninesquare {
namespace {

static_assert(std::endian::native == std::endian::little, "pixels are read as bytes B, G, R, A");

// x / 255 rounded down, for 0 <= x <= 255 * 255, without a division.
inline unsigned div255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

// Where `src` of a source placed at (x, y) lands inside the view and the clip: the destination
// box, and src cut to match. False when nothing is left.
bool place(const PixelView& out, int x, int y, PixelRect& src, int srcW, int srcH, const PixelRect& clip,
           PixelRect& dst) {
    src = src.intersect({0, 0, srcW, srcH});
    dst = PixelRect{x + src.x0, y + src.y0, x + src.x1, y + src.y1}.intersect(clip).intersect(out.whole());
    if (dst.empty()) return false;
    src = {dst.x0 - x, dst.y0 - y, dst.x1 - x, dst.y1 - y};
    return true;
}

std::uint8_t* rowOf(const PixelView& out, int x, int y) {
    return reinterpret_cast<std::uint8_t*>(out.pixels + static_cast<std::ptrdiff_t>(y) * out.pitch + x);
}

// Sixteen bytes (four pixels) at once, each widened to 16 bits: the products fit.
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
using Words16 = std::uint16_t __attribute__((vector_size(32)));

// A see-through colour over n pixels: each byte becomes add + byte * keep / 255.
void blendFillRow(std::uint8_t* p, int n, const std::uint8_t (&add)[4], unsigned keep) {
    int i = 0;
    if (n >= 4) {
        Words16 plus, times;
        for (int k = 0; k < 16; ++k) {
            plus[k] = add[k % 4];
            times[k] = static_cast<std::uint16_t>(keep);
        }
        for (; i + 4 <= n; i += 4, p += 16) {
            Bytes16 v;
            std::memcpy(&v, p, sizeof v);
            Words16 w = __builtin_convertvector(v, Words16) * times;
            w = ((w + 1 + (w >> 8)) >> 8) + plus;
            v = __builtin_convertvector(w, Bytes16);
            std::memcpy(p, &v, sizeof v);
        }
    }
    for (; i < n; ++i, p += 4)
        for (int k = 0; k < 4; ++k) p[k] = static_cast<std::uint8_t>(add[k] + div255(p[k] * keep));
}

// A tinted mask row: coverage times the tint's alpha, the tint's colour weighted by it. Most of
// a mask is empty or fully covered: an empty pixel changes nothing, a covered one under an
// opaque tint becomes the tint.
void tintedMaskRow(std::uint8_t* p, const std::uint8_t* m, int n, const std::uint8_t (&c)[4]) {
    const bool opaque = c[3] == 255;
    int i = 0;
    if (n >= 4) {
        // Four pixels at once, each byte as tint * a / 255 + byte * (255 - a) / 255 with the
        // alpha channel's tint 255: the same bytes as below (an empty pixel keeps its bytes, a
        // covered one under an opaque tint becomes the tint).
        Words16 tint;
        for (int k = 0; k < 16; ++k) tint[k] = k % 4 == 3 ? 255 : c[k % 4];
        for (; i + 4 <= n; i += 4, p += 16) {
            std::uint32_t four;
            std::memcpy(&four, m + i, sizeof four);
            if (four == 0) continue;
            Words16 a;
            for (int j = 0; j < 4; ++j) {
                const auto aj = static_cast<std::uint16_t>(div255(m[i + j] * c[3]));
                for (int k = 0; k < 4; ++k) a[4 * j + k] = aj;
            }
            Bytes16 v;
            std::memcpy(&v, p, sizeof v);
            Words16 ink = tint * a, kept = __builtin_convertvector(v, Words16) * (255 - a);
            ink = (ink + 1 + (ink >> 8)) >> 8;
            kept = (kept + 1 + (kept >> 8)) >> 8;
            v = __builtin_convertvector(ink + kept, Bytes16);
            std::memcpy(p, &v, sizeof v);
        }
    }
    for (; i < n; ++i, p += 4) {
        if (m[i] == 0) continue;
        if (m[i] == 255 && opaque) {
            std::memcpy(p, c, 4);
            continue;
        }
        const unsigned a = div255(m[i] * c[3]);
        const unsigned keep = 255 - a;
        for (int k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>(div255(c[k] * a) + div255(p[k] * keep));
        p[3] = static_cast<std::uint8_t>(a + div255(p[3] * keep));
    }
}

// An untinted mask row: white laid over with weights of /256, full coverage copied.
void whiteMaskRow(std::uint8_t* p, const std::uint8_t* m, int n) {
    for (int i = 0; i < n; ++i, p += 4) {
        const unsigned a = m[i];
        if (a == 0) continue;
        if (a == 255) {
            std::memset(p, 255, 4);
            continue;
        }
        const unsigned ink = (255 * a) >> 8, keep = 255 - a;
        for (int k = 0; k < 4; ++k) p[k] = static_cast<std::uint8_t>(ink + ((p[k] * keep) >> 8));
    }
}

void tintedImageRow(std::uint8_t* p, const std::uint8_t* s, int n, const std::uint8_t (&c)[4]) {
    for (int i = 0; i < n; ++i, p += 4, s += 4) {
        const unsigned a = div255(s[3] * c[3]);
        const unsigned keep = 255 - a;
        for (int k = 0; k < 3; ++k)
            p[k] = static_cast<std::uint8_t>(div255(div255(s[k] * c[k]) * a) + div255(p[k] * keep));
        p[3] = static_cast<std::uint8_t>(a + div255(p[3] * keep));
    }
}

void plainImageRow(std::uint8_t* p, const std::uint8_t* s, int n) {
    for (int i = 0; i < n; ++i, p += 4, s += 4) {
        const unsigned a = s[3];
        if (a == 0) continue;
        if (a == 255) {
            std::memcpy(p, s, 4);
            continue;
        }
        const unsigned keep = 255 - a;
        for (int k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>(((s[k] * a) >> 8) + ((p[k] * keep) >> 8));
        p[3] = static_cast<std::uint8_t>(((255 * a) >> 8) + ((p[3] * keep) >> 8));
    }
}

constexpr Rgba kWhite{255, 255, 255, 255};

}  // namespace

void fillPixels(const PixelView& out, PixelRect r, const PixelRect& clip, Rgba c) {
    if (c.a == 0) return;
    r = r.intersect(clip).intersect(out.whole());
    if (r.empty()) return;
    const int n = r.width();
    if (c.a == 255) {
        const std::uint32_t v = 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
        for (int y = r.y0; y < r.y1; ++y) {
            std::uint32_t* row = out.pixels + static_cast<std::ptrdiff_t>(y) * out.pitch + r.x0;
            std::fill(row, row + n, v);
        }
        return;
    }
    const std::uint8_t add[4] = {static_cast<std::uint8_t>(div255(c.b * c.a)),
                                 static_cast<std::uint8_t>(div255(c.g * c.a)),
                                 static_cast<std::uint8_t>(div255(c.r * c.a)), c.a};
    for (int y = r.y0; y < r.y1; ++y) blendFillRow(rowOf(out, r.x0, y), n, add, 255u - c.a);
}

void blendMask(const PixelView& out, int x, int y, const MaskView& mask, PixelRect src, const PixelRect& clip,
               Rgba c) {
    PixelRect dst;
    if (!mask.alpha || (c.a == 0) || !place(out, x, y, src, mask.width, mask.height, clip, dst)) return;
    const int n = dst.width();
    const std::uint8_t tint[4] = {c.b, c.g, c.r, c.a};
    for (int row = 0; row < dst.height(); ++row) {
        std::uint8_t* p = rowOf(out, dst.x0, dst.y0 + row);
        const std::uint8_t* m = mask.alpha + static_cast<std::ptrdiff_t>(src.y0 + row) * mask.pitch + src.x0;
        if (c == kWhite) whiteMaskRow(p, m, n);
        else tintedMaskRow(p, m, n, tint);
    }
}

void blendImage(const PixelView& out, int x, int y, const ImageView& image, PixelRect src, const PixelRect& clip,
                Rgba c) {
    PixelRect dst;
    if (!image.pixels || (c.a == 0) || !place(out, x, y, src, image.width, image.height, clip, dst)) return;
    const int n = dst.width();
    const std::uint8_t tint[4] = {c.b, c.g, c.r, c.a};
    for (int row = 0; row < dst.height(); ++row) {
        std::uint8_t* p = rowOf(out, dst.x0, dst.y0 + row);
        const auto* s = reinterpret_cast<const std::uint8_t*>(
            image.pixels + static_cast<std::ptrdiff_t>(src.y0 + row) * image.pitch + src.x0);
        if (c == kWhite) plainImageRow(p, s, n);
        else tintedImageRow(p, s, n, tint);
    }
}

}  // namespace ninesquare
