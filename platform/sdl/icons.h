// The game's own SVG icons (data/icons, embedded at build time), rasterised at the size they
// are drawn at through SDL2_image.
#pragma once

#include "platform/sdl/text_service.h"  // SurfacePtr

#include <string>
#include <string_view>
#include <vector>

namespace ninesquare {

struct EmbeddedIcon {
    const char* name;  // the file name without ".svg"
    const char* svg;
};
// Every icon of data/icons, sorted by name.
const std::vector<EmbeddedIcon>& embeddedIcons();

// The SVG source of an icon; nullptr for an unknown name.
const char* iconSource(std::string_view name);

// Rasterises icon `name` to fit a w x h box with its aspect kept (centred), as an ARGB8888
// surface of exactly w x h; nullptr for an unknown name or a failed parse.
SurfacePtr rasteriseIcon(std::string_view name, int w, int h);

}  // namespace ninesquare
