// Rasterising the embedded SVG icons (see icons.h).
#include "platform/sdl/icons.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace ninesquare {

SurfacePtr rasteriseIcon(std::string_view name, int w, int h) {
    const char* svg = iconSource(name);
    if (!svg || w <= 0 || h <= 0) return nullptr;
    // Icons are square: rasterise at the largest square that fits, then centre it.
    const int side = std::min(w, h);
    SDL_RWops* rw = SDL_RWFromConstMem(svg, static_cast<int>(std::strlen(svg)));
    if (!rw) return nullptr;
    SurfacePtr raw(IMG_LoadSizedSVG_RW(rw, side, side));
    SDL_RWclose(rw);
    if (!raw) return nullptr;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) return nullptr;
    SDL_FillRect(out.get(), nullptr, 0);
    SDL_SetSurfaceBlendMode(raw.get(), SDL_BLENDMODE_NONE);
    SDL_Rect dst{(w - raw->w) / 2, (h - raw->h) / 2, raw->w, raw->h};
    SDL_BlitSurface(raw.get(), nullptr, out.get(), &dst);
    return out;
}

}  // namespace ninesquare
