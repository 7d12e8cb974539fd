// The desktop programs' front end: command line, the window with its event loop, and the
// headless twin. The game and the puzzle entry tool share it; each main() only forwards to
// appMain with its AppProgram.
#pragma once

#include "platform/device.h"

#include <optional>
#include <string>
#include <vector>

namespace ninesquare {

class Scene;
struct AppServices;

// What a program on this front end is.
struct AppProgram {
    std::string name = "ninesquare";   // its command, the prefix of its messages
    std::string title = "Ninesquare";  // the window's title
    // The scene it builds. nullptr: the game scene (the demo scene with --demo); only the game
    // takes the game's options (--prefs, --demo, --bank-checker).
    void (*build)(Scene& scene, AppServices& services) = nullptr;
    // false: its store lives in memory and nothing is written to disk.
    bool keepsProgress = true;
    // The developer log lines that are the program's output (the entry tool's blocks): they go
    // to standard output; every other line goes where the game's go (stderr with
    // NINESQUARE_LOG=1). nullptr: none.
    bool (*isOutput)(const std::string& line) = nullptr;
    // One line under the usage that says what the program is.
    std::string about;
};
// The game.
const AppProgram& gameProgram();

struct AppOptions {
    bool headless = false;
    std::optional<std::string> prefs;   // --prefs FILE
    std::optional<std::string> script;  // --script FILE ("-" reads standard input)
    // Headless only: what the device reports (--lang CODE, --date YYYY-MM-DD), so a run does not
    // depend on the machine it runs on.
    std::string language = "en";
    LocalDate date{2024, 1, 1};
    // Headless only: the player signed in to the games service (--player NAME); nobody when
    // not given.
    std::optional<std::string> player;
    // Ends once the first frame is presented, after printing "first frame" (benchmarks).
    bool exitAfterFirstFrame = false;
    // Shows the demo scene (shapes, icons and a line in each of the eleven languages) instead of
    // the game (--demo).
    bool demo = false;
    int windowWidth = 540, windowHeight = 960;  // --size WxH
    bool windowSizeGiven = false;               // --size was on the command line
    // Opens the puzzle bank checker over the game once it has started (--bank-checker).
    bool bankChecker = false;
};

// The window's starting size in screen points. A size asked with --size stands; otherwise the
// default portrait size, shrunk with its shape kept so that it and the window's frame fit a
// screen area of usableW x usableH (no smaller than the window's minimum, 180 x 320). An
// unknown area (0 or less) leaves the size as it is.
struct WindowSize {
    int width = 0, height = 0;
};
WindowSize startingWindowSize(const AppOptions& options, int usableW, int usableH);

// A rectangle in screen points: a screen's usable area, or a window's client area.
struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
};
// Where the window opens. `saved`: the windowed placement the store kept (none: nullopt);
// `screens`: the usable areas of the connected screens, the main one first. A saved placement
// goes back onto the screen it overlaps most, moved and (unless --size was given) shrunk until
// it lies wholly on it; one that overlaps no screen (a monitor unplugged) is dropped. Without
// one the window opens centred on the main screen at startingWindowSize. An asked --size always
// stands.
struct WindowPlacement {
    ScreenRect rect;       // x and y mean nothing when centred
    bool centred = true;
    int screen = 0;        // the index in `screens` it lies on
};
WindowPlacement startingWindowPlacement(const AppOptions& options, const std::optional<ScreenRect>& saved,
                                        const std::vector<ScreenRect>& screens);

enum class ParseOutcome { Run, Help, Error };
// Reads the arguments after the program name. Error: `message` says what is wrong.
ParseOutcome parseAppOptions(const std::vector<std::string>& args, AppOptions& out, std::string& message,
                             const AppProgram& program = gameProgram());
std::string appUsage(const AppProgram& program = gameProgram());

// Runs the program; returns the process's exit code (0, 1 for a failure to start or to write a
// screenshot, 2 for a bad command line or script).
int runApp(const AppOptions& options, const AppProgram& program = gameProgram());

// The whole of a main(): reads the command line, prints the usage or an error, runs.
int appMain(int argc, char** argv, const AppProgram& program);

}  // namespace ninesquare
