// Automation scripts: the parser and executor of the script language that drives a scene in
// the headless twin and in the window (one command a line; the README's "Automation scripts"
// section is the reference), the keys both front ends send, and the hook through which a
// component shows its record in a dump. No SDL here: screenshots go through a callback.
#pragma once

#include "platform/engine/scene.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ninesquare {

// ---- keys -------------------------------------------------------------------------------------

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

// ---- dump records -----------------------------------------------------------------------------

struct DumpField {
    std::string name;
    std::variant<std::int64_t, double, bool, std::string> value;
};

// A component that carries a record (a board cell, a pad button, ...) derives from this as well
// as from Component; `dump` then writes a key "record" with these fields by their names, in
// the order given.
class DumpRecord {
public:
    virtual ~DumpRecord() = default;
    virtual void dumpFields(std::vector<DumpField>& out) const = 0;
};

// One object as one line of JSON (no newline): name, tag, active (in the hierarchy), text and
// textColor (of its Text, else null), imageColor and sprite (of its Image, else null),
// pressable, and record when a component is a DumpRecord. Colours are four integers 0..255.
std::string dumpObject(const GameObject& object);

// ---- scripts ----------------------------------------------------------------------------------

struct ScriptCommand {
    enum class Op { Press, Click, Key, Type, Wait, Screenshot, Dump, Quit };
    Op op = Op::Quit;
    int line = 0;       // 1-based line of the script
    std::string text;   // Press: the name; Type: the text; Screenshot: the path; Dump: the name or ""
    float x = 0.0f, y = 0.0f;  // Click, canvas units
    AppKey key;         // Key
    std::int64_t frames = 0;   // Wait: whole frames of 1/60 s
};

struct ScriptError {
    int line = 0;
    std::string message;
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::optional<ScriptError> error;  // the first malformed line; commands are then empty
};

// Parses the whole script first, so a malformed line stops it before anything runs.
ParsedScript parseScript(std::string_view text);

// What the executor needs from its front end.
struct ScriptHost {
    Scene* scene = nullptr;
    const KeyBindings* keys = nullptr;  // nullptr: the defaults
    // Runs one frame of 1/60 s (the front end commits the store after it).
    std::function<void()> frame;
    // Called after each input the script sends (the front end commits the store).
    std::function<void()> afterInput;
    // Draws the canvas to a PNG at `path`; false with a message when it cannot.
    std::function<bool(const std::string& path, std::string* error)> screenshot;
    // True once the game asked to end (Device::quit); the script then stops.
    std::function<bool()> quitRequested;
    std::ostream* out = nullptr;  // dumps (stdout)
    std::ostream* err = nullptr;  // notes and errors (stderr)
};

// Executes parsed commands one at a time so a window can keep drawing while a script waits.
// Exit codes: 0 when the script ends or quits, 2 for an unknown object name (or a script that
// did not parse), 1 when a screenshot cannot be written.
class ScriptRunner {
public:
    // `label` prefixes messages ("path/to/script.txt").
    ScriptRunner(ScriptHost host, ParsedScript script, std::string label);

    // Runs commands until a `wait` leaves frames to run, the script ends or fails. Returns the
    // frames the front end should now run, one by one, calling frameDone() after each (or 0).
    std::int64_t step();
    void frameDone();
    bool finished() const { return finished_; }
    // Finished by a `quit` command (or the game asking to end), not by running out of lines.
    bool quitRequested() const { return quit_; }
    int exitCode() const { return exitCode_; }

    // Runs the whole script with host.frame for every waited frame; returns the exit code.
    int runToEnd();

private:
    void execute(const ScriptCommand& c);
    void fail(int line, const std::string& message, int code);
    void note(int line, const std::string& message);
    std::string where(int line) const;

    ScriptHost host_;
    std::vector<ScriptCommand> commands_;
    std::string label_;
    std::size_t next_ = 0;
    std::int64_t waiting_ = 0;
    bool finished_ = false;
    bool quit_ = false;
    int exitCode_ = 0;
};

}  // namespace ninesquare
