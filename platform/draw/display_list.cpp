// Building the display list: the scene walked bottom-up with the scene's own transform (see
// display_list.h). The pixel rounding here is the one every front end draws with.
#include "platform/draw/display_list.h"

#include "platform/engine/text_fit.h"

#include "platform/draw/sprites.h"
#include "platform/engine/keys.h"
#include "platform/engine/scene.h"
#include "platform/log.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace ninesquare {
namespace {
const Color kFocusRing = Color::fromBytes(255, 140, 0);
}  // namespace

PixelRect DrawItem::bounds() const {
    PixelRect b = rect;
    if (kind == Kind::Text) b = {rect.x0 - margin, rect.y0 - margin, rect.x1 + margin, rect.y1 + margin};
    return b.intersect(clip);
}

std::string fontLanguageFor(std::string_view code) {
    std::string c;
    for (char ch : code) c += ch == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const std::string base = c.substr(0, c.find('-'));
    if (base == "zh") {
        const bool traditional = c.find("hant") != std::string::npos || c.find("-tw") != std::string::npos ||
                                 c.find("-hk") != std::string::npos || c.find("-mo") != std::string::npos;
        return traditional ? "zh-tw" : "zh-cn";
    }
    if (base.empty()) return "en";
    return base;
}

void fitCanvas(DisplayList& list, int w, int h, Vec2 canvas) {
    list.width = w;
    list.height = h;
    list.canvas = canvas;
    list.scale = std::min(w / canvas.x, h / canvas.y);
    if (!(list.scale > 0.0f)) list.scale = 1.0f;
    list.offsetX = std::floor((w - canvas.x * list.scale) * 0.5f);
    list.offsetY = std::floor((h - canvas.y * list.scale) * 0.5f);
}

// std::lround (halves away from zero) without the library call: the fraction v - trunc(v) is
// exact in float, and coordinates stay far inside int's range.
int DisplayListBuilder::px(float v) const {
    if (!(std::fabs(v) < 2.0e9f)) return static_cast<int>(std::lround(v));
    const int whole = static_cast<int>(v);
    const float rest = v - static_cast<float>(whole);
    return rest >= 0.5f ? whole + 1 : rest <= -0.5f ? whole - 1 : whole;
}
int DisplayListBuilder::toX(float x) const { return px(x * out_->scale + out_->offsetX); }
int DisplayListBuilder::toY(float y) const { return px(y * out_->scale + out_->offsetY); }

DisplayList DisplayListBuilder::build(const Scene& scene, int outW, int outH) {
    DisplayList list;
    build(scene, outW, outH, list);
    return list;
}

DisplayListBuilder::TypeRole DisplayListBuilder::roleOf(const Component& c) {
    const std::type_info* type = &typeid(c);
    if (type == &typeid(Image)) return {Role::Image, false};
    if (type == &typeid(Text)) return {Role::Text, false};
    if (auto it = roles_.find(type); it != roles_.end()) return it->second;
    TypeRole role;
    if (dynamic_cast<const Image*>(&c)) role.role = Role::Image;
    else if (dynamic_cast<const Text*>(&c)) role.role = Role::Text;
    else if (dynamic_cast<const Camera*>(&c)) role.role = Role::Camera;
    else if (dynamic_cast<const ScrollBar*>(&c)) role.role = Role::ScrollBar;
    role.selectable = dynamic_cast<const Selectable*>(&c) != nullptr;
    roles_.emplace(type, role);
    return role;
}

// Items are reused from the last list built into the same place, so their strings keep their
// storage from frame to frame.
DrawItem& DisplayListBuilder::next() {
    std::vector<DrawItem>& items = out_->items;
    if (used_ < items.size()) return items[used_++];
    ++used_;
    return items.emplace_back();
}

void DisplayListBuilder::build(const Scene& scene, int outW, int outH, DisplayList& into) {
    build(scene, outW, outH, into, nullptr);
}

