// The keys of the game: the window's keyboard, a browser's and the scripts' `key` command send
// the same ones, bound by the scene builder to the names of its own buttons.
#pragma once

#include "platform/engine/scene.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ninesquare {

// A key of the game: the keyboard of the window and the script's `key` command send the same.
struct AppKey {
    // Enter ends the edit of the focused text field, else presses the focused control (or, with
    // no ring shown, the main button of the panel on top); Space presses the focused control.
    // Tab and ShiftTab move the focus; PageUp and PageDown turn pages. BankChecker is the
    // developer chord that opens or closes the puzzle bank checker (Ctrl+Shift+B in the window).
    enum class Kind {
        Back, Digit, Delete, Note, Undo, Up, Down, Left, Right, Enter, BankChecker,
        Tab, ShiftTab, Space, PageUp, PageDown,
    };
    Kind kind = Kind::Back;
    int digit = 0;  // 1..9 for Kind::Digit
    bool operator==(const AppKey&) const = default;
};
// "back", "1".."9", "delete", "note", "undo", "up", "down", "left", "right", "enter",
// "bank-checker", "tab", "shift+tab", "space", "pageup", "pagedown"; nullopt otherwise.
std::optional<AppKey> parseAppKey(std::string_view word);
std::string appKeyName(const AppKey& key);

// How the keyboard's focus treats one object; a scene adds it where reading order is not
// enough. Without any, every pressable control the pointer can reach is a stop of its own.
class KeyRole : public Component {
public:
    enum class Kind {
        MainButton,  // the main button of its panel: the focus starts on it, Enter presses it at once
        FirstFocus,  // the focus starts on it when its panel comes on top
        OneStop,     // its pressable children are one stop, this object (the board's 81 cells)
    };
    explicit KeyRole(Kind k) : kind(k) {}
    KeyRole(const KeyRole&) = default;
    Kind kind;
};

// The focus, as keys move it (the same reach the pointer has: see Scene::hitTest).
// The panel on top: the last active object, in draw order, that blocks input over the whole
// canvas; nullptr when none is up (the screen itself is on top). A smaller blocking card is part
// of the screen it lies on: the pointer reaches what lies beside it, and so do the keys.
const GameObject* topPanel(const Scene& scene);
// The stops of the panel on top, in reading order (top to bottom, then left to right, by world
// rect): every pressable control in it or drawn above it that no later panel covers, a OneStop
// group in place of its controls.
std::vector<GameObject*> focusStops(const Scene& scene);
// Where the focus is now: the kept focus while it is still a stop of the same panel on top,
// else the panel's main button, else the one that panel had last (a panel under another that
// closes gets its focus back), else its first-focus control, its first stop; nullptr when the
// panel has no stops. Reading it changes nothing.
GameObject* currentKeyFocus(const Scene& scene);
// The control the ring is drawn around: the current focus while the ring is shown.
GameObject* focusRingTarget(const Scene& scene);

// Where keys go. The scene builder fills it (the names are those of the game's own objects).
struct KeyBindings {
    std::string padPrefix = "pad:";            // digit D presses the object padPrefix + D
    std::string deleteButton = "deleteButton";  // Backspace, Delete
    std::string noteButton = "notButton";       // N
    std::string undoButton = "adimBackButton";  // Ctrl+Z
    std::string pageBack = "zorlukSecPanel:88";      // Page Up: the page before
    std::string pageForward = "zorlukSecPanel:99";   // Page Down: the page after
    // The arrow keys: move the selection by (dx, dy) cells, x to the right and y down. Unset:
    // the arrows do nothing.
    std::function<void(int dx, int dy)> moveSelection;
    // Digit keys: when set, a digit goes here instead of pressing the pad button (a scene whose
    // keyboard digits are typed into a field of their own, as the puzzle entry tool's are).
    std::function<void(int digit)> typeDigit;
    // The bank checker chord. Unset: the chord does nothing.
    std::function<void()> bankChecker;
};

struct KeyResult {
    enum class Outcome {
        Done,         // pressed, the back key sent, the selection or the focus moved
        NoObject,     // no object of the bound name exists
        NotPressable, // the object is hidden, not pressable or covered by a panel: nothing
        NoHook,       // an arrow key with no moveSelection hook, a chord with no hook
    };
    Outcome outcome = Outcome::Done;
    std::string target;  // the object name the key is bound to or pressed ("" for back, arrows, Tab)
    std::string coveredBy;  // NotPressable because this panel lies over it ("" otherwise)
};
// Sends a key to the scene as a press of its bound button would (see pressLikeAClick).
// Arrows move the selection (moveSelection) while no panel is up, and the focus with it to the
// OneStop group on screen; over a panel they move the focus to the nearest stop that way. Tab,
// Shift+Tab and arrows over a panel show the ring, the first of them where the focus already is.
// A focused scroll bar scrolls with Up, Down, Page Up and Page Down.
KeyResult applyKey(Scene& scene, const KeyBindings& keys, const AppKey& key);

// Why a press by name did or did not click.
enum class PressOutcome { Clicked, Hidden, NotPressable, Covered };
// Presses an object as a click on it would: nothing when it is not active in the hierarchy,
// has no pressable control, or lies under a panel that blocks input above it; otherwise its
// control is clicked. `coveredBy` receives the name of a covering panel.
PressOutcome pressLikeAClick(Scene& scene, GameObject& object, std::string* coveredBy = nullptr);

}  // namespace ninesquare
