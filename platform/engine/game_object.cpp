// GameObject: hierarchy, geometry and change marking.
#include "platform/engine/game_object.h"

#include "platform/engine/components.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"

#include <algorithm>
#include <cassert>

namespace ninesquare {

namespace {

// Recurses up to the root, whose parent is a default Transform, then composes on the way back
// down. Nothing is cached, so each call costs one step per ancestor.
Transform worldTransform(const GameObject& o) {
    Transform parent;
    if (o.parent() != nullptr) parent = worldTransform(*o.parent());
    return objectTransform(parent, o);
}

}  // namespace

Transform objectTransform(const Transform& parent, const GameObject& o) {
    return childTransform(parent, o.rect(), o.localScale());
}

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setTag(std::string tag) {
    if (tag == tag_) return;
    // The new tag is already in place when the scene is told, so the old one has to be handed over
    // separately.
    std::string old = std::move(tag_);
    tag_ = std::move(tag);
    scene_->indexTag(*this, old);
}

void GameObject::setActive(bool on) {
    if (on == active_) return;
    // Hiding shows up only in the state before the change and showing only in the state after it,
    // so both are tested. Under an inactive parent both are false and nothing is marked as shown
    // or hidden.
    bool visibleBefore = activeInHierarchy();
    active_ = on;
    scene_->noteActivity();
    if (visibleBefore || activeInHierarchy()) scene_->markShownChanged(*this);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

std::size_t GameObject::siblingIndex() const {
    if (parent_ == nullptr) return 0;
    const auto& kids = parent_->children_;
    for (std::size_t i = 0; i < kids.size(); ++i)
        if (kids[i].get() == this) return i;
    return 0;
}

bool GameObject::isSelfOrDescendantOf(const GameObject& other) const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_)
        if (o == &other) return true;
    return false;
}

bool GameObject::setParent(GameObject* newParent) {
    if (newParent == nullptr) newParent = &scene_->root();
    if (parent_ == nullptr || newParent->scene_ != scene_) return false;  // the root stays put
    // A cycle would cut the subtree off from the root, and the loops that climb parent_ would
    // never end.
    if (newParent->isSelfOrDescendantOf(*this)) return false;
    if (newParent == parent_) return true;
    bool visibleBefore = activeInHierarchy();
    auto& kids = parent_->children_;
    auto it = std::find_if(kids.begin(), kids.end(), [this](const auto& p) { return p.get() == this; });
    assert(it != kids.end());
    // Ownership is taken out before the erase; otherwise erasing the slot would destroy this
    // object while its own method is running.
    std::unique_ptr<GameObject> self = std::move(*it);
    kids.erase(it);
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));
    // The new ancestors must be flagged too, or the hit test would skip the branch that now holds
    // this control or panel.
    if (hitSearch_) newParent->noteHitTarget();
    scene_->noteActivity();
    // An object moved under a parent that is waiting for destruction shares its fate.
    if (newParent->destroyPending_ && !destroyPending_) scene_->markDestroy(*this);
    if (visibleBefore || activeInHierarchy()) scene_->markChanged();
    return true;
}

void GameObject::setAsLastSibling() {
    if (parent_ == nullptr) return;
    auto& kids = parent_->children_;
    auto it = std::find_if(kids.begin(), kids.end(), [this](const auto& p) { return p.get() == this; });
    assert(it != kids.end());
    if (it + 1 == kids.end()) return;
    // Shifts the later siblings down by one and keeps their order: moving B in A, B, C, D gives A,
    // C, D, B.
    std::rotate(it, it + 1, kids.end());
    if (activeInHierarchy()) scene_->markChanged();
}

void GameObject::setRect(Rect r) {
    if (r == rect_) return;
    rect_ = r;
    changed();
}

void GameObject::setPosition(Vec2 p) { setRect({p.x, p.y, rect_.w, rect_.h}); }

void GameObject::setSize(Vec2 s) { setRect({rect_.x, rect_.y, s.x, s.y}); }

void GameObject::setLocalScale(Vec2 s) {
    if (s == scale_) return;
    scale_ = s;
    changed();
}

void GameObject::setAlpha(float a) {
    a = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a);
    // NaN fails both comparisons of the clamp and comes through unchanged; this negated test
    // catches it.
    if (!(a >= 0.0f)) a = 0.0f;  // NaN
    if (a == alpha_) return;
    alpha_ = a;
    changed();
}

Rect GameObject::worldRect() const {
    return worldTransform(*this).box(rect_.w, rect_.h);
}

Vec2 GameObject::worldScale() const { return worldTransform(*this).scale; }

float GameObject::worldAlpha() const {
    float a = 1.0f;
    // The product includes the object's own alpha: 0.5 under a parent of 0.5 gives 0.25.
    for (const GameObject* o = this; o != nullptr; o = o->parent_) a *= o->alpha_;
    return a;
}

void GameObject::attach(std::unique_ptr<Component> c) {
    // The owner is set before the scene registers the component, so it is already known there.
    c->owner_ = this;
    if (destroyPending_) c->destroyPending_ = true;
    // The move below empties c, so the reference is taken first.
    Component& ref = *c;
    components_.push_back(std::move(c));
    scene_->registerComponent(ref);
    if (dynamic_cast<const Selectable*>(&ref) != nullptr) noteHitTarget();
    changed();
}

void GameObject::noteHitTarget() {
    // Stops at the first flagged object, relying on the rule that the ancestors of a flagged
    // object are flagged as well. Code that sets the flag or moves a subtree must keep that rule.
    for (GameObject* o = this; o != nullptr && !o->hitSearch_; o = o->parent_) o->hitSearch_ = true;
}

void GameObject::changed() const {
    // Changes to a hidden object are not reported here; setActive marks the object when it comes
    // into view.
    if (activeInHierarchy()) scene_->markObjectChanged(*this);
}

GameObject* CloneMap::map(GameObject* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? original : it->second;
}

}  // namespace ninesquare