void DisplayListBuilder::build(const Scene& scene, int outW, int outH, DisplayList& into, const DisplayList* last) {
    // The text being typed into ends in a caret.
    caretTexts_.clear();
    if (const TextInput* input = scene.focusedInput()) {
        const Text* t = input->display ? input->display : input->gameObject().getComponentInChildren<Text>();
        if (t) caretTexts_.insert(t);
    }
    if (last == nullptr || &into == last || !buildChanged(scene, outW, outH, into, *last)) {
        buildWhole(scene, outW, outH, into);
        keptValid_ = false;
        differValid_ = false;
    }
    noteBuilt(scene, outW, outH, into);
}

void DisplayListBuilder::noteBuilt(const Scene& scene, int outW, int outH, const DisplayList& into) {
    builtAt_ = scene.changeCounter();
    earlierInto_ = builtInto_;
    earlierItems_ = builtItems_;
    builtInto_ = &into;
    builtItems_ = into.items.size();
    builtW_ = outW;
    builtH_ = outH;
    builtLang_ = fontLang_;
    if (builtCarets_ != caretTexts_) builtCarets_ = caretTexts_;
}

bool DisplayListBuilder::buildChanged(const Scene& scene, int outW, int outH, DisplayList& into,
                                      const DisplayList& last) {
    if (!visitsValid_ || &last != builtInto_ || last.items.size() != builtItems_ || outW != builtW_ ||
        outH != builtH_ || fontLang_ != builtLang_ || caretTexts_ != builtCarets_ ||
        last.canvas.x != scene.canvasSize().x || last.canvas.y != scene.canvasSize().y)
        return false;
    const bool unchanged = scene.changeCounter() == builtAt_;
    const GameObject* changed = unchanged ? nullptr : scene.onlyObjectChangedSince(builtAt_);
    if (!unchanged && changed == nullptr) return false;
    std::size_t v = visits_.size();
    if (changed != nullptr)
        for (std::size_t k = 0; k < visits_.size() && v == visits_.size(); ++k)
            if (visits_[k].object == changed) v = k;
    if (changed != nullptr && v == visits_.size()) return false;  // not drawn last time

    // `into` may still hold the list `last` was built from, untouched since: then the two
    // differ only in the items `last` rebuilt and its focus ring, and only those are copied.
    const bool fromEarlier = differValid_ && keptFrom_ == &into && &into == earlierInto_ &&
                             into.items.size() == earlierItems_ && differTo_ <= walkEnd_ &&
                             walkEnd_ <= into.items.size();
    const std::size_t differFrom = differFrom_, differTo = differTo_;
    differValid_ = false;
    keptValid_ = false;

    into.width = last.width;
    into.height = last.height;
    into.canvas = last.canvas;
    into.scale = last.scale;
    into.offsetX = last.offsetX;
    into.offsetY = last.offsetY;
    into.background = last.background;
    into.fontLanguage = fontLang_;
    out_ = &into;
    if (unchanged) {
        if (fromEarlier) {
            for (std::size_t i = differFrom; i < differTo; ++i) into.items[i] = last.items[i];
            into.items.resize(walkEnd_);
            into.items.insert(into.items.end(), last.items.begin() + static_cast<std::ptrdiff_t>(walkEnd_),
                              last.items.end());
        } else {
            used_ = 0;
            for (const DrawItem& item : last.items) next() = item;
            into.items.resize(used_);
        }
        out_ = nullptr;
        kept_ = {last.items.size(), 0, 0, 0};
        keptFrom_ = &last;
        keptValid_ = true;
        differFrom_ = differTo_ = 0;
        differValid_ = true;
        return true;
    }
    const Visit old = visits_[v];
    if (fromEarlier) {
        used_ = old.firstItem;
    } else {
        used_ = 0;
        for (std::size_t i = 0; i < old.firstItem; ++i) next() = last.items[i];
    }
    const std::size_t mark = visits_.size();
    noted_ = false;
    walk(*changed, old.parent, old.alpha, old.clip);
    if (noted_) {
        // A camera or scroll bar in it: what it says reaches beyond the subtree.
        visits_.resize(mark);
        out_ = nullptr;
        return false;
    }
    const std::size_t items = used_ - old.firstItem;
    const bool aligned = items == old.endItem - old.firstItem;
    const std::size_t lastWalkEnd = walkEnd_;
    if (fromEarlier && aligned) {
        // Everything else is in place but what the last list rebuilt.
        for (std::size_t i = differFrom; i < differTo; ++i)
            if (i < old.firstItem || i >= old.endItem) into.items[i] = last.items[i];
        used_ = walkEnd_;
    } else {
        if (fromEarlier)
            for (std::size_t i = differFrom; i < std::min(differTo, old.firstItem); ++i) into.items[i] = last.items[i];
        for (std::size_t i = old.endItem; i < walkEnd_; ++i) next() = last.items[i];
    }
    // The ring around the focused control follows it wherever it is drawn now.
    walkEnd_ = used_;
    focusRing(scene, canvas_);
    into.items.resize(used_);
    out_ = nullptr;
    kept_ = {old.firstItem, old.endItem, old.firstItem + items, lastWalkEnd - old.endItem};
    keptFrom_ = &last;
    keptValid_ = true;
    if (aligned) {
        differFrom_ = old.firstItem;
        differTo_ = old.endItem;
        differValid_ = true;
    }
    // The subtree's visits take the old ones' places when it drew as many items from as many
    // objects; otherwise the next list is built whole.
    if (aligned && visits_.size() - mark == old.endVisit - old.firstVisit) {
        for (std::size_t k = mark; k < visits_.size(); ++k) {
            Visit moved = visits_[k];
            moved.firstVisit = moved.firstVisit - mark + old.firstVisit;
            moved.endVisit = moved.endVisit - mark + old.firstVisit;
            visits_[old.firstVisit + (k - mark)] = moved;
        }
    } else {
        visitsValid_ = false;
    }
    visits_.resize(mark);
    return true;
}

