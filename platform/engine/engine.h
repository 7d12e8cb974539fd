// The whole engine API in one include: types, objects, components, animator, scene.
#pragma once

#include "platform/audio.h"
#include "platform/device.h"
#include "platform/engine/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/components.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/types.h"
#include "platform/engine/utf8.h"
