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
#include <cstring>

namespace ninesquare {
namespace {

const Color kFocusRing = Color::fromBytes(255, 140, 0);

// The output size and canvas mapping of `from`, for a list built to match it.
void sameMapping(DisplayList& into, const DisplayList& from) {
    into.width = from.width;
    into.height = from.height;
    into.canvas = from.canvas;
    into.scale = from.scale;
    into.offsetX = from.offsetX;
    into.offsetY = from.offsetY;
}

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

inline DisplayListBuilder::TypeRole DisplayListBuilder::roleOf(const Component& c) {
    const std::type_info* type = &typeid(c);
    RoleSlot& slot = recentRoles_[(reinterpret_cast<std::uintptr_t>(type) >> 4) % kRecentRoles];
    if (slot.type != type) slot = {type, roleOfType(c, type)};
    return slot.role;
}

DisplayListBuilder::TypeRole DisplayListBuilder::roleOfType(const Component& c, const std::type_info* type) {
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
    if (!visitsDescribe(last) || outW != builtW_ || outH != builtH_ || fontLang_ != builtLang_ ||
        caretTexts_ != builtCarets_ || last.canvas.x != scene.canvasSize().x || last.canvas.y != scene.canvasSize().y)
        return false;
    const bool unchanged = scene.changeCounter() == builtAt_;
    if (!unchanged && !findTargets(scene)) return false;

    // `into` may still hold the list `last` was built from, untouched since: then the two
    // differ only in the items `last` rebuilt and its focus ring, and only those are copied.
    const bool fromEarlier = differValid_ && keptFrom_ == &into && &into == earlierInto_ &&
                             into.items.size() == earlierItems_ && differTo_ <= walkEnd_ &&
                             walkEnd_ <= into.items.size();
    differValid_ = false;
    keptValid_ = false;

    sameMapping(into, last);
    into.background = last.background;
    into.fontLanguage = fontLang_;
    out_ = &into;
    bool built = false;
    if (unchanged) {
        if (fromEarlier) {
            for (std::size_t i = differFrom_; i < differTo_; ++i) into.items[i] = last.items[i];
            into.items.resize(walkEnd_);
            into.items.insert(into.items.end(), last.items.begin() + static_cast<std::ptrdiff_t>(walkEnd_),
                              last.items.end());
        } else {
            used_ = 0;
            for (const DrawItem& item : last.items) next() = item;
            into.items.resize(used_);
        }
        kept_ = {last.items.size(), 0, 0, 0};
        keptFrom_ = &last;
        keptValid_ = true;
        differFrom_ = differTo_ = 0;
        differValid_ = true;
        built = true;
    } else if (targets_.size() == 1 && targets_[0].subtree) {
        built = rebuildSubtree(scene, into, last, targets_[0].visit, fromEarlier);
    } else {
        built = rebuildTargets(scene, into, last);
    }
    out_ = nullptr;
    return built;
}

// The visit `o` was drawn in (the last single target's first), or size_t(-1) when none.
std::size_t DisplayListBuilder::visitOf(const GameObject& o) const {
    if (hintVisit_ < visits_.size() && visits_[hintVisit_].object == &o) return hintVisit_;
    for (std::size_t v = 0; v < visits_.size(); ++v)
        if (visits_[v].object == &o) return v;
    return static_cast<std::size_t>(-1);
}

// The objects changed since the last list, each found among the visits of its walk: targets_,
// in walk order, none inside another's subtree. False when one cannot be placed.
bool DisplayListBuilder::findTargets(const Scene& scene) {
    std::span<const Scene::ObjectChange> changes;
    if (!scene.objectChangesSince(builtAt_, changes) || changes.empty()) return false;
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    changedObjects_.clear();
    for (const Scene::ObjectChange& c : changes) {
        const bool subtree = c.kind == Scene::ObjectChange::Kind::Subtree;
        bool known = false;
        for (ChangedObject& e : changedObjects_) {
            if (e.object == c.object) {
                e.subtree = e.subtree || subtree;
                known = true;
                break;
            }
        }
        if (!known) changedObjects_.push_back({c.object, subtree, kNone});
        if (changedObjects_.size() > 128) return false;  // as cheap to build it whole
    }
    if (changedObjects_.size() == 1) {
        ChangedObject& only = changedObjects_[0];
        only.visit = visitOf(*only.object);
    } else {
        // One pass over the visits, each looked up in a small open table of the objects.
        std::size_t bits = 4;
        while ((std::size_t{1} << bits) < changedObjects_.size() * 4) ++bits;
        const std::size_t mask = (std::size_t{1} << bits) - 1;
        const auto slotOf = [&](const GameObject* o) {
            return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(o) >> 4) * 0x9e3779b97f4a7c15ULL >>
                                            (64 - bits));
        };
        table_.assign(mask + 1, kNone);
        for (std::size_t i = 0; i < changedObjects_.size(); ++i) {
            std::size_t slot = slotOf(changedObjects_[i].object);
            while (table_[slot] != kNone) slot = (slot + 1) & mask;
            table_[slot] = i;
        }
        for (std::size_t k = 0; k < visits_.size(); ++k) {
            const GameObject* o = visits_[k].object;
            for (std::size_t slot = slotOf(o); table_[slot] != kNone; slot = (slot + 1) & mask) {
                ChangedObject& e = changedObjects_[table_[slot]];
                if (e.object == o) {
                    if (e.visit == kNone) e.visit = k;
                    break;
                }
            }
        }
    }
    // An object not drawn last time (shown since, or under one shown) must lie in the subtree
    // of another that is walked again.
    for (const ChangedObject& e : changedObjects_) {
        if (e.visit != kNone) continue;
        bool covered = false;
        for (const GameObject* p = e.object->parent(); p != nullptr && !covered; p = p->parent())
            for (const ChangedObject& f : changedObjects_)
                if (f.object == p && f.subtree && f.visit != kNone) covered = true;
        if (!covered) return false;
    }
    targets_.clear();
    for (const ChangedObject& e : changedObjects_)
        if (e.visit != kNone) targets_.push_back({e.visit, e.subtree});
    std::sort(targets_.begin(), targets_.end(), [](const Target& a, const Target& b) { return a.visit < b.visit; });
    std::size_t kept = 0, coveredTo = 0;
    for (const Target& t : targets_) {
        if (t.visit < coveredTo) continue;  // inside a subtree walked again
        targets_[kept++] = t;
        if (t.subtree) coveredTo = visits_[t.visit].endVisit;
    }
    targets_.resize(kept);
    if (targets_.size() == 1) hintVisit_ = targets_[0].visit;
    return !targets_.empty();
}

