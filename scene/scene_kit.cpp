// Small builders the scene files share.
#include "scene/scene_kit.h"

#include "scene/scene_layout.h"

#include <algorithm>

namespace ninesquare::scene_kit {

// Builds the recurring pieces of the scene in layers: node makes a placed object, box and label
// put an Image or a Text on one, button adds a Button to a box, and the caption button, icon
// button and panel are composed from these. Each piece is created under the given parent and
// returned by pointer, so the caller can go on adjusting it. Inner rects are worked out from the
// size of the piece that holds them.
GameObject* node(Scene& s, GameObject* parent, const std::string& name, Rect r, const std::string& tag) {
    GameObject* o = s.createObject(name, parent);
    o->setRect(r);
    if (!tag.empty()) o->setTag(tag);
    return o;
}

Image* box(Scene& s, GameObject* parent, const std::string& name, Rect r, Color color, float radius,
           const std::string& sprite) {
    GameObject* o = node(s, parent, name, r);
    Image* im = o->addComponent<Image>(color, sprite);
    im->setCornerRadius(radius);
    return im;
}

Text* label(Scene& s, GameObject* parent, const std::string& name, Rect r, const std::string& text,
            TextStyle style) {
    GameObject* o = node(s, parent, name, r);
    Text* t = o->addComponent<Text>(text);
    t->setFontSize(style.size);
    t->setColor(style.color);
    t->setBold(style.bold);
    t->setAlignment(style.h, style.v);
    t->setWrap(style.wrap);
    return t;
}

StateColors buttonTints() {
    StateColors c;
    c.highlighted = Color{0.97f, 0.97f, 0.97f, 1.0f};
    c.pressed = Color{0.82f, 0.85f, 0.9f, 1.0f};
    // Copies the highlighted tint, so it has to come after that one is set.
    c.selected = c.highlighted;
    c.disabled = Color{0.8f, 0.8f, 0.8f, 0.45f};
    return c;
}

GameObject* button(Scene& s, GameObject* parent, const std::string& name, Rect r, Color color, float radius,
                   std::function<void()> onClick, const std::string& sprite) {
    Image* im = box(s, parent, name, r, color, radius, sprite);
    GameObject& o = im->gameObject();
    auto* b = o.addComponent<Button>(std::move(onClick));
    b->setStateColors(buttonTints());
    return &o;
}

GameObject* captionButton(Scene& s, GameObject* parent, const std::string& name, Rect r, bool primary,
                          const std::string& captionName, std::function<void()> onClick, float fontSize) {
    // A radius of half the height gives the button fully rounded ends.
    GameObject* b = button(s, parent, name, r, primary ? ink::kAccent : ink::kSecondary, r.h * 0.5f,
                           std::move(onClick));
    TextStyle style;
    style.size = fontSize;
    style.bold = true;
    style.color = primary ? ink::kOnAccent : ink::kTitle;
    // The caption starts empty and must be given its text later. It is inset by 16 on both sides,
    // so a button 300 wide leaves 268 for it.
    label(s, b, captionName, Rect{16, 0, r.w - 32, r.h}, "", style);
    return b;
}

GameObject* iconButton(Scene& s, GameObject* parent, const std::string& name, Rect r, const std::string& icon,
                       std::function<void()> onClick, Color background, float iconFraction) {
    GameObject* b = button(s, parent, name, r, background, std::min(r.w, r.h) * 0.3f, std::move(onClick));
    // The icon is a square sized from the shorter side: in a 100 by 80 button with iconFraction
    // 0.5 it is 40 wide and sits centred at (30, 20).
    const float side = std::min(r.w, r.h) * iconFraction;
    box(s, b, name + ".icon", Rect{(r.w - side) * 0.5f, (r.h - side) * 0.5f, side, side}, ink::kTitle, 0.0f, icon);
    return b;
}

GameObject* panel(Scene& s, GameObject* parent, const std::string& name, Rect cardRect, GameObject*& card) {
    Image* backdrop = box(s, parent, name, Rect{0, 0, kCanvasWidth, kCanvasHeight}, ink::kDim);
    GameObject* p = &backdrop->gameObject();
    p->setBlocksInput(true);
    card = &box(s, p, name + ".card", cardRect, ink::kCard, 44.0f)->gameObject();
    SceneLayout& layout = SceneLayout::of(s);
    layout.fill(p);
    layout.card(card);
    // The panel starts hidden, and the card with it as its child, so the caller has to activate
    // the returned object and not the card.
    p->setActive(false);
    return p;
}

}  // namespace ninesquare::scene_kit
