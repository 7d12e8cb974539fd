// Inside the scene builder: the parts of the game scene, each built by its own file.
#pragma once

#include "platform/engine/engine.h"

namespace ninesquare {

class GameOyna;

namespace scene_parts {

// The board screen: top bar, labels, hearts, board, tool row and digit pad (scene/board_view.cpp).
void buildBoardScreen(Scene& s, GameOyna& g, GameObject* screen);
// Every panel shown over the board, hidden at start (scene/panels.cpp). `gamesScreens` builds the
// games service's screens into the panels' layer at their place among them (none: a scene with
// no games service, whose screens nothing would ever show).
void buildPanels(Scene& s, GameOyna& g, GameObject* layer, void (*gamesScreens)(Scene&, GameOyna&, GameObject*));
// The rewarded offers and the consent notice over the board (scene/advert_views.cpp).
void buildAdvertPanels(Scene& s, GameOyna& g, GameObject* layer);
// The house advert network with its banner, full-screen card and consent form, the advert
// controllers and their bindings, above everything else (scene/advert_views.cpp). `panels` is
// the layer of the panels over the board.
void buildAdverts(Scene& s, GameOyna& g, GameObject* layer, GameObject* panels);
// The privacy card in landscape: its size, and its close and privacy options buttons at the
// foot of the column on its left (the adverts' part adds the second where consent applies).
inline constexpr Vec2 kPrivacyWide{1800.0f, 1000.0f};
inline Rect privacyCloseWide() { return Rect{48.0f, kPrivacyWide.y - 48.0f - 116.0f, 450.0f, 116.0f}; }
inline Rect privacyOptionsWide() { return Rect{48.0f, kPrivacyWide.y - 48.0f - 2 * 116.0f - 24.0f, 450.0f, 116.0f}; }
// The how-to-play tutorial over the board screen, built after the board (scene/tutorial_view.cpp).
void buildTutorial(Scene& s, GameOyna& g, GameObject* layer);
// The statistics panel (scene/statistics_view.cpp).
void buildStatistics(Scene& s, GameOyna& g, GameObject* layer);
// The games panel's controls and the games service's two screens (scene/games_view.cpp); the
// delivery of the service's answers is not among them (every scene has it, see buildPanels).
void buildGamesScreens(Scene& s, GameOyna& g, GameObject* layer);
// The floating text, the start countdown and the celebration template (scene/effects_view.cpp).
void buildEffects(Scene& s, GameOyna& g, GameObject* layer);
// The puzzle bank checker, a developer panel above every layer (scene/bank_checker_view.cpp).
void buildBankChecker(Scene& s, GameOyna& g);
// The keyboard's main buttons, first focus and one-stop board, by name (scene/key_roles.cpp).
void markKeyRoles(Scene& s);

}  // namespace scene_parts
}  // namespace ninesquare
