// The keyboard over the game scene: the stops of the board screen and of the settings, and the
// dialogs whose main button takes Enter at once while panels without one let it pass.
#include "platform/engine/keys.h"
#include "tests/scene/scene_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace ninesquare::testing {
namespace {

class KeyboardTest : public SceneFixture {
protected:
    std::vector<std::string> stops() const {
        std::vector<std::string> out;
        for (const GameObject* o : focusStops(*scene)) out.push_back(o->name());
        return out;
    }
    std::string top() const {
        const GameObject* p = topPanel(*scene);
        return p ? p->name() : "-";
    }
    KeyResult key(AppKey::Kind k) {
        const KeyResult r = applyKey(*scene, keys, AppKey{k, 0});
        frames(1);
        return r;
    }
    const KeyBindings keys = gameKeyBindings();
};

TEST_F(KeyboardTest, TheBoardIsOneStopBetweenTheTopBarAndTheToolsAndARowsSwitchIsPartOfItsRow) {
    startPlaying();
    EXPECT_EQ(top(), "-");
    const std::vector<std::string> board{"menuButton", "oyunTekrarButton", "ayarlarButton", "RakamPanelleriAna",
                                         "adimBackButton", "deleteButton", "notButton", "yardimButton",
                                         "odulluLambaButton", "nextStepButton", "pad:1", "pad:2", "pad:3",
                                         "pad:4", "pad:5", "pad:6", "pad:7", "pad:8", "pad:9"};
    EXPECT_EQ(stops(), board);

    // Tab to the settings button, Enter: the settings, their close button first, then one stop
    // a row (the switch at a row's end does what its row does).
    for (int i = 0; i < 3; ++i) key(AppKey::Kind::Tab);
    ASSERT_EQ(focusRingTarget(*scene), &object("ayarlarButton"));
    key(AppKey::Kind::Enter);
    EXPECT_EQ(top(), "ayarlarPanel");
    EXPECT_EQ(stops(), (std::vector<std::string>{"ayarlarPanel.Close", "ayarlarPanel.Sound", "ayarlarPanel.Vibrate",
                                                 "ayarlarPanel.Hatalar", "ayarlarPanel.Tema", "ayarlarPanel.Language"}));
    EXPECT_EQ(focusRingTarget(*scene), &object("ayarlarPanel.Close"));
    key(AppKey::Kind::Down);
    key(AppKey::Kind::Down);
    const int vibration = g->vibrationIsOn;
    key(AppKey::Kind::Space);
    EXPECT_NE(g->vibrationIsOn, vibration) << "Space on the vibration row switches it";
    key(AppKey::Kind::Up);
    key(AppKey::Kind::Up);
    key(AppKey::Kind::Enter);
    EXPECT_EQ(top(), "-");
    EXPECT_EQ(focusRingTarget(*scene), &object("ayarlarButton")) << "back where the settings were opened from";
    key(AppKey::Kind::Tab);
    EXPECT_EQ(focusRingTarget(*scene), &object("RakamPanelleriAna"));
}

struct Dialog {
    const char* what;
    std::function<void(GameOyna&)> open;
    const char* panel;
    const char* main;  // "": none, Enter leaves the panel up
};

TEST_F(KeyboardTest, ADialogsMainButtonTakesEnterAtOnceAndAPanelWithoutOneKeepsIt) {
    const Dialog dialogs[] = {
        {"the replay question", [](GameOyna& g) { g.OyunTekrarButtonBasildi(); }, "ayniOyunPanel",
         "ayniOyunPanel.ayniOyunTekrar"},
        {"a message", [](GameOyna& g) { g.MesajPanelAc("Title", "Text", "OK"); }, "mesajPanel",
         "mesajPanel.MesajPanelKapat"},
        {"the tutorial", [](GameOyna& g) { g.nasilOynanirPanelAc(); }, "nasilOynanirPanel", "nasilOynanirPanel:2"},
        {"the settings", [](GameOyna& g) { g.AyarlarButtonBasildi("Ayarlar"); }, "ayarlarPanel", ""},
        {"the menu", [](GameOyna& g) { g.MenuButtonBasildi(); }, "menuPanel", ""},
    };
    for (const Dialog& d : dialogs) {
        SCOPED_TRACE(d.what);
        scene.reset();
        startPlaying();
        d.open(*g);
        frames(40);
        ASSERT_EQ(top(), d.panel);
        EXPECT_FALSE(scene->focusRingShown()) << "no ring before the keyboard is used";
        const KeyResult r = key(AppKey::Kind::Enter);
        frames(40);
        EXPECT_EQ(r.target, d.main);
        if (std::string(d.main).empty()) EXPECT_EQ(top(), d.panel) << "Enter passes over a panel with no main button";
        else if (std::string(d.panel) != "nasilOynanirPanel") EXPECT_NE(top(), d.panel) << "the main button closed it";
        else EXPECT_EQ(text("nasilOynanir_PageNo").text(), "2/9") << "the tutorial's main button turns its page";
        EXPECT_EQ(key(AppKey::Kind::Space).target, "") << "Space presses only a focus the ring shows";
    }
}

}  // namespace
}  // namespace ninesquare::testing
