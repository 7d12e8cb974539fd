// The puzzle entry tool's scene (the ninesquare-entry program): the title, the puzzle-number
// field, the mark-givens switch, a board of 81 cells, the digit pad and the new-entry and
// show-code buttons, in the tool's fixed palette, with the VeriGirisiManager behaviour.
//
// Object names for the automation runner: cells "cell:X,Y" (X across from the left, Y up from
// the bottom, so that typing from the top-left cell (1, 9) fills the board as one reads it),
// pad buttons "pad:D", the switch "butonReng", the field "sudokuNoInput", the keyboard field
// "elleGirilenRakamInput", the buttons "YeniVeriGirisi" and "CoduGosterButonunaBasildi".
// Keyboard digits (and the script's `key 1`..`key 9`) are typed into the keyboard field; the
// arrow keys move the selection.
#pragma once

#include "scene/scene_builder.h"

namespace ninesquare {

class VeriGirisiManager;

// Builds the tool's scene (the same services as buildScene; the store is not used).
void buildEntryScene(Scene& scene, AppServices& services);

// The same scene without the front end's services, for tests; returns its behaviour.
VeriGirisiManager& buildEntrySceneObjects(Scene& scene, int languageCode);

}  // namespace ninesquare
