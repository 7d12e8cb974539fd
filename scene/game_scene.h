// The game scene: builds every object of the game screen (board, digit pad, tool buttons,
// labels, hearts and every panel shown over the board), binds each button to its handler and
// creates the controller, the four puzzle banks, the clock objects and the camera.
//
// What a caller must know:
// - Build into an empty Scene; the store (PlayerPrefsManager::setStore) must be chosen first,
//   because the controller reads it in its start step, which runs in the scene's first frame.
// - Objects are named for the automation runner: a field of GameOyna that holds an object has
//   the field's name (`notButton`, `sudokuNoText`, `menuPanel`, ...); cells are `cell:X,Y`, pad
//   buttons `pad:D`, puzzle buttons `puzzle:N` (N = 1..25, the position on the page), difficulty
//   tabs `tab:N`; a panel button that sends a keyword is `PANEL.KEYWORD`
//   (`ayniOyunPanel.ayniOyunTekrar`), one that sends a number `PANEL:N` (`votePanel:3`), and one
//   that calls an operation without arguments `PANEL.Operation` (`mesajPanel.MesajPanelKapat`).
//   The board's own buttons: `menuButton`, `oyunTekrarButton` (replay), `ayarlarButton`
//   (settings, keyword "Ayarlar").
// - Tearing the scene down clears the single-instance statics (GameOyna::helper, the banks').
#pragma once

#include "platform/engine/engine.h"
#include "platform/engine/keys.h"

namespace ninesquare {

class GameOyna;

// The authoring tools a game scene carries beside the game: the puzzle bank checker's panel
// (scene_parts::buildBankChecker) in the desktop window, the runner and the tests; none in the
// browser, where no control reaches it (and its code stays out of the download).
using AuthoringTools = void (*)(Scene& scene, GameOyna& game);
// The games service's screens (achievements, leaderboards and the games panel's controls,
// scene_parts::buildGamesScreens) in the panels' layer: where a games service can answer; none in
// the browser, which has no games service, so no control ever shows them there.
using GamesServiceScreens = void (*)(Scene& scene, GameOyna& game, GameObject* layer);

// Builds the game scene into `scene` and returns its controller.
GameOyna& buildGameScene(Scene& scene);
GameOyna& buildGameScene(Scene& scene, AuthoringTools tools, GamesServiceScreens games);
// The game's keys: the pad, the tools and the arrows on the board (scene/app_scene.cpp).
KeyBindings gameKeyBindings();

// Board geometry (canvas units), for renderers, tests and tools that point at cells.
struct BoardGeometry {
    static constexpr float kLeft = 26.0f;
    static constexpr float kTop = 380.0f;
    static constexpr float kSize = 1028.0f;
    static constexpr float kPadding = 8.0f;
    static constexpr float kBlock = 332.0f;
    static constexpr float kBlockGap = 8.0f;
    static constexpr float kCell = 108.0f;
    static constexpr float kCellGap = 4.0f;
    // The rect (canvas units) of the cell on screen row `x` and column `y` (1..9 each): X runs
    // down the board and Y across it, as the puzzle tables are written.
    static Rect cellRect(int x, int y);
};

}  // namespace ninesquare
