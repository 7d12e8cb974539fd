// GameObject: a named, tagged node of the scene tree with a rect, a scale, an alpha and
// components.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/types.h"

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ninesquare {

// Geometry: rect() is relative to the parent's rect origin (top-left, canvas units, y down).
// localScale() scales the object's box and everything under it around the centre of its rect.
// worldRect()/worldScale() give the result through the whole hierarchy. alpha() multiplies the
// opacity of the object and everything under it (worldAlpha()).
//
// Draw order: an object draws before its children, children in order, so later siblings lie
// on top. Objects are created by Scene::createObject or Scene::instantiate and owned by the
// scene; a pointer stays valid until the end of the frame in which the object is destroyed.
class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Scene& scene() const { return *scene_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // The tag is indexed by the scene, so Scene::findWithTag is cheap.
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);

    bool activeSelf() const { return active_; }
    void setActive(bool on);
    // Active itself and every ancestor active.
    bool activeInHierarchy() const;
    bool destroyPending() const { return destroyPending_; }

    // A blocking panel: a press inside its world rect never reaches anything drawn below it
    // (it hits only pressable objects in its own subtree). Only while active in the hierarchy.
    bool blocksInput() const { return blocksInput_; }
    void setBlocksInput(bool on) {
        blocksInput_ = on;
        if (on) noteHitTarget();
    }

    // Hierarchy. The scene root (Scene::root()) has no parent.
    GameObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    // The child at index i; nullptr when i is out of range.
    GameObject* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    std::size_t siblingIndex() const;
    // Moves this object under `newParent` (the root when nullptr), as its last child; the local
    // rect is kept. Moving an object under itself or its own subtree is refused (returns false).
    bool setParent(GameObject* newParent);
    // Moves this object to the end of its parent's children, so it draws over its siblings.
    void setAsLastSibling();
    // Whether `other` is this object or one of its ancestors.
    bool isSelfOrDescendantOf(const GameObject& other) const;

    const Rect& rect() const { return rect_; }
    void setRect(Rect r);
    void setPosition(Vec2 p);  // the rect's top-left corner
    void setSize(Vec2 s);
    Vec2 localScale() const { return scale_; }
    void setLocalScale(Vec2 s);
    void setLocalScale(float s) { setLocalScale(Vec2{s, s}); }
    float alpha() const { return alpha_; }
    void setAlpha(float a);  // clamped to 0..1

    Rect worldRect() const;
    Vec2 worldScale() const;
    float worldAlpha() const;

    // Components ----------------------------------------------------------------------------
    // Adds a component built from `args`. A behaviour's awake() runs later (Scene::awakePending),
    // so the caller can fill its fields first.
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "T must derive from Component");
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = made.get();
        if constexpr (std::is_copy_constructible_v<T>) {
            made->cloner_ = +[](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        }
        attach(std::move(made));
        return raw;
    }

    // The first component of type T (or derived from T) on this object, in the order added.
    // Components marked for destruction still count until they are removed.
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // This object first, then its subtree depth-first in child order: the first match.
    // Inactive objects are searched too unless activeOnly is true.
    template <class T>
    T* getComponentInChildren(bool activeOnly = false) const {
        if (activeOnly && !activeInHierarchy()) return nullptr;
        return findDown<T>(activeOnly);
    }
    // This object first, then each ancestor in turn: the nearest that has one.
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->parent_)
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    // Every T in this object and its subtree, in depth-first order.
    template <class T>
    std::vector<T*> getComponentsInChildren(bool activeOnly = false) const {
        std::vector<T*> out;
        if (!activeOnly || activeInHierarchy()) collectDown<T>(out, activeOnly);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    GameObject(Scene& scene, std::string name);
    void attach(std::unique_ptr<Component> c);
    void changed() const;  // bumps the change counter if this object is visible
    // This object is a control or a blocking panel: it and its ancestors are searched by the
    // hit test from now on.
    void noteHitTarget();

    template <class T>
    T* findDown(bool activeOnly) const {
        if (T* t = getComponent<T>()) return t;
        for (const auto& ch : children_) {
            if (activeOnly && !ch->active_) continue;
            if (T* t = ch->findDown<T>(activeOnly)) return t;
        }
        return nullptr;
    }
    template <class T>
    void collectDown(std::vector<T*>& out, bool activeOnly) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& ch : children_)
            if (!activeOnly || ch->active_) ch->collectDown<T>(out, activeOnly);
    }

    Scene* scene_;
    std::string name_;
    std::string tag_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Rect rect_{};
    Vec2 scale_{1.0f, 1.0f};
    float alpha_ = 1.0f;
    bool active_ = true;
    bool blocksInput_ = false;
    bool destroyPending_ = false;
    // Whether the subtree may hold a control or a blocking panel. A subtree without either can
    // neither be hit nor stop the search, so the hit test passes it by. Set as controls and
    // panels appear, and never cleared: one that goes away leaves a search that finds nothing.
    bool hitSearch_ = false;
};

// Maps each object of an instantiated template to its copy (see Component::afterClone).
class CloneMap {
public:
    // The copy of `original`, or `original` itself when it lies outside the copied tree.
    GameObject* map(GameObject* original) const;
    // The copy of component `original`, or `original` itself when it lies outside the copy.
    template <class T>
    T* mapComponent(T* original) const {
        auto it = components_.find(original);
        return it == components_.end() ? original : static_cast<T*>(it->second);
    }

private:
    friend class Scene;
    std::unordered_map<const GameObject*, GameObject*> map_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace ninesquare
