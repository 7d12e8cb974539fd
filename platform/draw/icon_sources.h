// The game's own SVG icons (data/icons), embedded at build time as text: every front end
// rasterises them itself at the size they are drawn at.
#pragma once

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

}  // namespace ninesquare
