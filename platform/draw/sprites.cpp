// The sprite registry (see sprites.h for every name and its look).
#include "platform/draw/sprites.h"

#include "platform/draw/icon_sources.h"

#include <map>

namespace ninesquare {
namespace {

SpriteLayer box(float radius, Color tint = {1, 1, 1, 1}) {
    SpriteLayer l;
    l.kind = SpriteLayer::Kind::Box;
    l.radius = radius;
    l.tint = tint;
    return l;
}

SpriteLayer ring(float radius, float rim, Color tint = {1, 1, 1, 1}, bool own = false) {
    SpriteLayer l;
    l.kind = SpriteLayer::Kind::Ring;
    l.radius = radius;
    l.rim = rim;
    l.tint = tint;
    l.ownColor = own;
    return l;
}

// Built on the first call and never changed afterwards, so the pointers findSprite hands out stay
// valid while the program runs. std::less<> lets find take a string_view without making a
// std::string.
const std::map<std::string, SpriteLook, std::less<>>& registry() {
    static const std::map<std::string, SpriteLook, std::less<>> looks = [] {
        std::map<std::string, SpriteLook, std::less<>> m;
        // Small enough that where four cells meet no dot of the panel shows at small sizes.
        const float cell = 0.05f;
        m["cell"] = {{box(cell)}};
        // Layers draw in order, so the ring must follow the box or the box would cover it. The
        // rim's tint multiplies: an Image channel of 0.5 gives 0.5 * 0.72 = 0.36.
        m["cellEmphasis"] = {{box(cell), ring(cell, 0.07f, {0.72f, 0.72f, 0.72f, 1.0f})}};
        // The final true sets ownColor, which keeps the rim red whatever colour the Image has.
        m["cellWrong"] = {{box(cell), ring(cell, 0.07f, {0.86f, 0.20f, 0.20f, 1.0f}, true)}};
        m["padUsedUp"] = {{box(cell, {1.0f, 1.0f, 1.0f, 0.35f})}};
        m["panel"] = {{box(0.035f)}};
        m["button"] = {{box(0.22f)}};
        m["pill"] = {{box(0.5f)}};
        m["circle"] = {{box(0.5f)}};
        m["ring"] = {{ring(0.5f, 0.1f)}};
        m["frame"] = {{ring(cell, 0.04f)}};
        m["outline"] = {{ring(cell, 0.075f)}};
        for (const auto& icon : embeddedIcons()) {
            // The shapes are entered first, so an icon file sharing a shape's name is skipped and
            // the shape keeps it.
            if (m.count(icon.name)) continue;
            SpriteLayer l;
            l.kind = SpriteLayer::Kind::Icon;
            l.icon = icon.name;
            m[icon.name] = {{l}};
        }
        return m;
    }();
    return looks;
}

}  // namespace

const SpriteLook* findSprite(std::string_view name) {
    const auto& r = registry();
    auto it = r.find(name);
    return it == r.end() ? nullptr : &it->second;
}

std::vector<std::string> spriteNames() {
    std::vector<std::string> shapes, icons;
    // Only the first layer decides the group, and front() needs every look to have at least one.
    // Map order leaves each group sorted by name.
    for (const auto& [name, look] : registry())
        (look.layers.front().kind == SpriteLayer::Kind::Icon ? icons : shapes).push_back(name);
    shapes.insert(shapes.end(), icons.begin(), icons.end());
    return shapes;
}

}  // namespace ninesquare
