// Component base: enabled state, visibility and change marking.
#include "platform/engine/component.h"

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace ninesquare {

// Lets a component reach its scene through the object that owns it, and reports enabling,
// disabling and look changes to that scene only once an owner is set.
Component::~Component() = default;

Component::Component(const Component& other) : enabled_(other.enabled_) {}

Scene& Component::scene() const { return owner_->scene(); }

void Component::setEnabled(bool on) {
    if (on == enabled_) return;
    bool visibleBefore = owner_ != nullptr && enabled_ && owner_->activeInHierarchy();
    enabled_ = on;
    if (owner_ != nullptr) owner_->scene().noteActivity();
    // enabled_ is already false here, so markChanged() would ignore the change; the visibility
    // taken before the switch gets the vanishing component marked.
    if (visibleBefore) owner_->scene().markLookChanged(*owner_);
    else markChanged();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyPending_ && owner_ != nullptr && owner_->activeInHierarchy();
}

void Component::afterClone(const CloneMap&) {}

void Component::markChanged() const {
    if (owner_ != nullptr && enabled_ && owner_->activeInHierarchy()) owner_->scene().markLookChanged(*owner_);
}

}  // namespace ninesquare
