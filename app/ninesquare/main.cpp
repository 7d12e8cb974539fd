// The game's executable and composition root: the game's scene (or the demo's) in the desktop
// front ends of platform/sdl/app.h.
#include "platform/sdl/app.h"
#include "scene/demo_scene.h"
#include "scene/scene_builder.h"

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ninesquare::AppOptions options;
    std::string message;
    switch (ninesquare::parseAppOptions(args, options, message)) {
        case ninesquare::ParseOutcome::Help:
            std::cout << ninesquare::appUsage();
            return 0;
        case ninesquare::ParseOutcome::Error:
            std::cerr << "ninesquare: " << message << "\n" << ninesquare::appUsage();
            return 2;
        case ninesquare::ParseOutcome::Run:
            break;
    }
    return ninesquare::runApp(options, options.demo ? ninesquare::SceneBuilder(ninesquare::buildDemoScene)
                                                    : ninesquare::SceneBuilder(ninesquare::buildScene));
}
