// The keyboard over the game scene: the stops of the board screen and of every panel.
#include "platform/engine/keys.h"
#include "tests/scene/scene_fixture.h"

#include <iostream>

namespace ninesquare::testing {
namespace {

class KeyboardTest : public SceneFixture {
protected:
    std::string stops() const {
        std::string out;
        for (const GameObject* o : focusStops(*scene)) out += o->name() + " ";
        const GameObject* top = topPanel(*scene);
        return (top ? top->name() : std::string("-")) + ": " + out;
    }
};

TEST_F(KeyboardTest, Probe) {
    startPlaying();
    press("ayarlarButton");
    frames(40);
    press("ayarlarPanel.Language");
    frames(40);
    for (const GameObject* o : focusStops(*scene)) { Rect r = o->worldRect(); std::cout << o->name() << " " << r.x << "," << r.y << " " << r.w << "x" << r.h << "\n"; }
    KeyBindings k;
    applyKey(*scene, k, AppKey{AppKey::Kind::Tab, 0});
    std::cout << currentKeyFocus(*scene)->name() << " ring " << scene->focusRingShown() << "\n";
    applyKey(*scene, k, AppKey{AppKey::Kind::Down, 0});
    std::cout << currentKeyFocus(*scene)->name() << "\n";
    applyKey(*scene, k, AppKey{AppKey::Kind::Right, 0});
    std::cout << currentKeyFocus(*scene)->name() << "\n";
}

}  // namespace
}  // namespace ninesquare::testing
