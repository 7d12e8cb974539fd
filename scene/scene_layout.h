// The game scene's layout for its canvas: the scene is built for the portrait canvas (1080 x
// 1920); in landscape (1920 x 1080) the same objects are moved in place, the board on the left,
// the status, the tools and the pad on the right, every panel's card centred and sized for the
// shorter side. Switching back restores the portrait places. Only rects and scales change: no
// object is made or removed, and the game, its record and the store never see it.
//
// What a caller must know:
// - The scene's builders register their objects while they build (the kit's panel() does so
//   for every panel); buildGameScene installs the layout as the scene's canvas hook, so
//   Scene::setCanvasSize lays the scene out again.
// - An object under a frame (LayoutFrame) keeps its portrait rect inside it: code that places
//   it at run time (the next-step card, the tutorial's targets) goes on working in portrait
//   units, and what follows world rects (the hit test, the tutorial's marks) follows the move.
#pragma once

#include "platform/engine/engine.h"

#include <functional>
#include <utility>
#include <vector>

namespace ninesquare {

// The groups of the screen a frame maps: world = origin + scale * (portrait point).
enum class LayoutFrame {
    Status,    // the top bar and the info rows (landscape: the right column's top)
    Board,     // the board and its marks (landscape: the left square)
    Hint,      // the next-step card (landscape: the right column's middle)
    Controls,  // the tools and the pad (landscape: the right column's bottom)
    Banner,    // the advert strip (landscape: along the right column's bottom edge)
};

struct FramePlacement {
    Vec2 origin{0.0f, 0.0f};
    float scale = 1.0f;
    // A portrait rect (canvas units) in world units.
    Rect map(const Rect& r) const { return {origin.x + scale * r.x, origin.y + scale * r.y, scale * r.w, scale * r.h}; }
};

// Where a frame goes on a canvas of `canvas` units (portrait: where it was built).
FramePlacement framePlacement(LayoutFrame frame, Vec2 canvas);

class SceneLayout : public Component {
public:
    // The scene's layout (made on first use, on an object of its own at the root).
    static SceneLayout& of(Scene& s);
    // Makes the layout the scene's canvas hook.
    static void install(Scene& s);

    // A frame: a plain object over the portrait canvas under `parent` (a layer at the canvas's
    // origin) whose children are built in portrait units and moved with it.
    GameObject* frame(Scene& s, GameObject* parent, const std::string& name, LayoutFrame f);
    // An object of the frame's placement, its portrait rect mapped like a frame's children
    // (for an object that is not animated itself; else put it under a frame).
    void mapped(GameObject* o, LayoutFrame f);
    // Covers the whole canvas (layers, a panel's backdrop, a full-screen shade).
    void fill(GameObject* o);
    // A card of a panel over the whole canvas: landscape centres it and scales it down to fit
    // the canvas's height. `placed` runs after each move (to move what depends on its place).
    void card(GameObject* o, std::function<void(GameObject&)> placed = {});
    // A card registered with card() that takes another size in landscape (its builder lays
    // its children out again for it, with custom()).
    void setLandscapeSize(GameObject* card, Vec2 size);
    // A card's landscape arrangement: the card takes `size` and each object its rect of `wide`
    // (in the card's units); portrait puts them back where they are now.
    void arrange(GameObject* card, Vec2 size, std::vector<std::pair<GameObject*, Rect>> wide);
    // Keeps its distance to the canvas's right edge (a close button of a full-screen card).
    void keepRight(GameObject* o);
    // Anything else: called with the new canvas after the objects are placed.
    void custom(std::function<void(Vec2 canvas)> place);

    // Lays every registered object out for a canvas of `canvas` units.
    void apply(Vec2 canvas);

private:
    enum class Kind { Mapped, Fill, Card, Right };
    struct Entry {
        GameObject* object = nullptr;
        Kind kind = Kind::Fill;
        LayoutFrame frame = LayoutFrame::Board;
        std::function<void(GameObject&)> placed;
        Vec2 landscapeSize{};  // a card's size in landscape when not its portrait one
        Rect portrait{};  // the rect it had in portrait, taken as it leaves portrait
        Vec2 portraitScale{1.0f, 1.0f};
    };
    void place(Entry& e, Vec2 canvas);

    std::vector<Entry> entries_;
    std::vector<std::function<void(Vec2)>> custom_;
    bool landscape_ = false;
};

}  // namespace ninesquare
