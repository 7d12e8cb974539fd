// The desktop front ends: the command line, the window with its event loop and the headless
// twin, both thin users of a GameSession. main() picks the scene and forwards to runApp.
#pragma once

#include "platform/device.h"
#include "platform/session/app_services.h"

#include <optional>
#include <string>
#include <vector>

namespace ninesquare {

struct AppOptions {
    bool headless = false;
    std::optional<std::string> prefs;   // --prefs FILE
    std::optional<std::string> script;  // --script FILE ("-" reads standard input)
    // Headless only: what the device reports (--lang CODE, --date YYYY-MM-DD), so a run does not
    // depend on the machine it runs on.
    std::string language = "en";
    LocalDate date{2024, 1, 1};
    // Ends once the first frame is presented, after printing "first frame" (benchmarks).
    bool exitAfterFirstFrame = false;
    // Shows the demo scene (shapes, icons and a line in each of the eleven languages) instead of
    // the game (--demo).
    bool demo = false;
    int windowWidth = 540, windowHeight = 960;  // --size WxH
    bool windowSizeGiven = false;               // --size was on the command line
};

// The window's starting size in screen points. A size asked with --size stands; otherwise the
// default portrait size, shrunk with its shape kept so that it and the window's frame fit a
// screen area of usableW x usableH (no smaller than the window's minimum, 180 x 320). An
// unknown area (0 or less) leaves the size as it is.
struct WindowSize {
    int width = 0, height = 0;
};
WindowSize startingWindowSize(const AppOptions& options, int usableW, int usableH);

enum class ParseOutcome { Run, Help, Error };
// Reads the arguments after the program name. Error: `message` says what is wrong.
ParseOutcome parseAppOptions(const std::vector<std::string>& args, AppOptions& out, std::string& message);
std::string appUsage();

// Runs a session of the scene that `builder` makes, in a window or headless as the options say;
// returns the process's exit code (0, 1 for a failure to start or to write a screenshot, 2 for
// a bad command line or script). Each executable's main() is its composition root: it picks the
// scene (the game, the demo, a tool's own) and hands it here.
int runApp(const AppOptions& options, const SceneBuilder& builder);

}  // namespace ninesquare
