// Component and Behaviour: the parts attached to a GameObject, and the per-frame steps of
// game code.
#pragma once

#include <memory>

namespace ninesquare {

class GameObject;
class Scene;
class CloneMap;

// Base of everything attached to a GameObject. Created only through
// GameObject::addComponent<T>() (or copied by Scene::instantiate), owned by its object.
class Component {
public:
    virtual ~Component();
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Scene& scene() const;

    // A disabled component is not drawn (Text, Image), not pressable (buttons) and gets no
    // start or update (behaviours). Changing it counts as a visible change.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled, on an object active in the hierarchy, and not marked for destruction.
    bool isActiveAndEnabled() const;
    bool destroyPending() const { return destroyPending_; }

    // Called on a copy made by Scene::instantiate once the whole copied tree exists; the
    // default does nothing. A component that points at objects inside its own template
    // redirects those pointers here (map.map(p) gives p's copy, or p itself when p lies outside
    // the copied tree). Plain copies keep the pointers exactly as they were.
    virtual void afterClone(const CloneMap& map);

protected:
    Component() = default;
    // Copies the component's own settings (enabled); never the owner or the lifecycle state.
    Component(const Component& other);

    // Bumps the scene's change counter when this component can be seen (enabled, on an object
    // active in the hierarchy), as a change of what its object itself draws
    // (Scene::markLookChanged). Setters of drawn properties call it after a real change.
    void markChanged() const;

private:
    friend class GameObject;
    friend class Scene;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    GameObject* owner_ = nullptr;
    Cloner cloner_ = nullptr;  // set by addComponent<T>() when T is copy-constructible
    bool enabled_ = true;
    bool destroyPending_ = false;
};

// Game code that takes part in the frame loop. The scene calls, for each behaviour:
//   awake()       once, soon after it is added, in creation order, whether or not its object is
//                 active (see Scene::awakePending for when exactly);
//   start()       once, before its first update, in creation order, the first frame in which it
//                 is enabled on an object active in the hierarchy;
//   update(dt)    every frame while it is enabled on an object active in the hierarchy;
//   onDestroy()   when it is removed (the end of the frame of Scene::destroy, or scene teardown).
class Behaviour : public Component {
public:
    virtual void awake() {}
    virtual void start() {}
    virtual void update(float dt) { (void)dt; }
    virtual void onDestroy() {}
    // Whether this behaviour (when active and enabled) wants frames to keep coming. The desktop
    // loop sleeps when nothing in the scene wants frames; override to return false for
    // behaviours whose update does nothing, or nothing in their present state.
    virtual bool needsFrames() const { return true; }
    // While needsFrames(): the scene time its next update can wait without anything a player sees
    // coming late (0: every frame; a clock that shows whole seconds waits for the next second).
    // A longer frame then brings the whole time that passed as its dt.
    virtual double secondsUntilNextUpdate() const { return 0.0; }

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other) {}

private:
    friend class Scene;
    bool awoken_ = false;
    bool started_ = false;
};

}  // namespace ninesquare
