// What a front end hands a scene builder: the open store, the key bindings the scene fills, and
// the hook through which the scene names its interface language to the text service.
#pragma once

#include "platform/engine/keys.h"
#include "platform/preference_store.h"

#include <functional>
#include <string>

namespace ninesquare {

class Scene;

struct AppServices {
    // The open preference store (never null when a front end calls a scene builder). The
    // session commits it after every input event and every frame.
    PreferenceStore* store = nullptr;
    // Where the keyboard and the script's `key` command go: the scene sets the names of its
    // pad, delete, note and undo buttons and the arrow-key hook.
    KeyBindings keys;
    // Set by the front end: the scene calls it with a device-style language code ("tr",
    // "zh-Hans", "ja", ...) whenever it applies an interface language, so the text service
    // picks the fonts of that language (Chinese glyph shapes for Chinese, and so on).
    std::function<void(const std::string& languageCode)> setTextLanguage;
    // Asked on the command line (--bank-checker): the game opens the puzzle bank checker once
    // its start-up has run. Other scenes ignore it.
    bool openBankChecker = false;
};

// Builds every object of a scene (the game's, the demo's, a tool's) on an empty scene.
using SceneBuilder = std::function<void(Scene& scene, AppServices& services)>;

}  // namespace ninesquare
