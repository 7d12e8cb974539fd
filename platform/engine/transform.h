// The one placement rule of the scene: an object's box in world (canvas) units from its parent's.
// The object's world rect, the hit test and the display list all go through objectTransform.
#pragma once

#include "platform/engine/types.h"

namespace ninesquare {

class GameObject;

// world = origin + scale * local, for the points of one object's own space.
struct Transform {
    Vec2 origin{0.0f, 0.0f};  // world position of the object's rect origin
    Vec2 scale{1.0f, 1.0f};

    // The object's world box for its own rect of size w x h.
    Rect box(float w, float h) const { return {origin.x, origin.y, w * scale.x, h * scale.y}; }
};

// The transform of an object with rect `r` and local scale `s` under a parent transform: the
// box is scaled around the centre of the rect, in the parent's space.
inline Transform childTransform(const Transform& parent, const Rect& r, Vec2 s) {
    const Vec2 local{r.x + r.w * 0.5f * (1.0f - s.x), r.y + r.h * 0.5f * (1.0f - s.y)};
    return {{parent.origin.x + parent.scale.x * local.x, parent.origin.y + parent.scale.y * local.y},
            {parent.scale.x * s.x, parent.scale.y * s.y}};
}

// childTransform for `o` under its parent's transform.
Transform objectTransform(const Transform& parent, const GameObject& o);

}  // namespace ninesquare
