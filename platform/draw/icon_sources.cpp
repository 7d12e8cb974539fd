// Looking up the embedded SVG icons by name (see icon_sources.h).
#include "platform/draw/icon_sources.h"

namespace ninesquare {

const char* iconSource(std::string_view name) {
    for (const auto& icon : embeddedIcons())
        if (name == icon.name) return icon.svg;
    return nullptr;
}

}  // namespace ninesquare