void DisplayListBuilder::buildWhole(const Scene& scene, int outW, int outH, DisplayList& into) {
    fitCanvas(into, outW, outH, scene.canvasSize());
    into.fontLanguage = fontLang_;
    out_ = &into;

    const int cx = px(into.offsetX), cy = px(into.offsetY);
    const PixelRect canvas{cx, cy, cx + px(into.canvas.x * into.scale), cy + px(into.canvas.y * into.scale)};
    // Scroll views show their content only inside the viewport. The walk finds the scroll bars
    // as it goes, so it starts from the viewports of the last list and walks once more in the
    // rare frame where they changed.
    for (int pass = 0; pass < 2; ++pass) {
        used_ = 0;
        cameraFound_ = false;
        into.background = Color{0.0f, 0.0f, 0.0f, 1.0f};
        viewportsSeen_.clear();
        visits_.clear();
        walk(scene.root(), Transform{}, 1.0f, canvas);
        if (viewportsSeen_ == viewports_) break;
        viewports_.swap(viewportsSeen_);
    }
    walkEnd_ = used_;
    canvas_ = canvas;
    focusRing(scene, canvas);
    into.items.resize(used_);
    out_ = nullptr;
    visitsValid_ = true;
    if (fitted_.size() > 4000) fitted_.clear();
}

