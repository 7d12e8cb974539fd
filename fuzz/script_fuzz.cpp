// Any text as an automation script for the real game scene: parsing never fails badly, and a
// script that parses runs to its end with every press, key and wait the game allows.
#include "platform/headless/recording_device.h"
#include "platform/headless/script_runner.h"
#include "platform/memory_store.h"
#include "scene/game_scene.h"
#include "storage/player_prefs_manager.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

using namespace ninesquare;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ParsedScript parsed = parseScript(text);
    if (parsed.error) return 0;
    // Long waits are the script's right, but a fuzz input should not spend an hour of frames.
    std::int64_t frames = 0;
    for (const ScriptCommand& c : parsed.commands) frames += c.op == ScriptCommand::Op::Wait ? c.frames : 0;
    if (frames > 20000 || parsed.commands.size() > 400) return 0;

    MemoryStore store;
    PlayerPrefsManager::setStore(&store);
    RecordingDevice device;
    RecordingAudio audio;
    {
        Scene scene(Services{&device, &audio});
        buildGameScene(scene);
        scene.frame(1.0f / 60.0f);
        std::ostringstream out, err;
        ScriptHost host;
        host.scene = &scene;
        host.frame = [&] {
            scene.frame(1.0f / 60.0f);
            store.commit();
        };
        host.afterInput = [&] { store.commit(); };
        // Screenshots never touch the disk here: the path is the input's.
        host.screenshot = [](const std::string&, std::string*) { return true; };
        host.quitRequested = [&] { return device.quitRequested(); };
        host.out = &out;
        host.err = &err;
        ScriptRunner runner(std::move(host), std::move(parsed), "fuzz");
        runner.runToEnd();
    }
    PlayerPrefsManager::setStore(nullptr);
    return 0;
}
