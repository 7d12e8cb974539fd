// The one function that builds the game's scene, and what the front ends hand it. The window
// and the headless runner both call buildScene once on an empty scene, then run its frames.
#pragma once

#include "platform/engine/scene.h"
#include "platform/session/app_services.h"
#include "platform/engine/dump.h"
#include "platform/engine/keys.h"
#include "platform/preference_store.h"

#include <functional>
#include <string>

namespace ninesquare {

// Builds every object of the scene. The device and the sound output are the scene's own
// (scene.device(), scene.audio()).
void buildScene(Scene& scene, AppServices& services);
// The same scene without the authoring tools (the puzzle bank checker and its chord) and without
// the games service's screens: what a player meets where no games service answers, and all the
// browser build links.
void buildPlayerScene(Scene& scene, AppServices& services);

}  // namespace ninesquare