// One object's subtree walked again in place of its old items.
bool DisplayListBuilder::rebuildSubtree(const Scene& scene, DisplayList& into, const DisplayList& last,
                                        std::size_t v, bool fromEarlier) {
    const std::size_t differFrom = differFrom_, differTo = differTo_;
    const Visit old = visits_[v];
    if (fromEarlier) {
        used_ = old.firstItem;
    } else {
        used_ = 0;
        for (std::size_t i = 0; i < old.firstItem; ++i) next() = last.items[i];
    }
    const std::size_t mark = visits_.size();
    noted_ = false;
    walk(*old.object, old.parent, old.alpha, old.clip);
    if (noted_) {
        // A camera or scroll bar in it: what it says reaches beyond the subtree.
        visits_.resize(mark);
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
    kept_ = {old.firstItem, old.endItem, old.firstItem + items, lastWalkEnd - old.endItem};
    keptFrom_ = &last;
    keptValid_ = true;
    if (aligned) {
        differFrom_ = old.firstItem;
        differTo_ = old.endItem;
        differValid_ = true;
    }
    // The subtree's visits take the old ones' places; when it drew another number of items or
    // objects, the visits after it move and those around it end elsewhere.
    const std::size_t fresh = visits_.size() - mark, stale = old.endVisit - old.firstVisit;
    for (std::size_t k = mark; k < visits_.size(); ++k) {
        visits_[k].firstVisit = visits_[k].firstVisit - mark + old.firstVisit;
        visits_[k].endVisit = visits_[k].endVisit - mark + old.firstVisit;
    }
    if (aligned && fresh == stale) {
        std::copy(visits_.begin() + static_cast<std::ptrdiff_t>(mark), visits_.end(),
                  visits_.begin() + static_cast<std::ptrdiff_t>(old.firstVisit));
        visits_.resize(mark);
        return true;
    }
    const std::ptrdiff_t itemShift = static_cast<std::ptrdiff_t>(items) - static_cast<std::ptrdiff_t>(old.endItem - old.firstItem);
    const std::ptrdiff_t visitShift = static_cast<std::ptrdiff_t>(fresh) - static_cast<std::ptrdiff_t>(stale);
    const auto moved = [](std::size_t& at, std::ptrdiff_t by) {
        at = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(at) + by);
    };
    for (std::size_t k = 0; k < old.firstVisit; ++k) {
        Visit& around = visits_[k];
        if (around.endVisit <= old.firstVisit) continue;
        moved(around.endItem, itemShift);
        moved(around.endVisit, visitShift);
    }
    for (std::size_t k = old.endVisit; k < mark; ++k) {
        Visit& after = visits_[k];
        moved(after.firstItem, itemShift);
        moved(after.ownEnd, itemShift);
        moved(after.endItem, itemShift);
        moved(after.firstVisit, visitShift);
        moved(after.endVisit, visitShift);
    }
    oldVisits_.assign(visits_.begin() + static_cast<std::ptrdiff_t>(mark), visits_.end());
    visits_.resize(mark);
    visits_.erase(visits_.begin() + static_cast<std::ptrdiff_t>(old.firstVisit),
                  visits_.begin() + static_cast<std::ptrdiff_t>(old.endVisit));
    visits_.insert(visits_.begin() + static_cast<std::ptrdiff_t>(old.firstVisit), oldVisits_.begin(), oldVisits_.end());
    return true;
}