void DisplayListBuilder::walk(const GameObject& o, const Transform& parent, float alpha, PixelRect clip) {
    if (!o.activeSelf()) return;
    const std::size_t visit = visits_.size();
    visits_.push_back({&o, parent, alpha, clip, used_, used_, visit, visit + 1});
    alpha *= o.alpha();
    if (alpha <= 0.0f) {
        // Nothing of it is drawn, but its scroll bars and cameras still count.
        walkHidden(o);
        return;
    }
    const Transform t = objectTransform(parent, o);
    const Rect world = t.box(o.rect().w, o.rect().h);

    // An image takes the state tint of the first pressable control on its object (as
    // Image::displayColor does). Each component's role is looked up once.
    const auto& components = o.components();
    constexpr std::size_t kKept = 16;
    TypeRole roles[kKept];
    const Selectable* control = nullptr;
    for (std::size_t i = 0; i < components.size(); ++i) {
        const TypeRole r = roleOf(*components[i]);
        if (i < kKept) roles[i] = r;
        if (r.selectable && !control) control = static_cast<const Selectable*>(components[i].get());
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
        const auto& c = components[i];
        const Role role = i < kKept ? roles[i].role : roleOf(*c).role;
        if (role == Role::None) continue;
        if (role == Role::Camera || role == Role::ScrollBar) {
            note(*c, role);
            continue;
        }
        if (!c->enabled() || c->destroyPending()) continue;
        if (role == Role::Image) {
            const auto& im = *static_cast<const Image*>(c.get());
            image(im, control ? im.color() * control->tint() : im.color(), world, t.scale, alpha, clip);
        } else {
            text(*static_cast<const Text*>(c.get()), world, t.scale, alpha, clip);
        }
    }

    if (!viewports_.empty() && viewports_.count(&o) != 0)
        clip = clip.intersect({toX(world.x), toY(world.y), toX(world.x + world.w), toY(world.y + world.h)});
    for (std::size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i), t, alpha, clip);
    visits_[visit].endItem = used_;
    visits_[visit].endVisit = visits_.size();
}

// The first active camera in the scene's order clears the canvas; scroll bars name viewports.
void DisplayListBuilder::note(const Component& c, Role role) {
    noted_ = true;
    if (role == Role::Camera) {
        const auto& cam = static_cast<const Camera&>(c);
        if (!cameraFound_ && cam.isActiveAndEnabled()) {
            cameraFound_ = true;
            out_->background = cam.backgroundColor();
        }
    } else if (const GameObject* v = static_cast<const ScrollBar&>(c).viewport) {
        viewportsSeen_.insert(v);
    }
}

void DisplayListBuilder::walkHidden(const GameObject& o) {
    if (!o.activeSelf()) return;
    for (const auto& c : o.components()) {
        const Role role = roleOf(*c).role;
        if (role == Role::Camera || role == Role::ScrollBar) note(*c, role);
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) walkHidden(*o.child(i));
}

void DisplayListBuilder::box(int x0, int y0, int x1, int y1, int radius, int rim, Color c, const PixelRect& clip) {
    if (x1 <= x0 || y1 <= y0) return;
    DrawItem& item = next();
    item.kind = DrawItem::Kind::Box;
    item.rect = {x0, y0, x1, y1};
    item.clip = clip;
    item.color = c;
    item.radius = radius;
    item.rim = rim;
    item.pixelSize = item.wrapWidth = item.margin = 0;
    item.align = TextAlign::Center;
    item.bold = false;
    item.name.clear();
}

void DisplayListBuilder::image(const Image& image, Color c, Rect world, Vec2 worldScale, float alpha,
                               const PixelRect& clip) {
    c.a *= alpha;
    if (c.a <= 0.0f) return;
    const float k = image.imageScale();
    if (k != 1.0f) {
        const Vec2 centre = world.centre();
        world = {centre.x - world.w * k * 0.5f, centre.y - world.h * k * 0.5f, world.w * k, world.h * k};
    }
    const int x0 = toX(world.x), y0 = toY(world.y);
    const int x1 = toX(world.x + world.w), y1 = toY(world.y + world.h);
    if (x1 <= x0 || y1 <= y0) return;

    const std::string& name = image.sprite();
    const SpriteLook* look = nullptr;
    if (!name.empty()) {
        auto known = spriteByName_.find(name);
        if (known == spriteByName_.end()) known = spriteByName_.emplace(name, findSprite(name)).first;
        look = known->second;
    }
    if (!look) {
        if (!name.empty() && unknownSprites_.insert(name).second)
            Log::write("Renderer: unknown sprite \"" + name + "\", drawn as a plain box");
        const float radius =
            image.cornerRadius() * std::min(std::fabs(worldScale.x), std::fabs(worldScale.y)) * out_->scale;
        box(x0, y0, x1, y1, px(radius), 0, c, clip);
        return;
    }
    const int side = std::min(x1 - x0, y1 - y0);
    for (const SpriteLayer& layer : look->layers) {
        Color lc = layer.ownColor ? Color{layer.tint.r, layer.tint.g, layer.tint.b, layer.tint.a * c.a} : c * layer.tint;
        if (lc.a <= 0.0f) continue;
        const int inset = px(layer.inset * side);
        const int a0 = x0 + inset, b0 = y0 + inset, a1 = x1 - inset, b1 = y1 - inset;
        if (a1 <= a0 || b1 <= b0) continue;
        const int s = std::min(a1 - a0, b1 - b0);
        switch (layer.kind) {
            case SpriteLayer::Kind::Box:
                box(a0, b0, a1, b1, px(layer.radius * s), 0, lc, clip);
                break;
            case SpriteLayer::Kind::Ring:
                box(a0, b0, a1, b1, px(layer.radius * s), std::max(1, px(layer.rim * s)), lc, clip);
                break;
            case SpriteLayer::Kind::Icon: {
                DrawItem& item = next();
                item.kind = DrawItem::Kind::Icon;
                item.rect = {a0, b0, a1, b1};
                item.clip = clip;
                item.color = lc;
                item.radius = item.rim = item.pixelSize = item.wrapWidth = item.margin = 0;
                item.align = TextAlign::Center;
                item.bold = false;
                item.name = layer.icon;
                break;
            }
        }
    }
}

