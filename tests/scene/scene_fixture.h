// A game scene on an in-memory store with a recording device: build it, run frames, press
// buttons by name and read what the screen shows.
#pragma once

#include "platform/engine/engine.h"
#include "platform/headless/fake_clipboard.h"
#include "platform/headless/recording_device.h"
#include "platform/log.h"
#include "platform/memory_store.h"
#include "play/game_oyna.h"
#include "scene/game_scene.h"
#include "storage/player_prefs_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace ninesquare::testing {

// The layout the scene tests run in: portrait, or landscape when the run asks for it with
// NINESQUARE_TEST_LAYOUT=landscape (CTest runs the scene tests in both, see tests/CMakeLists.txt).
inline bool landscapeRun() {
    const char* v = std::getenv("NINESQUARE_TEST_LAYOUT");
    return v != nullptr && std::string(v) == "landscape";
}

class SceneFixture : public ::testing::Test {
protected:
    SceneFixture() { PlayerPrefsManager::setStore(&store); }
    ~SceneFixture() override {
        scene.reset();
        PlayerPrefsManager::setStore(nullptr);
    }

    // Builds the scene and runs its first frame (the start-up sequence).
    void start() {
        scene = std::make_unique<Scene>(Services{&device, &audio, shareService});
        g = &buildGameScene(*scene);
        g->gamesPlatform = gamesPlatform;
        if (landscapeRun()) scene->setCanvasSize({kLandscapeWidth, kLandscapeHeight});
        frames(1);
    }
    // A store of a player who has played before (the first-run settings are done) whose last
    // puzzle is puzzle 1 of difficulty 1, then start-up and a game in progress on it.
    void startPlaying() {
        store.setInt("nasil_oynanir_gosterildimi", 1);
        if (!store.hasKey("son_oynanan_oyun")) store.setInt("son_oynanan_oyun", 1);
        start();
        // Start-up without a saved game opens the puzzle selection: close it as the player would.
        if (g->isZorlukPanelAcikmi) g->OyunSecPaneliKapat(0);
        if (!g->isGamePlaying) g->oyunuBaslat();
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) scene->frame(1.0f / 60.0f);
    }
    GameObject& object(const std::string& name) const {
        GameObject* o = scene->find(name);
        if (o == nullptr) throw std::runtime_error("no object named " + name);
        return *o;
    }
    // Presses a button by name as a click would, then runs a frame. In a landscape run a click
    // at the button's centre first finds the same object in both layouts (the scene is laid out
    // in portrait and back for it, which must change nothing else).
    void press(const std::string& name) {
        GameObject& o = object(name);
        if (landscapeRun() && o.activeInHierarchy()) {
            const GameObject* hit = scene->hitTest(o.worldRect().centre());
            scene->setCanvasSize({kCanvasWidth, kCanvasHeight});
            const GameObject* portrait = scene->hitTest(o.worldRect().centre());
            scene->setCanvasSize({kLandscapeWidth, kLandscapeHeight});
            EXPECT_EQ(hit, portrait) << "a click at the centre of " << name << " finds "
                                     << (hit ? hit->name() : std::string("nothing")) << " in landscape, "
                                     << (portrait ? portrait->name() : std::string("nothing")) << " in portrait";
        }
        EXPECT_TRUE(scene->press(o)) << name << " is not pressable";
        frames(1);
    }
    const Text& text(const std::string& name) const { return *GameOyna::textOf(&object(name)); }
    const Image& image(const std::string& name) const { return *GameOyna::imageOf(&object(name)); }
    bool shown(const std::string& name) const { return object(name).activeInHierarchy(); }
    GameObject& cell(int x, int y) const { return object("cell:" + std::to_string(x) + "," + std::to_string(y)); }

    static std::array<int, 4> bytes(Color c) { return c.toBytes(); }

    LogCapture log;
    MemoryStore store;
    RecordingDevice device;
    RecordingAudio audio;
    // Sharing goes to the fake clipboard unless a test hands the scene another service first.
    FakeClipboard clipboard;
    ClipboardShareSheet clipboardShare{clipboard};
    ShareSheet* shareService = &clipboardShare;
    std::unique_ptr<Scene> scene;
    GameOyna* g = nullptr;
    // The games service the scene activates at start-up (nullptr: none, never signed in).
    online::GamesService* gamesPlatform = nullptr;
};

}  // namespace ninesquare::testing
