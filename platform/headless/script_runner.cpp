// The automation script language: parsing, executing, keys and dumps (see script_runner.h).
#include "platform/headless/script_runner.h"

#include "platform/engine/dump.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>

namespace ninesquare {
namespace {

// Turns script text into a list of commands and runs them against a scene. Parsing finishes before
// anything executes, and the first bad line leaves only an error, which makes the runner start out
// finished with exit code 2. The runner is a small state machine: step() executes commands until a
// wait leaves frames to run, the caller runs those frames and reports each through frameDone(),
// then calls step() again. Input that has no effect gives a note and the script goes on; an
// unknown object or a failed screenshot ends it.
constexpr double kLongestWait = 86400.0;  // one day of frames is the most one line may ask

// Returns a view into the same characters, so the result lives only as long as the text passed in.
// The carriage return counts as blank, which lets scripts with CRLF line ends parse.
std::string_view trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Splits at runs of spaces and tabs, so no empty word is ever returned. The words are views into
// s.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// Plain decimal only: an optional sign, digits, an optional fraction. No hex ("0x10"), no
// exponent, no "inf" or "nan".
std::optional<double> number(std::string_view w) {
    // The empty test has to come before w[0] is read below.
    if (w.empty() || w.size() > 64) return std::nullopt;
    std::size_t i = (w[0] == '-' || w[0] == '+') ? 1 : 0;
    int digits = 0;
    bool point = false;
    for (; i < w.size(); ++i) {
        if (w[i] >= '0' && w[i] <= '9') {
            ++digits;
        } else if (w[i] == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    // Refuses a lone sign or point, such as "-" or ".", while "5." and ".5" pass.
    if (digits == 0) return std::nullopt;
    // strtod needs a terminating NUL, which a string_view doesn't promise, hence the copy.
    const std::string s(w);
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A name from the script as an error message shows it: quoted, and cut to its first 80
// characters (whole UTF-8 sequences) with "..." after.
std::string quotedName(std::string_view s) {
    constexpr std::size_t kMost = 80;
    // cut counts bytes and chars counts sequences. The inner loop takes in continuation bytes, so
    // the cut never splits a character.
    std::size_t cut = 0, chars = 0;
    while (cut < s.size() && chars < kMost) {
        ++cut;
        while (cut < s.size() && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) ++cut;
        ++chars;
    }
    if (cut >= s.size()) return jsonQuoted(s);
    return jsonQuoted(s.substr(0, cut)) + "...";
}

}  // namespace

// ---- parsing ----------------------------------------------------------------------------------

ParsedScript parseScript(std::string_view text) {
    ParsedScript out;
    int lineNo = 0;
    std::size_t pos = 0;
    // Builds a fresh result, so the commands parsed before the bad line are dropped. lineNo is
    // captured by reference and gives the line being parsed at the time of the call.
    const auto error = [&](std::string message) {
        ParsedScript failed;
        failed.error = ScriptError{lineNo, std::move(message)};
        return failed;
    };
    // A byte-order mark that an editor put in front of the first line is no part of it.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view raw = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') {
            if (end == text.size()) break;
            continue;
        }
        // Blank and comment lines have been skipped by now, so a NUL inside a comment is accepted.
        if (line.find('\0') != std::string_view::npos) {
            return error("malformed line: it holds a NUL byte");
        }
        // The trimmed line isn't empty and doesn't start with a space or tab, so there is at least
        // one word and w[0] exists.
        const auto w = words(line);
        const std::string_view cmd = w[0];
        // Taken from the line and not from the words, so spaces inside a name or text are kept:
        // "type a  b" types both blanks.
        const std::string_view rest = trim(line.substr(cmd.size()));
        ScriptCommand c;
        c.line = lineNo;
        if (cmd == "press") {
            if (rest.empty()) return error("press needs an object name: press NAME");
            c.op = ScriptCommand::Op::Press;
            c.text = std::string(rest);
        } else if (cmd == "click") {
            std::optional<double> x, y;
            // With a wrong number of words both values stay empty and lead to the same error as a
            // malformed number.
            if (w.size() == 3) {
                x = number(w[1]);
                y = number(w[2]);
            }
            if (!x || !y) return error("click needs two numbers: click X Y");
            // The edges count as on the canvas, so X 1080 is accepted. The test runs on the
            // doubles, before they are narrowed to float.
            if (*x < 0.0 || *x > kCanvasWidth || *y < 0.0 || *y > kCanvasHeight)
                return error("click needs a point on the canvas: X from 0 to 1080, Y from 0 to 1920");
            c.op = ScriptCommand::Op::Click;
            c.x = static_cast<float>(*x);
            c.y = static_cast<float>(*y);
        } else if (cmd == "key") {
            std::optional<AppKey> k;
            if (w.size() == 2) k = parseAppKey(w[1]);
            if (!k)
                return error(
                    "key needs one of back, 1-9, delete, note, undo, up, down, left, right, enter, space, tab, "
                    "shift+tab, pageup, pagedown, bank-checker");
            c.op = ScriptCommand::Op::Key;
            c.key = *k;
        } else if (cmd == "type") {
            if (rest.empty()) return error("type needs the text to type: type TEXT");
            c.op = ScriptCommand::Op::Type;
            c.text = std::string(rest);
        } else if (cmd == "wait") {
            std::optional<double> s;
            if (w.size() == 2) s = number(w[1]);
            if (!s || *s < 0.0 || *s > kLongestWait)
                return error("wait needs a number of seconds from 0 to 86400: wait SECONDS");
            c.op = ScriptCommand::Op::Wait;
            // Rounds to the nearest frame: 0.01 s is 0.6 and becomes 1 frame, 0.008 s is 0.48 and
            // becomes 0. The limit above keeps the result at 5184000 or less.
            c.frames = static_cast<std::int64_t>(std::llround(*s * 60.0));
        } else if (cmd == "screenshot") {
            if (rest.empty()) return error("screenshot needs a file: screenshot PATH");
            c.op = ScriptCommand::Op::Screenshot;
            c.text = std::string(rest);
        } else if (cmd == "dump") {
            // An empty name is allowed here and means the whole scene.
            c.op = ScriptCommand::Op::Dump;
            c.text = std::string(rest);
        } else if (cmd == "quit") {
            if (w.size() != 1) return error("quit takes nothing after it");
            c.op = ScriptCommand::Op::Quit;
        } else {
            return error("unknown command " + quotedName(cmd));
        }
        out.commands.push_back(std::move(c));
        if (end == text.size()) break;
    }
    return out;
}

// ---- executing --------------------------------------------------------------------------------

ScriptRunner::ScriptRunner(ScriptHost host, ParsedScript script, std::string label)
    : host_(std::move(host)), commands_(std::move(script.commands)), label_(std::move(label)) {
    // The initialisers moved only the commands and left script.error intact. host_ and label_ are
    // already set, and fail() needs both for its message.
    if (script.error) fail(script.error->line, script.error->message, 2);
}

std::string ScriptRunner::where(int line) const { return label_ + ":" + std::to_string(line) + ": "; }

void ScriptRunner::fail(int line, const std::string& message, int code) {
    if (host_.err) *host_.err << where(line) << message << '\n';
    exitCode_ = code;
    finished_ = true;
}

void ScriptRunner::note(int line, const std::string& message) {
    if (host_.err) *host_.err << where(line) << "note: " << message << '\n';
}

// Calling this again before the waited frames are done executes nothing and returns the number
// still left.
std::int64_t ScriptRunner::step() {
    while (!finished_ && waiting_ == 0) {
        // Asked before each command, so when a command makes the game ask to end, the next line
        // doesn't run.
        if (host_.quitRequested && host_.quitRequested()) {
            finished_ = quit_ = true;
            break;
        }
        // Running out of lines finishes the script but leaves quit_ false, which tells this end
        // apart from a quit.
        if (next_ >= commands_.size()) {
            finished_ = true;
            break;
        }
        execute(commands_[next_++]);
    }
    return finished_ ? 0 : waiting_;
}

// A request to end that comes up during a frame cancels the rest of the wait.
void ScriptRunner::frameDone() {
    if (waiting_ > 0) --waiting_;
    if (host_.quitRequested && host_.quitRequested()) {
        waiting_ = 0;
        finished_ = quit_ = true;
    }
}

int ScriptRunner::runToEnd() {
    while (!finished_) {
        const std::int64_t n = step();
        // n is fixed when step() returns, so finished_ is tested as well to stop as soon as
        // frameDone() ends the script.
        for (std::int64_t i = 0; i < n && !finished_; ++i) {
            if (host_.frame) host_.frame();
            frameDone();
        }
    }
    return exitCode_;
}

// host_.scene must be set, since it is dereferenced for every kind of command. The callbacks and
// streams may be left empty, and each is tested before use.
void ScriptRunner::execute(const ScriptCommand& c) {
    Scene& scene = *host_.scene;
    const KeyBindings defaults;
    const KeyBindings& keys = host_.keys ? *host_.keys : defaults;
    // Runs after each input command, even one that only led to a note, but not when an unknown
    // name ends the script.
    const auto input = [&] {
        if (host_.afterInput) host_.afterInput();
    };
    switch (c.op) {
        case ScriptCommand::Op::Press: {
            GameObject* o = scene.find(c.text);
            if (!o) return fail(c.line, "no object named " + quotedName(c.text), 2);
            std::string panel;
            // The outcomes other than Clicked are only noted, so they leave the exit code at 0.
            switch (pressLikeAClick(scene, *o, &panel)) {
                case PressOutcome::Clicked: break;
                case PressOutcome::Hidden: note(c.line, "press " + c.text + ": hidden, nothing happened"); break;
                case PressOutcome::NotPressable:
                    note(c.line, "press " + c.text + ": not pressable, nothing happened");
                    break;
                case PressOutcome::Covered:
                    note(c.line, "press " + c.text + ": covered by " + jsonQuoted(panel) + ", nothing happened");
                    break;
            }
            input();
            return;
        }
        case ScriptCommand::Op::Click:
            scene.click(c.x, c.y);
            input();
            return;
        case ScriptCommand::Op::Key: {
            // A covered target is also reported as NotPressable, so the branch that looks at
            // coveredBy has to come before the plain one.
            const KeyResult r = applyKey(scene, keys, c.key);
            const std::string name = "key " + appKeyName(c.key);
            if (r.outcome == KeyResult::Outcome::NoObject)
                note(c.line, name + ": no object named " + quotedName(r.target) + ", nothing happened");
            else if (r.outcome == KeyResult::Outcome::NotPressable && !r.coveredBy.empty())
                note(c.line, name + ": " + r.target + " is covered by " + jsonQuoted(r.coveredBy) + ", nothing happened");
            else if (r.outcome == KeyResult::Outcome::NotPressable)
                note(c.line, name + ": " + r.target + " is not pressable, nothing happened");
            else if (r.outcome == KeyResult::Outcome::NoHook && c.key.kind == AppKey::Kind::BankChecker)
                note(c.line, name + ": this scene has no bank checker, nothing happened");
            else if (r.outcome == KeyResult::Outcome::NoHook)
                note(c.line, name + ": this scene has no selection to move, nothing happened");
            input();
            return;
        }
        case ScriptCommand::Op::Type:
            if (scene.focusedInput() == nullptr) note(c.line, "type: no text field is being edited, nothing happened");
            else scene.typeText(c.text);
            input();
            return;
        case ScriptCommand::Op::Wait:
            // A nonzero count ends the loop in step(); "wait 0" leaves it at 0 and the next
            // command follows at once.
            waiting_ = c.frames;
            return;
        case ScriptCommand::Op::Screenshot: {
            // This text is shown when there is no screenshot callback, or when the callback fails
            // without setting a message of its own.
            std::string error = "no screenshots in this front end";
            if (!host_.screenshot || !host_.screenshot(c.text, &error))
                fail(c.line, "screenshot " + c.text + ": " + error, 1);
            return;
        }
        case ScriptCommand::Op::Dump: {
            if (!c.text.empty()) {
                // A named dump prints that object alone, without its children.
                const GameObject* o = scene.find(c.text);
                if (!o) return fail(c.line, "no object named " + quotedName(c.text), 2);
                if (host_.out) *host_.out << dumpObject(*o) << '\n';
            } else {
                // Prints a parent before its children, depth first. It is a std::function so that
                // the lambda can call itself by name. The root itself isn't printed, as the walk
                // starts at its children.
                const std::function<void(const GameObject&)> all = [&](const GameObject& o) {
                    if (host_.out) *host_.out << dumpObject(o) << '\n';
                    for (std::size_t i = 0; i < o.childCount(); ++i) all(*o.child(i));
                };
                for (std::size_t i = 0; i < scene.root().childCount(); ++i) all(*scene.root().child(i));
            }
            if (host_.out) host_.out->flush();
            return;
        }
        case ScriptCommand::Op::Quit:
            finished_ = true;
            quit_ = true;
            return;
    }
}

}  // namespace ninesquare