void DisplayListBuilder::text(const Text& text, Rect world, Vec2 worldScale, float alpha, const PixelRect& clip) {
    const bool caretHere = caretTexts_.count(&text) != 0;
    if (text.text().empty() && !caretHere) return;
    Color c = text.color();
    c.a *= alpha;
    if (c.a <= 0.0f) return;
    const float unit = std::fabs(worldScale.y) * out_->scale;
    const int requested = px(text.fontSize() * unit);
    if (requested < 1) return;
    const int boxW = px(world.w * out_->scale), boxH = px(world.h * out_->scale);
    if (caretHere) caret(text, world, requested, c, clip);
    if (text.text().empty()) return;
    const TextAlign align = text.hAlign() == HAlign::Left    ? TextAlign::Left
                            : text.hAlign() == HAlign::Right ? TextAlign::Right
                                                             : TextAlign::Center;
    int fittedWrap = 0;
    FitEntry& entry = fitted_[&text];
    if (entry.fitted.pixelSize == 0 || entry.requested != requested || entry.boxW != boxW || entry.boxH != boxH ||
        entry.bold != text.bold() || entry.wrap != text.wrap() || entry.align != align || entry.lang != fontLang_ ||
        entry.text != text.text()) {
        std::string key = text.text();
        key += '\x1f';
        key += fontLang_;
        key += '\x1f';
        key += std::to_string(requested);
        key += text.bold() ? 'b' : 'r';
        key += text.wrap() ? 'w' : 'n';
        key += std::to_string(static_cast<int>(align));
        key += ':';
        key += std::to_string(boxW);
        key += 'x';
        key += std::to_string(boxH);
        auto known = fitByKey_.find(key);
        if (known == fitByKey_.end()) {
            // The label's size and wrapping come from fitText, measured in label units at this
            // output's scale (sizes round to whole pixels, as drawing does).
            TextRequest req;
            req.lang = fontLang_;
            req.align = align;
            const TextMeasureFn inUnits = [&](std::string_view s, float fontSize, bool bold, float wrap) {
                TextRequest r = req;
                r.text = s;
                r.bold = bold;
                r.pixelSize = std::max(1, px(fontSize * unit));
                r.wrapWidth = wrap > 0.0f ? std::max(1, px(wrap * unit)) : 0;
                const TextMetrics mm = measure_.measure(r);
                TextExtent e;
                e.width = static_cast<float>(mm.width) / unit;
                e.height = static_cast<float>(mm.height) / unit;
                e.lines = mm.lines;
                e.brokeWord = mm.brokeWord;
                return e;
            };
            const TextFit fit = fitText(text, inUnits);
            req.text = text.text();
            req.bold = text.bold();
            req.wrapWidth = fit.wrapWidth > 0.0f ? std::max(1, boxW) : 0;
            const int size = std::max(1, px(fit.fontSize * unit));
            req.pixelSize = size;
            const TextMetrics m = measure_.measure(req);
            fittedWrap = req.wrapWidth;
            if (fitByKey_.size() > 4000) fitByKey_.clear();
            known = fitByKey_.emplace(std::move(key), Fitted{size, m.width, m.height, m.margin, fittedWrap}).first;
        }
        entry.text = text.text();
        entry.lang = fontLang_;
        entry.requested = requested;
        entry.boxW = boxW;
        entry.boxH = boxH;
        entry.bold = text.bold();
        entry.wrap = text.wrap();
        entry.align = align;
        entry.fitted = known->second;
    }
    const Fitted& f = entry.fitted;
    const int bx = toX(world.x), by = toY(world.y);
    int x = bx, y = by;
    if (text.hAlign() == HAlign::Center) x = bx + (boxW - f.width) / 2;
    else if (text.hAlign() == HAlign::Right) x = bx + boxW - f.width;
    if (text.vAlign() == VAlign::Middle) y = by + (boxH - f.height) / 2;
    else if (text.vAlign() == VAlign::Bottom) y = by + boxH - f.height;

    DrawItem& item = next();
    item.kind = DrawItem::Kind::Text;
    item.rect = {x, y, x + f.width, y + f.height};
    item.clip = clip;
    item.color = c;
    item.pixelSize = f.pixelSize;
    item.wrapWidth = f.wrapWidth;
    item.margin = f.margin;
    item.align = align;
    item.bold = text.bold();
    item.radius = item.rim = 0;
    item.name = text.text();
}