// Several targets: each subtree target walked again, each look target's own items drawn
// again, the items and visits between them copied (the visits' places and ends moved by what
// the targets before them grew or shrank).
bool DisplayListBuilder::rebuildTargets(const Scene& scene, DisplayList& into, const DisplayList& last) {
    oldVisits_.swap(visits_);
    visits_.clear();
    copiedVisits_.clear();
    shifts_.clear();
    used_ = 0;
    noted_ = false;
    std::ptrdiff_t itemShift = 0, visitShift = 0;
    std::size_t oldItem = 0, oldVisit = 0;
    const auto moved = [](std::size_t at, std::ptrdiff_t by) {
        return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(at) + by);
    };
    // The visits before `visit` and the items before `item`, copied. A visit that ends before
    // the next target moves as a whole; one around it (an ancestor of targets) gets its ends
    // once every target is done.
    const auto copyUpTo = [&](std::size_t visit, std::size_t item) {
        for (; oldVisit < visit; ++oldVisit) {
            Visit c = oldVisits_[oldVisit];
            c.firstItem = moved(c.firstItem, itemShift);
            c.ownEnd = moved(c.ownEnd, itemShift);
            c.firstVisit = visits_.size();
            if (c.endVisit <= visit) {
                c.endItem = moved(c.endItem, itemShift);
                c.endVisit = moved(c.endVisit, visitShift);
            } else {
                copiedVisits_.push_back(visits_.size());
            }
            visits_.push_back(c);
        }
        for (; oldItem < item; ++oldItem) next() = last.items[oldItem];
    };
    for (const Target& t : targets_) {
        const Visit old = oldVisits_[t.visit];
        copyUpTo(t.visit, old.firstItem);
        const std::size_t items = used_;
        if (t.subtree) {
            const std::size_t visits = visits_.size();
            walk(*old.object, old.parent, old.alpha, old.clip);
            itemShift += static_cast<std::ptrdiff_t>(used_ - items) - static_cast<std::ptrdiff_t>(old.endItem - old.firstItem);
            visitShift += static_cast<std::ptrdiff_t>(visits_.size() - visits) -
                          static_cast<std::ptrdiff_t>(old.endVisit - old.firstVisit);
            oldItem = old.endItem;
            oldVisit = old.endVisit;
        } else {
            const GameObject& o = *old.object;
            if (!o.activeSelf()) noted_ = true;
            const std::size_t at = visits_.size();
            Visit c = old;
            c.firstItem = used_;
            c.firstVisit = at;
            copiedVisits_.push_back(at);
            visits_.push_back(c);
            if (!noted_) redrawOwn(o, old.parent, old.alpha, old.clip);
            visits_[at].ownEnd = used_;
            itemShift += static_cast<std::ptrdiff_t>(used_ - items) - static_cast<std::ptrdiff_t>(old.ownEnd - old.firstItem);
            oldItem = old.ownEnd;
            oldVisit = t.visit + 1;
        }
        if (noted_) break;
        shifts_.push_back({t.visit, itemShift, visitShift});
    }
    if (noted_) {
        // A camera or scroll bar, or an object no longer there: build it whole.
        visits_.swap(oldVisits_);
        return false;
    }
    const Target& lastTarget = targets_.back();
    const Visit& lastOld = oldVisits_[lastTarget.visit];
    const std::size_t lastOldEnd = lastTarget.subtree ? lastOld.endItem : lastOld.ownEnd;
    const std::size_t firstItem = oldVisits_[targets_.front().visit].firstItem;
    const std::size_t lastWalkEnd = walkEnd_;
    copyUpTo(oldVisits_.size(), walkEnd_);
    // A visit around targets ends after every target that begins before its old end.
    for (std::size_t k : copiedVisits_) {
        Visit& c = visits_[k];
        const auto after = std::partition_point(shifts_.begin(), shifts_.end(),
                                                [&](const Shift& s) { return s.visit < c.endVisit; });
        if (after == shifts_.begin()) continue;
        const Shift& s = *(after - 1);
        c.endItem = moved(c.endItem, s.items);
        c.endVisit = moved(c.endVisit, s.visits);
    }
    walkEnd_ = used_;
    focusRing(scene, canvas_);
    into.items.resize(used_);
    kept_ = {firstItem, lastOldEnd, static_cast<std::size_t>(static_cast<std::ptrdiff_t>(lastOldEnd) + itemShift),
             lastWalkEnd - lastOldEnd};
    keptFrom_ = &last;
    keptValid_ = true;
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

