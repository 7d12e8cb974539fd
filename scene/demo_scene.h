// The front end's demo scene: a 3 x 3 magic-square puzzle with a digit pad, tools, hearts, a
// menu panel, icons and a line of text in each of the eleven interface languages. It stood in
// for the game scene until that existed and stays for the front end's own checks of the window,
// the renderer and the automation runner (buildDemoScene); the app builds the game scene.
//
// Object names: cells "cell:X,Y" (X, Y 1..3; record fields x, y, digit, solution, given,
// wrong), pad buttons "pad:1".."pad:9", "adimBackButton" (undo), "deleteButton", "notButton",
// "magnifierButton", "lampButton", "menuButton", "languageButton", hearts "can1".."can5",
// "statusText", "titleText", "trophyImage", the panel "menuPanel" with "menuPanel.sound",
// "menuPanel.vibrate", "menuPanel.theme", "menuPanel.replay", "menuPanel.close", and the
// sample lines "sample:CODE". It keeps its state in the store under keys "demo.*".
#pragma once

#include "scene/scene_builder.h"

#include <string>
#include <vector>

namespace ninesquare {

// Builds the demo scene (the same services as buildScene).
void buildDemoScene(Scene& scene, AppServices& services);

struct SampleLine {
    std::string language;  // English name
    std::string code;      // device-style language code
    std::string text;      // a line in that language, with its special letters
};
// One line in each of the eleven interface languages.
const std::vector<SampleLine>& sampleLines();

}  // namespace ninesquare
