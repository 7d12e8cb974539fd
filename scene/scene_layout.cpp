// The game scene's portrait and landscape layouts (see scene_layout.h).
#include "scene/scene_layout.h"

#include "scene/game_scene.h"

#include <algorithm>

namespace ninesquare {
namespace {

constexpr float kMargin = 26.0f;       // landscape: from the canvas's edges and between the columns
constexpr float kCardMargin = 40.0f;   // landscape: a card keeps this far from the top and bottom
// The right column's groups in portrait units: what the status, the tools and the pad span
// (their outlines included).
constexpr float kColumnLeft = 23.0f, kColumnRight = 1057.0f;
constexpr float kStatusTop = 37.0f, kStatusBottom = 369.0f;
constexpr float kToolsTop = 1429.0f, kPadBottom = 1864.0f;

// The object's rect for a world box at `to` (under a parent at the canvas's origin) seen through
// a local scale `s`, which scales around the rect's centre.
Rect scaledTo(Vec2 to, float w, float h, float s) {
    return {to.x - w * 0.5f * (1.0f - s), to.y - h * 0.5f * (1.0f - s), w, h};
}

}  // namespace

FramePlacement framePlacement(LayoutFrame frame, Vec2 canvas) {
    if (canvas.x <= canvas.y) return {};
    using B = BoardGeometry;
    const float W = canvas.x, H = canvas.y;
    // The board: a square as tall as the canvas allows, at the left.
    const float boardSide = std::min(B::kSize, H - 2 * kMargin);
    const float boardScale = boardSide / B::kSize;
    const float boardX = kMargin, boardY = (H - boardSide) * 0.5f;
    // The right column: the rest of the width, the portrait groups scaled to it.
    const float left = boardX + boardSide + kMargin, right = W - kMargin;
    const float s = std::min(1.0f, (right - left) / (kColumnRight - kColumnLeft));
    const float columnX = left - kColumnLeft * s;
    const float statusY = kMargin - kStatusTop * s;
    const float controlsY = H - kCanvasHeight * s;
    switch (frame) {
        case LayoutFrame::Board: return {{boardX - B::kLeft * boardScale, boardY - B::kTop * boardScale}, boardScale};
        case LayoutFrame::Status: return {{columnX, statusY}, s};
        case LayoutFrame::Controls: return {{columnX, controlsY}, s};
        case LayoutFrame::Banner: return {{W - kCanvasWidth * s, controlsY}, s};
        case LayoutFrame::Hint: {
            // Between the status and the tools: the tall card (over the tools in portrait)
            // centred in the room, the usual one on the same bottom line.
            const float statusBottom = statusY + kStatusBottom * s;
            const float toolsTop = controlsY + kToolsTop * s;
            const float gap = std::max(0.0f, (toolsTop - statusBottom - (kPadBottom - kToolsTop) * s) * 0.5f);
            return {{columnX, toolsTop - gap - kPadBottom * s}, s};
        }
    }
    return {};
}

SceneLayout& SceneLayout::of(Scene& s) {
    if (SceneLayout* found = s.root().getComponentInChildren<SceneLayout>()) return *found;
    return *s.createObject("sceneLayout")->addComponent<SceneLayout>();
}

void SceneLayout::install(Scene& s) {
    SceneLayout* layout = &of(s);
    s.setOnCanvasSize([layout](Vec2 canvas) { layout->apply(canvas); });
}

GameObject* SceneLayout::frame(Scene& s, GameObject* parent, const std::string& name, LayoutFrame f) {
    GameObject* o = s.createObject(name, parent);
    o->setRect(Rect{0, 0, kCanvasWidth, kCanvasHeight});
    mapped(o, f);
    return o;
}

void SceneLayout::mapped(GameObject* o, LayoutFrame f) {
    Entry e;
    e.object = o;
    e.kind = Kind::Mapped;
    e.frame = f;
    entries_.push_back(std::move(e));
}

void SceneLayout::fill(GameObject* o) {
    Entry e;
    e.object = o;
    e.kind = Kind::Fill;
    entries_.push_back(std::move(e));
}

void SceneLayout::card(GameObject* o, std::function<void(GameObject&)> placed) {
    Entry e;
    e.object = o;
    e.kind = Kind::Card;
    e.placed = std::move(placed);
    entries_.push_back(std::move(e));
}

void SceneLayout::setLandscapeSize(GameObject* card, Vec2 size) {
    for (Entry& e : entries_)
        if (e.object == card && e.kind == Kind::Card) e.landscapeSize = size;
}

void SceneLayout::arrange(GameObject* card, Vec2 size, std::vector<std::pair<GameObject*, Rect>> wide) {
    setLandscapeSize(card, size);
    std::vector<std::pair<GameObject*, Rect>> tall;
    for (const auto& [o, r] : wide) tall.emplace_back(o, o->rect());
    custom([wide = std::move(wide), tall = std::move(tall)](Vec2 canvas) {
        for (const auto& [o, r] : canvas.x > canvas.y ? wide : tall) o->setRect(r);
    });
}

void SceneLayout::keepRight(GameObject* o) {
    Entry e;
    e.object = o;
    e.kind = Kind::Right;
    entries_.push_back(std::move(e));
}

void SceneLayout::custom(std::function<void(Vec2 canvas)> place) { custom_.push_back(std::move(place)); }

void SceneLayout::apply(Vec2 canvas) {
    const bool landscape = canvas.x > canvas.y;
    // Leaving portrait, every object's portrait place is taken as it stands then, so what the
    // game placed at run time comes back as it was.
    if (landscape && !landscape_)
        for (Entry& e : entries_) {
            e.portrait = e.object->rect();
            e.portraitScale = e.object->localScale();
        }
    const bool wasLandscape = landscape_;
    landscape_ = landscape;
    if (!landscape && !wasLandscape) {
        for (const auto& place : custom_) place(canvas);
        return;
    }
    for (Entry& e : entries_) place(e, canvas);
    for (const auto& place : custom_) place(canvas);
}

void SceneLayout::place(Entry& e, Vec2 canvas) {
    GameObject& o = *e.object;
    const Rect r = e.portrait;
    if (!landscape_) {
        o.setRect(r);
        o.setLocalScale(e.portraitScale);
        if (e.placed) e.placed(o);
        return;
    }
    switch (e.kind) {
        case Kind::Mapped: {
            const FramePlacement f = framePlacement(e.frame, canvas);
            const Rect to = f.map(r);
            o.setRect(scaledTo({to.x, to.y}, r.w, r.h, f.scale));
            o.setLocalScale(Vec2{e.portraitScale.x * f.scale, e.portraitScale.y * f.scale});
            break;
        }
        case Kind::Fill: o.setRect(Rect{0, 0, canvas.x, canvas.y}); break;
        case Kind::Card: {
            const float w = e.landscapeSize.x > 0.0f ? e.landscapeSize.x : r.w;
            const float h = e.landscapeSize.y > 0.0f ? e.landscapeSize.y : r.h;
            const float s = std::min({1.0f, (canvas.y - 2 * kCardMargin) / h, (canvas.x - 2 * kCardMargin) / w});
            o.setRect(Rect{(canvas.x - w) * 0.5f, (canvas.y - h) * 0.5f, w, h});
            o.setLocalScale(Vec2{e.portraitScale.x * s, e.portraitScale.y * s});
            break;
        }
        case Kind::Right: o.setRect(Rect{r.x + canvas.x - kCanvasWidth, r.y, r.w, r.h}); break;
    }
    if (e.placed) e.placed(o);
}

}  // namespace ninesquare
