// Small behaviours that are scene content.
#include "scene/scene_behaviours.h"

namespace ninesquare {

void PlayOnStart::start() {
    if (auto* a = gameObject().getComponent<Animator>()) a->setTrigger(trigger_);
}

}  // namespace ninesquare