// The items of one object's own components (not its children's).
[[gnu::always_inline]] inline void DisplayListBuilder::drawOwn(const GameObject& o, const Transform& t, const Rect& world, float alpha,
                                 const PixelRect& clip) {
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
}

void DisplayListBuilder::walk(const GameObject& o, const Transform& parent, float alpha, PixelRect clip) {
    if (!o.activeSelf()) return;
    const std::size_t visit = visits_.size();
    visits_.push_back({&o, parent, alpha, clip, used_, used_, used_, visit, visit + 1});
    const bool over = &o == override_.object;
    alpha *= over ? override_.alpha : o.alpha();
    if (alpha <= 0.0f) {
        // Nothing of it is drawn, but its scroll bars and cameras still count.
        walkHidden(o);
        return;
    }
    const Transform t = over ? childTransform(parent, override_.rect, override_.scale) : objectTransform(parent, o);
    const Rect world = t.box(o.rect().w, o.rect().h);
    if (!o.components().empty()) {
        drawOwn(o, t, world, alpha, clip);
        visits_[visit].ownEnd = used_;
    }

    if (!viewports_.empty() && viewports_.count(&o) != 0)
        clip = clip.intersect({toX(world.x), toY(world.y), toX(world.x + world.w), toY(world.y + world.h)});
    for (std::size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i), t, alpha, clip);
    visits_[visit].endItem = used_;
    visits_[visit].endVisit = visits_.size();
}

