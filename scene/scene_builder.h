// The one function that builds the game's scene, and what the front ends hand it. The window
// and the headless runner both call buildScene once on an empty scene, then run its frames.
#pragma once

#include "platform/engine/scene.h"
#include "platform/headless/script_runner.h"
#include "platform/preference_store.h"

#include <functional>
#include <string>

namespace ninesquare {

namespace online {
class GamesService;
}

struct AppServices {
    // The open preference store (never null when a front end calls buildScene). The front end
    // commits it after every input event and every frame.
    PreferenceStore* store = nullptr;
    // Where the keyboard and the script's `key` command go: the scene sets the names of its
    // pad, delete, note and undo buttons and the arrow-key hook.
    KeyBindings keys;
    // Set by the front end: the scene calls it with a device-style language code ("tr",
    // "zh-Hans", "ja", ...) whenever it applies an interface language, so the text service
    // picks the fonts of that language (Chinese glyph shapes for Chinese, and so on).
    std::function<void(const std::string& languageCode)> setTextLanguage;
    // The games service the game signs in to (nullptr: none, the game stays offline). It must
    // outlive the scene.
    online::GamesService* games = nullptr;
    // Asked on the command line (--bank-checker): the game opens the puzzle bank checker once
    // its start-up has run. Other scenes ignore it.
    bool openBankChecker = false;
};

// Builds every object of the scene. The device and the sound output are the scene's own
// (scene.device(), scene.audio()).
void buildScene(Scene& scene, AppServices& services);

}  // namespace ninesquare
