// The fills and blends of platform/draw/raster.h must give, byte for byte, what SDL's software
// renderer gives for the same fill or tinted copy: that is how the game's frames were always
// drawn, and every screenshot and pixel check relies on it. Each case draws over pixels of
// random colours and alphas, at odd sizes and offsets, partly outside the clip.
#include "platform/draw/raster.h"
#include "platform/sdl/text_service.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace ninesquare {
namespace {

constexpr int W = 97, H = 61;

struct Canvas {
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888)};
    std::uint32_t* px() const { return static_cast<std::uint32_t*>(surface->pixels); }
    PixelView view() const { return {px(), surface->pitch / 4, W, H}; }
};

void randomise(Canvas& a, Canvas& b, std::mt19937& rng) {
    for (int i = 0; i < W * H; ++i) {
        std::uint32_t v = rng();
        if (i % 3 == 0) v |= 0xFF000000u;  // the window's pixels are mostly opaque
        a.px()[i] = b.px()[i] = v;
    }
}

int differing(const Canvas& a, const Canvas& b) {
    int n = 0;
    for (int i = 0; i < W * H; ++i) n += a.px()[i] != b.px()[i];
    return n;
}

const Rgba kTints[] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {20, 200, 90, 255}, {250, 3, 128, 77},
                       {0, 0, 0, 1},         {255, 255, 255, 0},   {9, 8, 7, 254}};
const PixelRect kClips[] = {{0, 0, W, H}, {5, 3, 80, 50}, {-10, -10, 30, 200}};

TEST(Raster, FillsMatchSdl) {
    std::mt19937 rng(7);
    Canvas mine, sdl;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(sdl.surface.get());
    ASSERT_NE(r, nullptr);
    for (const Rgba& c : kTints) {
        for (const PixelRect& clip : kClips) {
            randomise(mine, sdl, rng);
            const PixelRect box{-3, 2, 90, 70};
            fillPixels(mine.view(), box, clip, c);
            const PixelRect cut = box.intersect(clip).intersect({0, 0, W, H});
            const SDL_Rect rect{cut.x0, cut.y0, cut.width(), cut.height()};
            SDL_SetRenderDrawBlendMode(r, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
            if (c.a > 0) SDL_RenderFillRect(r, &rect);
            SDL_RenderPresent(r);
            EXPECT_EQ(differing(mine, sdl), 0) << "fill " << int(c.r) << "," << int(c.g) << "," << int(c.b) << ","
                                               << int(c.a);
        }
    }
    SDL_DestroyRenderer(r);
}

// Masks are white ink whose alpha is the coverage (shapes, text); images have colours of their
// own (icons). Both are drawn as SDL drew a tinted texture of them.
TEST(Raster, MasksAndImagesMatchSdlsTintedCopies) {
    std::mt19937 rng(11);
    const int mw = 45, mh = 23;
    std::vector<std::uint8_t> coverage(mw * mh);
    std::vector<std::uint32_t> image(mw * mh);
    for (int i = 0; i < mw * mh; ++i) {
        const int kind = static_cast<int>(rng() % 4);  // empty and full pixels are common in masks
        coverage[i] = kind == 0 ? 0 : kind == 1 ? 255 : static_cast<std::uint8_t>(rng());
        image[i] = (rng() & 0x00FFFFFFu) | (std::uint32_t{coverage[i]} << 24);
    }
    for (const bool isImage : {false, true}) {
        SurfacePtr source(SDL_CreateRGBSurfaceWithFormat(0, mw, mh, 32, SDL_PIXELFORMAT_ARGB8888));
        auto* sp = static_cast<std::uint32_t*>(source->pixels);
        for (int y = 0; y < mh; ++y)
            for (int x = 0; x < mw; ++x)
                sp[y * (source->pitch / 4) + x] =
                    isImage ? image[y * mw + x] : (std::uint32_t{coverage[y * mw + x]} << 24) | 0x00FFFFFFu;
        for (const Rgba& c : kTints) {
            for (const PixelRect& clip : kClips) {
                Canvas mine, sdl;
                randomise(mine, sdl, rng);
                SDL_Renderer* r = SDL_CreateSoftwareRenderer(sdl.surface.get());
                ASSERT_NE(r, nullptr);
                SDL_Texture* t = SDL_CreateTextureFromSurface(r, source.get());
                ASSERT_NE(t, nullptr);
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                SDL_SetTextureColorMod(t, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(t, c.a);
                const PixelRect part{3, 1, 44, 22};  // a part of the source, as an ink box is
                const int x = 61, y = -4;            // partly outside the canvas
                const SDL_Rect src{part.x0, part.y0, part.width(), part.height()};
                const SDL_Rect dst{x + part.x0, y + part.y0, part.width(), part.height()};
                const SDL_Rect sdlClip{clip.x0, clip.y0, clip.width(), clip.height()};
                SDL_RenderSetClipRect(r, &sdlClip);
                SDL_RenderCopy(r, t, &src, &dst);
                SDL_RenderPresent(r);
                SDL_DestroyTexture(t);
                SDL_DestroyRenderer(r);
                if (isImage) blendImage(mine.view(), x, y, {image.data(), mw, mw, mh}, part, clip, c);
                else blendMask(mine.view(), x, y, {coverage.data(), mw, mw, mh}, part, clip, c);
                EXPECT_EQ(differing(mine, sdl), 0) << (isImage ? "image" : "mask") << " tinted " << int(c.r) << ","
                                                   << int(c.g) << "," << int(c.b) << "," << int(c.a) << " clip "
                                                   << clip.x0 << "," << clip.y0;
            }
        }
    }
}

}  // namespace
}  // namespace ninesquare
