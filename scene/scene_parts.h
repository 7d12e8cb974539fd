// Inside the scene builder: the parts of the game scene, each built by its own file.
#pragma once

#include "platform/engine/engine.h"

namespace ninesquare {

class GameOyna;

namespace scene_parts {

// The board screen: top bar, labels, hearts, board, tool row and digit pad (scene/board_view.cpp).
void buildBoardScreen(Scene& s, GameOyna& g, GameObject* screen);
// Every panel shown over the board, hidden at start (scene/panels.cpp).
void buildPanels(Scene& s, GameOyna& g, GameObject* layer);
// The how-to-play tutorial over the board screen, built after the board (scene/tutorial_view.cpp).
void buildTutorial(Scene& s, GameOyna& g, GameObject* layer);
// The statistics panel (scene/statistics_view.cpp).
void buildStatistics(Scene& s, GameOyna& g, GameObject* layer);
// The floating text, the start countdown and the celebration template (scene/effects_view.cpp).
void buildEffects(Scene& s, GameOyna& g, GameObject* layer);

}  // namespace scene_parts
}  // namespace ninesquare
