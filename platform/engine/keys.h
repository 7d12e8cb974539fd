// The keys of the game: the window's keyboard, a browser's and the scripts' `key` command send
// the same ones, bound by the scene builder to the names of its own buttons.
#pragma once

#include "platform/engine/scene.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ninesquare {

// A key of the game: the keyboard of the window and the script's `key` command send the same.
struct AppKey {
    // Enter ends the edit of the focused text field; BankChecker is the developer chord that
    // opens or closes the puzzle bank checker (Ctrl+Shift+B in the window).
    enum class Kind { Back, Digit, Delete, Note, Undo, Up, Down, Left, Right, Enter, BankChecker };
    Kind kind = Kind::Back;
    int digit = 0;  // 1..9 for Kind::Digit
    bool operator==(const AppKey&) const = default;
};
// "back", "1".."9", "delete", "note", "undo", "up", "down", "left", "right", "enter",
// "bank-checker"; nullopt otherwise.
std::optional<AppKey> parseAppKey(std::string_view word);
std::string appKeyName(const AppKey& key);

// Where keys go. The scene builder fills it (the names are those of the game's own objects).
struct KeyBindings {
    std::string padPrefix = "pad:";            // digit D presses the object padPrefix + D
    std::string deleteButton = "deleteButton";  // Backspace, Delete
    std::string noteButton = "notButton";       // N
    std::string undoButton = "adimBackButton";  // Ctrl+Z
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
        Done,         // pressed, the back key sent, or the selection moved
        NoObject,     // no object of the bound name exists
        NotPressable, // the object is hidden, not pressable or covered by a panel: nothing
        NoHook,       // an arrow key with no moveSelection hook, a chord with no hook
    };
    Outcome outcome = Outcome::Done;
    std::string target;  // the object name the key is bound to ("" for back and arrows)
    std::string coveredBy;  // NotPressable because this panel lies over it ("" otherwise)
};
// Sends a key to the scene as a press of its bound button would (see pressLikeAClick).
KeyResult applyKey(Scene& scene, const KeyBindings& keys, const AppKey& key);

// Why a press by name did or did not click.
enum class PressOutcome { Clicked, Hidden, NotPressable, Covered };
// Presses an object as a click on it would: nothing when it is not active in the hierarchy,
// has no pressable control, or lies under a panel that blocks input above it; otherwise its
// control is clicked. `coveredBy` receives the name of a covering panel.
PressOutcome pressLikeAClick(Scene& scene, GameObject& object, std::string* coveredBy = nullptr);

}  // namespace ninesquare
