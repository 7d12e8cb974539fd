// The game's keys and presses by name, as the window's keyboard and the scripts send them
// (see keys.h).
#include "platform/engine/keys.h"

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

}  // namespace

std::optional<AppKey> parseAppKey(std::string_view w) {
    using K = AppKey::Kind;
    if (w.size() == 1 && w[0] >= '1' && w[0] <= '9') return AppKey{K::Digit, w[0] - '0'};
    if (w == "back") return AppKey{K::Back, 0};
    if (w == "delete") return AppKey{K::Delete, 0};
    if (w == "note") return AppKey{K::Note, 0};
    if (w == "undo") return AppKey{K::Undo, 0};
    if (w == "up") return AppKey{K::Up, 0};
    if (w == "down") return AppKey{K::Down, 0};
    if (w == "left") return AppKey{K::Left, 0};
    if (w == "right") return AppKey{K::Right, 0};
    if (w == "enter") return AppKey{K::Enter, 0};
    if (w == "bank-checker") return AppKey{K::BankChecker, 0};
    return std::nullopt;
}

std::string appKeyName(const AppKey& key) {
    switch (key.kind) {
        case AppKey::Kind::Back: return "back";
        case AppKey::Kind::Digit: return std::to_string(key.digit);
        case AppKey::Kind::Delete: return "delete";
        case AppKey::Kind::Note: return "note";
        case AppKey::Kind::Undo: return "undo";
        case AppKey::Kind::Up: return "up";
        case AppKey::Kind::Down: return "down";
        case AppKey::Kind::Left: return "left";
        case AppKey::Kind::Right: return "right";
        case AppKey::Kind::Enter: return "enter";
        case AppKey::Kind::BankChecker: return "bank-checker";
    }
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

KeyResult applyKey(Scene& scene, const KeyBindings& keys, const AppKey& key) {
    KeyResult r;
    int dx = 0, dy = 0;
    switch (key.kind) {
        case AppKey::Kind::Back: scene.pressBack(); return r;
        case AppKey::Kind::Enter: scene.endTextEdit(); return r;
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
            r.target = keys.padPrefix + std::to_string(key.digit);
            break;
        case AppKey::Kind::Delete: r.target = keys.deleteButton; break;
        case AppKey::Kind::Note: r.target = keys.noteButton; break;
        case AppKey::Kind::Undo: r.target = keys.undoButton; break;
        case AppKey::Kind::Up: dy = -1; break;
        case AppKey::Kind::Down: dy = 1; break;
        case AppKey::Kind::Left: dx = -1; break;
        case AppKey::Kind::Right: dx = 1; break;
    }
    if (r.target.empty()) {
        if (!keys.moveSelection) r.outcome = KeyResult::Outcome::NoHook;
        else keys.moveSelection(dx, dy);
        return r;
    }
    GameObject* o = scene.find(r.target);
    if (!o) r.outcome = KeyResult::Outcome::NoObject;
    else if (pressLikeAClick(scene, *o, &r.coveredBy) != PressOutcome::Clicked) r.outcome = KeyResult::Outcome::NotPressable;
    return r;
}

}  // namespace ninesquare
