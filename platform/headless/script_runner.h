// Automation scripts: the parser and executor of the script language that drives a scene in
// the headless twin and in the window (one command a line; the README's "Automation scripts"
// section is the reference). The keys it sends and the dump lines it writes live in the engine
// (keys.h, dump.h). No SDL here: screenshots go through a callback.
#pragma once

#include "platform/engine/dump.h"
#include "platform/engine/keys.h"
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

// ---- scripts ----------------------------------------------------------------------------------

struct ScriptCommand {
    enum class Op { Press, Click, Key, Type, Wait, Screenshot, Dump, Layout, Quit };
    Op op = Op::Quit;
    int line = 0;       // 1-based line of the script
    std::string text;   // Press: the name; Type: the text; Screenshot: the path; Dump: the name or ""
    float x = 0.0f, y = 0.0f;  // Click, canvas units
    AppKey key;         // Key
    std::int64_t frames = 0;   // Wait: whole frames of 1/60 s
    bool landscape = false;    // Layout
};

struct ScriptError {
    int line = 0;
    std::string message;
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::optional<ScriptError> error;  // the first malformed line; commands are then empty
};

// Parses the whole script first, so a malformed line stops it before anything runs. A click is
// checked against the canvas of its line: landscape (1920 x 1080) from the start when
// `landscapeAtStart`, then as the script's `layout` lines switch it.
ParsedScript parseScript(std::string_view text, bool landscapeAtStart = false);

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
    // Lays the scene out in landscape or portrait (a `layout` line); without it the runner sets
    // the scene's canvas itself.
    std::function<void(bool landscape)> setLandscape;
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
