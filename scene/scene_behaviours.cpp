// Small behaviours that are scene content.
#include "scene/scene_behaviours.h"

namespace ninesquare {

void PlayOnStart::start() {
    if (auto* a = gameObject().getComponent<Animator>()) a->setTrigger(trigger_);
}

void Destroy::start() {
    if (autoDestroySecondAfter < 0.0f) return;
    scene().invoke(autoDestroySecondAfter, [this] { AutoDestroy(); }, this);
}

void Destroy::AutoDestroy() { scene().destroy(&gameObject()); }

}  // namespace ninesquare