bool DisplayListBuilder::drawsSameWith(const Scene& scene, const DisplayList& last, const GameObject& o,
                                       const Rect& rect, Vec2 scale, float alpha) {
    if (!visitsDescribe(last) || walkEnd_ != builtItems_ || scene.changeCounter() != builtAt_ ||
        rect.w != o.rect().w || rect.h != o.rect().h)
        return false;
    const std::size_t v = visitOf(o);
    if (v >= visits_.size()) return false;
    const Visit old = visits_[v];
    sameMapping(probe_, last);
    const std::size_t mark = visits_.size();
    const bool cameraFound = cameraFound_;
    out_ = &probe_;
    used_ = 0;
    noted_ = false;
    override_ = {&o, rect, scale, alpha};
    walk(o, old.parent, old.alpha, old.clip);
    override_.object = nullptr;
    out_ = nullptr;
    visits_.resize(mark);
    cameraFound_ = cameraFound;
    const std::size_t n = old.endItem - old.firstItem;
    // A camera or a scroll bar in it: what it says reaches beyond the subtree.
    if (noted_ || used_ != n) return false;
    return std::equal(probe_.items.begin(), probe_.items.begin() + static_cast<std::ptrdiff_t>(n),
                      last.items.begin() + static_cast<std::ptrdiff_t>(old.firstItem));
}

// What one object itself draws again, as its walk did (parent, alpha and clip from its visit).
void DisplayListBuilder::redrawOwn(const GameObject& o, const Transform& parent, float alpha, const PixelRect& clip) {
    alpha *= o.alpha();
    if (alpha <= 0.0f) {
        walkHidden(o);
        return;
    }
    const Transform t = objectTransform(parent, o);
    drawOwn(o, t, t.box(o.rect().w, o.rect().h), alpha, clip);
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
    // The fit is worked out in the label's units at this scale: it depends on the exact scale
    // and rect, not only on the pixel sizes they round to.
    const Rect& own = text.gameObject().rect();
    FitEntry& entry = fitted_[&text];
    if (entry.fitted.pixelSize == 0 || entry.requested != requested || entry.boxW != boxW || entry.boxH != boxH ||
        entry.unit != unit || entry.fontSize != text.fontSize() || entry.rectW != own.w || entry.rectH != own.h ||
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
        for (float f : {unit, text.fontSize(), own.w, own.h}) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &f, sizeof bits);
            key += ':';
            key += std::to_string(bits);
        }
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
                const TextMetrics mm = measured(r);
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
            const TextMetrics m = measured(req);
            fittedWrap = req.wrapWidth;
            if (fitByKey_.size() > 4000) fitByKey_.clear();
            known = fitByKey_.emplace(std::move(key), Fitted{size, m.width, m.height, m.margin, fittedWrap}).first;
        }
        entry.text = text.text();
        entry.lang = fontLang_;
        entry.requested = requested;
        entry.unit = unit;
        entry.fontSize = text.fontSize();
        entry.rectW = own.w;
        entry.rectH = own.h;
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

// The front end's measure of one request, kept: labels come back to the sizes they had (a
// pulse scales a cell's digit through the same pixel sizes at every press).
TextMetrics DisplayListBuilder::measured(const TextRequest& r) {
    std::string& key = measureKey_;
    key.assign(r.text);
    key += '\x1f';
    key += r.lang;
    key += '\x1f';
    key += std::to_string(r.pixelSize);
    key += r.bold ? 'b' : 'r';
    key += std::to_string(r.wrapWidth);
    key += 'a';
    key += std::to_string(static_cast<int>(r.align));
    std::uint32_t spacing = 0;
    std::memcpy(&spacing, &r.lineSpacing, sizeof spacing);
    key += 's';
    key += std::to_string(spacing);
    if (auto known = measures_.find(key); known != measures_.end()) return known->second;
    if (measures_.size() > 4000) measures_.clear();
    const TextMetrics m = measure_.measure(r);
    measures_.emplace(key, m);
    return m;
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
    const TextMetrics m = measured(req);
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
