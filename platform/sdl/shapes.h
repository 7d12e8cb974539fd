// Coverage masks for rounded, anti-aliased shapes: white pixels whose alpha is the area the
// shape covers, drawn tinted (SDL_SetTextureColorMod) so every renderer shows smooth edges.
#pragma once

#include "platform/sdl/text_service.h"  // SurfacePtr

namespace ninesquare {

// A w x h pixel mask of a rectangle with corners of `radius` pixels (clamped to half the
// shorter side; a radius of half the side gives a circle or a pill). With stroke > 0 only a
// ring of that width along the edge is covered. Edges are anti-aliased over one pixel.
SurfacePtr makeRoundedRectMask(int w, int h, float radius, float stroke = 0.0f);

}  // namespace ninesquare
