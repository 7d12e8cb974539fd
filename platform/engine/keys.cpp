// The game's keys and presses by name, as the window's keyboard and the scripts send them
// (see keys.h).
#include "platform/engine/keys.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace ninesquare {
namespace {

const Selectable* firstPressable(const GameObject& o) {
    for (const auto& c : o.components())
        if (auto* s = dynamic_cast<const Selectable*>(c.get()); s && s->pressable()) return s;
    return nullptr;
}

// Pre-order walk in draw order: is an active blocking panel, drawn above `target` and not one
// of its ancestors, lying over point p?
const GameObject* coveringPanel(const GameObject& root, const GameObject& target, Vec2 p) {
    bool passed = false;
    const GameObject* found = nullptr;
    const std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
        if (found || !o.activeSelf()) return;
        if (passed && o.blocksInput() && o.worldRect().contains(p)) {
            found = &o;
            return;
        }
        for (std::size_t i = 0; i < o.childCount() && !found; ++i) walk(*o.child(i));
        if (&o == &target) passed = true;
    };
    walk(root);
    return found;
}

const KeyRole* roleOf(const GameObject& o) { return o.getComponent<KeyRole>(); }
bool hasRole(const GameObject& o, KeyRole::Kind k) {
    const KeyRole* r = roleOf(o);
    return r != nullptr && r->kind == k && r->enabled();
}

// A group is in reach when a press reaches one of its controls (the first that can be is
// usually the first looked at).
bool groupReachable(const Scene& scene, GameObject& group) {
    bool found = false;
    const std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (found || !o.activeSelf()) return;
        if (&o != &group && firstPressable(o)) {
            GameObject* hit = scene.hitTest(o.worldRect().centre());
            if (hit != nullptr && hit->isSelfOrDescendantOf(group)) found = true;
        }
        for (std::size_t i = 0; i < o.childCount() && !found; ++i) walk(*o.child(i));
    };
    walk(group);
    return found;
}

// Top to bottom, then left to right: objects whose middle lies within the height of the first
// object of a row belong to that row.
void readingOrder(std::vector<GameObject*>& stops) {
    struct Placed {
        GameObject* o;
        Rect r;
    };
    std::vector<Placed> placed;
    placed.reserve(stops.size());
    for (GameObject* o : stops) placed.push_back({o, o->worldRect()});
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.r.centre().y < b.r.centre().y; });
    stops.clear();
    std::size_t i = 0;
    while (i < placed.size()) {
        const Rect head = placed[i].r;
        std::size_t j = i + 1;
        while (j < placed.size() && placed[j].r.centre().y < head.y + head.h) ++j;
        std::stable_sort(placed.begin() + static_cast<std::ptrdiff_t>(i), placed.begin() + static_cast<std::ptrdiff_t>(j),
                         [](const Placed& a, const Placed& b) { return a.r.centre().x < b.r.centre().x; });
        for (std::size_t k = i; k < j; ++k) stops.push_back(placed[k].o);
        i = j;
    }
}

bool isStop(const std::vector<GameObject*>& stops, const GameObject* o) {
    return o != nullptr && std::find(stops.begin(), stops.end(), o) != stops.end();
}

GameObject* startOf(const std::vector<GameObject*>& stops) {
    for (GameObject* o : stops)
        if (hasRole(*o, KeyRole::Kind::MainButton)) return o;
    for (GameObject* o : stops)
        if (hasRole(*o, KeyRole::Kind::FirstFocus)) return o;
    return stops.empty() ? nullptr : stops.front();
}

GameObject* mainButtonOf(const std::vector<GameObject*>& stops) {
    for (GameObject* o : stops)
        if (hasRole(*o, KeyRole::Kind::MainButton)) return o;
    return nullptr;
}

GameObject* focusAmong(const Scene& scene, const std::vector<GameObject*>& stops) {
    if (stops.empty()) return nullptr;
    const GameObject* panel = topPanel(scene);
    if (scene.keyFocusPanel() == panel && isStop(stops, scene.keyFocus())) return scene.keyFocus();
    // A dialog starts on its main button each time it comes on top.
    if (GameObject* main = mainButtonOf(stops)) return main;
    if (GameObject* last = scene.rememberedKeyFocus(panel); isStop(stops, last)) return last;
    return startOf(stops);
}