// The keyboard's focus: a ring of the accent colour around the focused control, over
// everything, with a white line inside it so it reads on light and dark cards alike.
void DisplayListBuilder::focusRing(const Scene& scene, const PixelRect& clip) {
    const GameObject* o = focusRingTarget(scene);
    if (o == nullptr) return;
    const float alpha = o->worldAlpha();
    if (alpha <= 0.0f) return;
    const Rect r = o->worldRect();
    const Vec2 scale = o->worldScale();
    float corner = 0.0f;
    if (const Image* im = o->getComponent<Image>(); im != nullptr && im->sprite().empty())
        corner = im->cornerRadius() * std::min(std::fabs(scale.x), std::fabs(scale.y));
    const float gap = 6.0f, line = 4.0f, rim = 9.0f;  // canvas units
    const auto ring = [&](float outset, float width, Color c) {
        const int x0 = toX(r.x - outset), y0 = toY(r.y - outset);
        const int x1 = toX(r.x + r.w + outset), y1 = toY(r.y + r.h + outset);
        c.a *= alpha;
        box(x0, y0, x1, y1, px((corner + outset) * out_->scale), std::max(1, px(width * out_->scale)), c, clip);
    };
    ring(gap + line + rim, rim, kFocusRing);
    ring(gap + line, line, Color{1.0f, 1.0f, 1.0f, 1.0f});
}

// A bar after the last line of a text being typed into (placed by the text's own layout).
void DisplayListBuilder::caret(const Text& text, Rect world, int pixelSize, Color c, const PixelRect& clip) {
    TextRequest req;
    req.text = text.text();
    req.lang = fontLang_;
    req.bold = text.bold();
    req.pixelSize = pixelSize;
    const TextMetrics m = measure_.measure(req);
    const int boxW = px(world.w * out_->scale), boxH = px(world.h * out_->scale);
    const int bx = toX(world.x), by = toY(world.y);
    const int h = std::max(m.height, pixelSize);
    int x = bx + m.width;
    if (text.hAlign() == HAlign::Center) x = bx + (boxW + m.width) / 2;
    else if (text.hAlign() == HAlign::Right) x = bx + boxW;
    int y = by;
    if (text.vAlign() == VAlign::Middle) y = by + (boxH - h) / 2;
    else if (text.vAlign() == VAlign::Bottom) y = by + boxH - h;
    const int w = std::max(2, pixelSize / 16);
    box(x + w, y + h / 8, x + 2 * w, y + h - h / 8, 0, 0, c, clip);
}

}  // namespace ninesquare
