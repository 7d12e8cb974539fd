// The scene the front ends build: the game scene on the app's store, with the keyboard and the
// interface language's fonts wired to it.
#include "play/game_oyna.h"
#include "scene/game_scene.h"
#include "scene/scene_builder.h"
#include "scene/scene_parts.h"
#include "storage/player_prefs_manager.h"
#include "tools/bank_checker.h"

namespace ninesquare {

KeyBindings gameKeyBindings() {
    KeyBindings keys;
    keys.padPrefix = "pad:";
    keys.deleteButton = "deleteButton";
    keys.noteButton = "notButton";
    keys.undoButton = "adimBackButton";
    keys.pageBack = "zorlukSecPanel:88";
    keys.pageForward = "zorlukSecPanel:99";
    // The arrows move across (Y) and down (X) the board, as it is laid out on screen; like a press
    // of a cell, a move puts a next-step hint away.
    keys.moveSelection = [](int dx, int dy) {
        if (GameOyna::helper == nullptr) return;
        GameOyna::helper->NextStepDismiss();
        GameOyna::helper->SecimiTasi(dy, dx);
    };
    return keys;
}

namespace {

GameOyna& buildWired(Scene& scene, AppServices& services, AuthoringTools tools, GamesServiceScreens games) {
    if (services.store != nullptr) PlayerPrefsManager::setStore(services.store);
    GameOyna& g = buildGameScene(scene, tools, games);
    services.keys = gameKeyBindings();
    if (services.setTextLanguage) g.onTextLanguage = services.setTextLanguage;
    g.gamesPlatform = services.games;
    return g;
}

}  // namespace

void buildScene(Scene& scene, AppServices& services) {
    buildWired(scene, services, scene_parts::buildBankChecker, scene_parts::buildGamesScreens);
    // The developer switch of the bank checker: the chord, and the flag once start-up has run.
    SudokuKontrol* checker = scene.findComponent<SudokuKontrol>();
    if (checker != nullptr) {
        services.keys.bankChecker = [checker] { checker->KontrolPaneliAcKapat(); };
        if (services.openBankChecker) scene.invoke(0.0f, [checker] { checker->KontrolPaneliAc(); }, checker);
    }
}

void buildPlayerScene(Scene& scene, AppServices& services) { buildWired(scene, services, nullptr, nullptr); }

}  // namespace ninesquare