// The focus of the panel on top, kept in the scene (where the ring is drawn).
GameObject* settleFocus(Scene& scene, const std::vector<GameObject*>& stops) {
    GameObject* f = focusAmong(scene, stops);
    scene.setKeyFocus(f, topPanel(scene));
    return f;
}

// The nearest stop from `from` in direction (dx, dy): first among those in line with it (their
// span across the way overlaps its own), else among those within 45 degrees of the way; the least
// distance along the way plus twice the distance across it, between middles. nullptr when none.
// `stops` is in reading order.
GameObject* nearestToward(const std::vector<GameObject*>& stops, const GameObject& from, int dx, int dy) {
    const Rect a = from.worldRect();
    const Vec2 c = a.centre();
    const bool sideways = dx != 0;
    GameObject* best[2] = {nullptr, nullptr};  // in line, within the cone
    float bestScore[2] = {0.0f, 0.0f};
    for (GameObject* o : stops) {
        if (o == &from) continue;
        const Rect b = o->worldRect();
        const Vec2 d = b.centre() - c;
        const float along = d.x * static_cast<float>(dx) + d.y * static_cast<float>(dy);
        const float across = std::fabs(sideways ? d.y : d.x);
        if (along < 1.0f) continue;
        const bool inLine = sideways ? (b.y < a.y + a.h && a.y < b.y + b.h) : (b.x < a.x + a.w && a.x < b.x + b.w);
        const int k = inLine ? 0 : (along >= across ? 1 : -1);
        if (k < 0) continue;
        // Near ties go to the earlier in reading order, whatever the rounding of the rects.
        const float score = along + 2.0f * across;
        if (best[k] == nullptr || score < bestScore[k] - 0.5f) {
            best[k] = o;
            bestScore[k] = score;
        }
    }
    return best[0] != nullptr ? best[0] : best[1];
}

}  // namespace

const GameObject* topPanel(const Scene& scene) {
    const GameObject* top = nullptr;
    const Rect canvas = scene.root().rect();
    const auto coversCanvas = [&canvas](const Rect& r) {
        const float slack = 0.5f;
        return r.x <= canvas.x + slack && r.y <= canvas.y + slack && r.x + r.w >= canvas.x + canvas.w - slack &&
               r.y + r.h >= canvas.y + canvas.h - slack;
    };
    const std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
        if (!o.activeSelf()) return;
        if (o.blocksInput() && coversCanvas(o.worldRect())) top = &o;
        for (std::size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i));
    };
    walk(scene.root());
    return top;
}

std::vector<GameObject*> focusStops(const Scene& scene) {
    const GameObject* top = topPanel(scene);
    std::vector<GameObject*> candidates;
    bool reached = top == nullptr;  // the panel on top and everything drawn after it
    const std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (!o.activeSelf()) return;
        if (&o == top) reached = true;
        if (reached) {
            if (hasRole(o, KeyRole::Kind::OneStop)) {
                candidates.push_back(&o);
                return;
            }
            if (firstPressable(o)) candidates.push_back(&o);
        }
        for (std::size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i));
    };
    walk(scene.root());
    // Only what a press at its middle reaches: nothing drawn over it takes the press.
    std::vector<GameObject*> stops;
    const Rect canvas = scene.root().rect();
    for (GameObject* o : candidates) {
        const Rect r = o->worldRect();
        if (!(r.w > 0.0f) || !(r.h > 0.0f) || !canvas.contains(r.centre())) continue;
        if (hasRole(*o, KeyRole::Kind::OneStop)) {
            if (groupReachable(scene, *o)) stops.push_back(o);
        } else if (scene.hitTest(r.centre()) == o) {
            stops.push_back(o);
        }
    }
    // A control inside another control is part of it (a row's switch does what its row does).
    const std::vector<GameObject*> all = stops;
    stops.erase(std::remove_if(stops.begin(), stops.end(),
                               [&all](const GameObject* o) {
                                   for (const GameObject* p = o->parent(); p != nullptr; p = p->parent())
                                       if (isStop(all, p)) return true;
                                   return false;
                               }),
                stops.end());
    readingOrder(stops);
    return stops;
}

