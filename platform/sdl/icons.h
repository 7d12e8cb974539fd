// The game's own SVG icons (platform/draw/icon_sources.h) rasterised at the size they are drawn
// at through SDL2_image.
#pragma once

#include "platform/draw/icon_sources.h"
#include "platform/sdl/text_service.h"  // SurfacePtr

#include <string>
#include <string_view>
#include <vector>

namespace ninesquare {

// Rasterises icon `name` to fit a w x h box with its aspect kept (centred), as an ARGB8888
// surface of exactly w x h; nullptr for an unknown name or a failed parse.
SurfacePtr rasteriseIcon(std::string_view name, int w, int h);

}  // namespace ninesquare
