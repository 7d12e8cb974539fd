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

// The cards laid out anew for the wide canvas read top to bottom, a row left to right: the menu's
// two columns row by row, the privacy card's column before its close button, the answers of a
// pair left to right.
TEST_F(KeyboardTest, TheWideCardsReadTopToBottomAndEachRowLeftToRight) {
    startPlaying();
    scene->setCanvasSize({kLandscapeWidth, kLandscapeHeight});
    frames(1);
    struct Case {
        const char* panel;
        std::vector<std::string> stops;
    };
    const Case cases[] = {
        {"menuPanel",
         {"menuPanel.close", "menuPanel.yeniOyunBaslat", "menuPanel.oyVer", "menuPanel.nasilOynanir", "menuPanel.paylas",
          "menuPanel.istatistik", "menuPanel.dilsecimi", "menuPanel.googlePlaySiralama", "menuPanel.gizlilik",
          "menuPanel.oyunHakkinda", "menuPanel.ExitGame"}},
        // The left column (the tabs over the close button), then the text's bar on the right.
        {"gizlilikPanel",
         {"gizlilikPanel.gizlilikGizlilik", "gizlilikPanel.gizlilikSartlar", "gizlilikPanel.gizlilikClose",
          "gizlilikScroolBar"}},
        {"panelOyunBittiPuanli", {"panelOyunBittiPuanli:3", "panelOyunBittiPuanli:1", "panelOyunBittiPuanli:2"}},
        {"reklamIzniFormu", {"reklamIzniFormu.hayir", "reklamIzniFormu.evet"}},
        {"gamesLeaderboardsPanel",
         {"gamesLeaderboardsPanel.close", "gamesLeaderboardsPanel.tab:1", "gamesLeaderboardsPanel.tab:2"}},
        {"kontrolPanel",
         {"kontrolPanel.KontrolPaneliKapat", "kontrolPanel.OncekiButtonBasildi", "kontrolPanel.SonrakiButtonBasildi",
          "kontrolPanel.pad:1", "kontrolPanel.pad:2", "kontrolPanel.pad:3", "kontrolPanel.pad:4", "kontrolPanel.pad:5",
          "kontrolPanel.pad:6", "kontrolPanel.pad:7", "kontrolPanel.pad:8", "kontrolPanel.pad:9",
          "kontrolPanel.YukleButtonBasildi"}},
    };
    for (const Case& c : cases) {
        object(c.panel).setActive(true);
        frames(1);
        EXPECT_EQ(top(), c.panel);
        EXPECT_EQ(stops(), c.stops) << c.panel;
        object(c.panel).setActive(false);
        frames(1);
    }
}

}  // namespace
}  // namespace ninesquare::testing