GameObject* currentKeyFocus(const Scene& scene) { return focusAmong(scene, focusStops(scene)); }

GameObject* focusRingTarget(const Scene& scene) {
    return scene.focusRingShown() ? currentKeyFocus(scene) : nullptr;
}

namespace {

// The names of the keys for the scripts and the logs; the digits are named by themselves.
struct KeyName {
    AppKey::Kind kind;
    std::string_view name;
};
constexpr KeyName kKeyNames[] = {
    {AppKey::Kind::Back, "back"},          {AppKey::Kind::Delete, "delete"},
    {AppKey::Kind::Note, "note"},          {AppKey::Kind::Undo, "undo"},
    {AppKey::Kind::Up, "up"},              {AppKey::Kind::Down, "down"},
    {AppKey::Kind::Left, "left"},          {AppKey::Kind::Right, "right"},
    {AppKey::Kind::Enter, "enter"},        {AppKey::Kind::BankChecker, "bank-checker"},
    {AppKey::Kind::Tab, "tab"},            {AppKey::Kind::ShiftTab, "shift+tab"},
    {AppKey::Kind::Space, "space"},        {AppKey::Kind::PageUp, "pageup"},
    {AppKey::Kind::PageDown, "pagedown"},
};

}  // namespace

std::optional<AppKey> parseAppKey(std::string_view w) {
    if (w.size() == 1 && w[0] >= '1' && w[0] <= '9') return AppKey{AppKey::Kind::Digit, w[0] - '0'};
    for (const KeyName& k : kKeyNames)
        if (k.name == w) return AppKey{k.kind, 0};
    return std::nullopt;
}

std::string appKeyName(const AppKey& key) {
    if (key.kind == AppKey::Kind::Digit) return std::to_string(key.digit);
    for (const KeyName& k : kKeyNames)
        if (k.kind == key.kind) return std::string(k.name);
    return "?";
}

PressOutcome pressLikeAClick(Scene& scene, GameObject& object, std::string* coveredBy) {
    if (!object.activeInHierarchy()) return PressOutcome::Hidden;
    if (!firstPressable(object)) return PressOutcome::NotPressable;
    if (const GameObject* panel = coveringPanel(scene.root(), object, object.worldRect().centre())) {
        if (coveredBy) *coveredBy = panel->name();
        return PressOutcome::Covered;
    }
    return scene.press(object) ? PressOutcome::Clicked : PressOutcome::NotPressable;
}

namespace {

KeyResult pressNamed(Scene& scene, const std::string& name) {
    KeyResult r;
    r.target = name;
    GameObject* o = scene.find(name);
    if (!o) r.outcome = KeyResult::Outcome::NoObject;
    else if (pressLikeAClick(scene, *o, &r.coveredBy) != PressOutcome::Clicked)
        r.outcome = KeyResult::Outcome::NotPressable;
    return r;
}

KeyResult pressObject(Scene& scene, GameObject& o) {
    KeyResult r;
    r.target = o.name();
    if (pressLikeAClick(scene, o, &r.coveredBy) != PressOutcome::Clicked) r.outcome = KeyResult::Outcome::NotPressable;
    return r;
}

ScrollBar* scrollBarOf(GameObject* o) {
    if (o == nullptr) return nullptr;
    for (const auto& c : o->components())
        if (auto* bar = dynamic_cast<ScrollBar*>(c.get()); bar && bar->pressable()) return bar;
    return nullptr;
}

// Tab and Shift+Tab: the next or the one before, round from the last to the first. The first
// of them shows the ring where the focus already is.
KeyResult stepFocus(Scene& scene, int step) {
    if (scene.focusedInput() != nullptr) scene.endTextEdit();
    const std::vector<GameObject*> stops = focusStops(scene);
    GameObject* f = settleFocus(scene, stops);
    if (!scene.focusRingShown() || f == nullptr) {
        scene.showFocusRing(true);
        return {};
    }
    const auto at = std::find(stops.begin(), stops.end(), f);
    const auto n = static_cast<std::ptrdiff_t>(stops.size());
    const std::ptrdiff_t i = ((at - stops.begin()) + step + n) % n;
    scene.setKeyFocus(stops[static_cast<std::size_t>(i)], topPanel(scene));
    return {};
}

// An arrow over a panel: the nearest stop that way (none: the focus stays).
KeyResult moveFocus(Scene& scene, int dx, int dy) {
    const std::vector<GameObject*> stops = focusStops(scene);
    GameObject* f = settleFocus(scene, stops);
    if (!scene.focusRingShown() || f == nullptr) {
        scene.showFocusRing(true);
        return {};
    }
    if (ScrollBar* bar = scrollBarOf(f); bar != nullptr && dx == 0) {
        bar->scrollBy(static_cast<float>(-dy));
        return {};
    }
    if (GameObject* next = nearestToward(stops, *f, dx, dy)) scene.setKeyFocus(next, topPanel(scene));
    return {};
}

// Enter (pressesMain) and Space: the focused control while the ring shows; Enter without the
// ring presses the main button of the panel on top.
KeyResult pressFocus(Scene& scene, bool pressesMain) {
    const std::vector<GameObject*> stops = focusStops(scene);
    GameObject* f = settleFocus(scene, stops);
    if (!scene.focusRingShown()) {
        if (!pressesMain) return {};
        f = mainButtonOf(stops);
    }
    if (f == nullptr || !firstPressable(*f)) return {};
    return pressObject(scene, *f);
}

}  // namespace

