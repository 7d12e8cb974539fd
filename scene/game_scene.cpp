// The game scene: the controller, the banks, the clocks, the camera and the three layers of the
// screen (board, panels, effects).
#include "i18n/language_resources.h"
#include "scene/game_scene.h"

#include "board/su_list.h"
#include "play/game_oyna.h"
#include "scene/scene_kit.h"
#include "scene/scene_layout.h"
#include "scene/scene_parts.h"

namespace ninesquare {
namespace {

// Clears every single-instance static when the scene is torn down, whatever the order in which
// the other behaviours go.
class SceneStatics : public Behaviour {
public:
    void onDestroy() override {
        GameOyna::helper = nullptr;
        SuList1::suList1 = nullptr;
        SuList2::suList2 = nullptr;
        SuList3::suList3 = nullptr;
        SuList4::suList4 = nullptr;
    }
    bool needsFrames() const override { return false; }
};

}  // namespace

Rect BoardGeometry::cellRect(int x, int y) {
    auto along = [](int i) {
        const int block = (i - 1) / 3;
        const int inBlock = (i - 1) % 3;
        return kPadding + static_cast<float>(block) * (kBlock + kBlockGap) +
               static_cast<float>(inBlock) * (kCell + kCellGap);
    };
    return Rect{kLeft + along(y), kTop + along(x), kCell, kCell};
}

GameOyna& buildGameScene(Scene& s) {
    return buildGameScene(s, scene_parts::buildBankChecker, scene_parts::buildGamesScreens);
}

GameOyna& buildGameScene(Scene& s, AuthoringTools tools, GamesServiceScreens games) {
    using namespace scene_kit;
    // The banks first: they fill their tables when they awake, before any start step.
    s.createObject("SuList1")->addComponent<SuList1>();
    s.createObject("SuList2")->addComponent<SuList2>();
    s.createObject("SuList3")->addComponent<SuList3>();
    s.createObject("SuList4")->addComponent<SuList4>();
    s.createObject("sceneStatics")->addComponent<SceneStatics>();

    GameObject* cameraObject = s.createObject("mainCamera");
    cameraObject->addComponent<Camera>();

    GameObject* controllerObject = s.createObject("GameOyna");
    controllerObject->addComponent<AudioSource>();
    GameOyna& g = *controllerObject->addComponent<GameOyna>();
    g.mainCamera = cameraObject;

    GameObject* screen = node(s, nullptr, "oyunEkrani", Rect{0, 0, kCanvasWidth, kCanvasHeight});
    GameObject* panels = node(s, nullptr, "paneller", Rect{0, 0, kCanvasWidth, kCanvasHeight});
    GameObject* effects = node(s, nullptr, "efektler", Rect{0, 0, kCanvasWidth, kCanvasHeight});
    GameObject* adverts = node(s, nullptr, "reklamlar", Rect{0, 0, kCanvasWidth, kCanvasHeight});
    SceneLayout& layout = SceneLayout::of(s);
    for (GameObject* layer : {screen, panels, effects, adverts}) layout.fill(layer);
    scene_parts::buildBoardScreen(s, g, screen);
    scene_parts::buildPanels(s, g, panels, games);
    scene_parts::buildEffects(s, g, effects);
    scene_parts::buildAdverts(s, g, adverts, panels);
    if (tools != nullptr) tools(s, g);
    scene_parts::markKeyRoles(s);

    // The clock behaviours' objects; play/clock.cpp puts the behaviours on them.
    ClockObjects clocks;
    clocks.timer = s.createObject("Timer");
    clocks.timerLight = s.createObject("TimerLight");
    clocks.timeText = GameOyna::textOf(g.timerText);
    clocks.coolDownText = GameOyna::textOf(s.find("yardimButton.coolDown"));
    clocks.lambaImage = GameOyna::imageOf(s.find("yardimButton.lamp"));
    attachClockBehaviours(clocks);

    // A fault the engine caught is told to the player on the message panel, in their language,
    // and play goes on from where it was once they continue.
    s.setOnFault([&g](const std::string&) {
        g.MesajPanelAc(std::string(LanguageResources::text(g.SistemDili, TextKey::beklenmeyenHataBaslik)),
                       std::string(LanguageResources::text(g.SistemDili, TextKey::beklenmeyenHataMesaj)), g.Devam_Str);
    });

    // In landscape the same objects are laid out again (scene/scene_layout.h).
    SceneLayout::install(s);
    s.awakePending();
    return g;
}

}  // namespace ninesquare