KeyResult applyKey(Scene& scene, const KeyBindings& keys, const AppKey& key) {
    KeyResult r;
    int dx = 0, dy = 0;
    switch (key.kind) {
        case AppKey::Kind::Back: scene.pressBack(); return r;
        case AppKey::Kind::Enter:
            if (scene.focusedInput() != nullptr) {
                scene.endTextEdit();
                return r;
            }
            return pressFocus(scene, true);
        case AppKey::Kind::Space:
            if (scene.focusedInput() != nullptr) {
                scene.typeCharacter(U' ');
                return r;
            }
            return pressFocus(scene, false);
        case AppKey::Kind::Tab: return stepFocus(scene, 1);
        case AppKey::Kind::ShiftTab: return stepFocus(scene, -1);
        case AppKey::Kind::PageUp:
        case AppKey::Kind::PageDown: {
            const int way = key.kind == AppKey::Kind::PageUp ? 1 : -1;
            if (ScrollBar* bar = scrollBarOf(focusRingTarget(scene))) {
                bar->scrollBy(3.0f * static_cast<float>(way));
                return r;
            }
            return pressNamed(scene, way > 0 ? keys.pageBack : keys.pageForward);
        }
        case AppKey::Kind::BankChecker:
            if (!keys.bankChecker) r.outcome = KeyResult::Outcome::NoHook;
            else keys.bankChecker();
            return r;
        case AppKey::Kind::Digit:
            // A text field being edited takes the digit, as the window's keyboard gives it.
            if (scene.focusedInput() != nullptr) {
                scene.typeCharacter(static_cast<char32_t>(U'0' + key.digit));
                return r;
            }
            if (keys.typeDigit) {
                keys.typeDigit(key.digit);
                return r;
            }
            return pressNamed(scene, keys.padPrefix + std::to_string(key.digit));
        case AppKey::Kind::Delete: return pressNamed(scene, keys.deleteButton);
        case AppKey::Kind::Note: return pressNamed(scene, keys.noteButton);
        case AppKey::Kind::Undo: return pressNamed(scene, keys.undoButton);
        case AppKey::Kind::Up: dy = -1; break;
        case AppKey::Kind::Down: dy = 1; break;
        case AppKey::Kind::Left: dx = -1; break;
        case AppKey::Kind::Right: dx = 1; break;
    }
    // The arrows: over a panel they move the focus; on the screen itself, the selection.
    if (topPanel(scene) != nullptr) return moveFocus(scene, dx, dy);
    if (!keys.moveSelection) {
        r.outcome = KeyResult::Outcome::NoHook;
        return r;
    }
    keys.moveSelection(dx, dy);
    // The focus goes with the selection, to the group that holds it (the board).
    for (GameObject* stop : focusStops(scene))
        if (hasRole(*stop, KeyRole::Kind::OneStop)) {
            scene.setKeyFocus(stop, nullptr);
            break;
        }
    return r;
}

}  // namespace ninesquare
