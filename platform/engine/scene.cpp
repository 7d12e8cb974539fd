// Scene: object ownership, the tag index, the frame loop, delayed calls, routines and input.
#include "platform/engine/scene.h"

#include "platform/engine/keys.h"
#include "platform/engine/transform.h"
#include "platform/engine/utf8.h"
#include "platform/log.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <limits>

namespace ninesquare {

// One call scheduled by invoke. A call that has run, was cancelled or lost its owner is only
// marked done; the entry stays in delayed_ until frame() sweeps the list, so pointers gathered for
// the current pass stay valid.
struct Scene::Delayed {
    CallId id;
    double due;
    std::function<void()> fn;
    const Component* owner;
    bool done = false;
};

// One routine: step returns true while it wants another turn. Entries are held by unique_ptr, so a
// Routine keeps its address when a running step starts another routine and routines_ grows.
struct Scene::Routine {
    CallId id;
    std::function<bool()> step;
    const Component* owner;
    bool done = false;
};

namespace {

// The first component, in the object's component order, that is a Selectable and pressable right
// now; nullptr when there is none. hitDown, the pointer handlers and press all choose through it,
// so they agree on which control of an object is meant.
Selectable* firstPressable(const GameObject& o) {
    for (const auto& c : o.components())
        if (auto* s = dynamic_cast<Selectable*>(c.get()); s != nullptr && s->pressable()) return s;
    return nullptr;
}

// Drops the null slots that forgetComponent leaves behind and keeps the order of the rest.
template <class T>
void compact(std::vector<T*>& v) {
    v.erase(std::remove(v.begin(), v.end(), nullptr), v.end());
}

}  // namespace

// A service that is not given is replaced by the scene's own silent one, so the pointers are never
// null. The root has an empty name and no parent.
Scene::Scene(Services services)
    : services_(services),
      device_(services.device != nullptr ? services.device : &silentDevice_),
      audio_(services.audio != nullptr ? services.audio : &silentAudio_),
      share_(services.share != nullptr ? services.share : &noShare_),
      root_(new GameObject(*this, std::string())) {
    root_->rect_ = {0.0f, 0.0f, kCanvasWidth, kCanvasHeight};
}

void Scene::setCanvasSize(Vec2 size) {
    // Written as negated comparisons so that NaN is refused along with zero and negative sizes.
    if (!(size.x > 0.0f) || !(size.y > 0.0f) || size == canvasSize()) return;
    root_->rect_.w = size.x;
    root_->rect_.h = size.y;
    if (onCanvasSize_) onCanvasSize_(size);
    markChanged();
}

Scene::~Scene() {
    // Set first: from here on destroy, invoke and startRoutine do nothing, so an onDestroy below
    // cannot queue work for a scene that is going away.
    tearingDown_ = true;
    // Goes by index and reads the size on each turn, because an onDestroy may add to behaviours_.
    // Behaviours that were never awoken get no onDestroy.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b != nullptr && b->awoken_) b->onDestroy();
    }
    pressedControl_ = nullptr;
    focused_ = nullptr;
    root_.reset();
}

// Objects ----------------------------------------------------------------------------------------

GameObject* Scene::createObject(std::string name, GameObject* parent) {
    // A null parent means the root.
    GameObject* p = parent != nullptr ? parent : root_.get();
    assert(&p->scene() == this);
    auto made = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* raw = made.get();
    raw->parent_ = p;
    // A child made under an object already marked for destruction is marked too: a later destroy()
    // of it is ignored, and it goes when its parent goes.
    raw->destroyPending_ = p->destroyPending_;
    p->children_.push_back(std::move(made));
    if (p->activeInHierarchy()) markChanged();
    return raw;
}

// Adds to a log that objectChangesSince reads. Each entry carries the value of changes_ at its
// time, so the log is sorted by `at`; updating the last entry in place keeps that order.
void Scene::noteObjectChange(const GameObject& o, ObjectChange::Kind kind) {
    ++changes_;
    // A pulse moves one object frame after frame: one entry for all of it.
    if (!objectChanges_.empty() && objectChanges_.back().object == &o && objectChanges_.back().kind == kind) {
        objectChanges_.back().at = changes_;
        return;
    }
    // The oldest half goes when the list is full: only a list built that long ago is then
    // built whole.
    constexpr std::size_t kKept = 256;
    if (objectChanges_.size() >= kKept) {
        const std::size_t drop = kKept / 2;
        // The limit becomes the number of the newest entry dropped. With 256 entries the first 128
        // go and the limit is the `at` of entry 127; a reader that is at least that far along
        // misses nothing.
        objectChangesFrom_ = objectChanges_[drop - 1].at;
        objectChanges_.erase(objectChanges_.begin(), objectChanges_.begin() + static_cast<std::ptrdiff_t>(drop));
    }
    objectChanges_.push_back({&o, kind, changes_});
}

void Scene::markShownChanged(const GameObject& o) {
    // The change is logged as one of the parent's subtree. The root has no parent, so there the
    // whole scene counts as changed.
    if (o.parent() == nullptr) markChanged();
    else noteObjectChange(*o.parent(), ObjectChange::Kind::Subtree);
}

// Gives the logged changes newer than `since`, or false when some of them may have been dropped
// and the caller cannot rely on the log. The span points into objectChanges_, so it must be used
// before the next change is noted.
bool Scene::objectChangesSince(std::uint64_t since, std::span<const ObjectChange>& changes) const {
    if (since < objectChangesFrom_) return false;
    // Walks back from the newest entry: with entries at 5, 8 and 9 and `since` 7, `first` stops at
    // 1 and the span holds 8 and 9.
    std::size_t first = objectChanges_.size();
    while (first > 0 && objectChanges_[first - 1].at > since) --first;
    changes = std::span<const ObjectChange>(objectChanges_).subspan(first);
    return true;
}

// Behaviours are kept in creation order, which is the order they wake, start and update in.
// Animators get a rising number, the key by which playing_ is sorted.
void Scene::registerComponent(Component& c) {
    if (auto* b = dynamic_cast<Behaviour*>(&c)) behaviours_.push_back(b);
    if (auto* a = dynamic_cast<Animator*>(&c)) a->made_ = ++animatorsMade_;
    noteActivity();
}

// Slots of the active behaviours, cached until activity_ moves. Whatever changes which behaviours
// are active must therefore call noteActivity, or the passes go on with an old list.
const std::vector<std::size_t>& Scene::activeBehaviours() const {
    if (activeAt_ != activity_) {
        active_.clear();
        for (std::size_t i = 0; i < behaviours_.size(); ++i)
            if (behaviours_[i] != nullptr && behaviours_[i]->isActiveAndEnabled()) active_.push_back(i);
        activeAt_ = activity_;
    }
    return active_;
}

// Calls fn on each active behaviour in creation order, even when fn itself creates, destroys or
// switches off others. It uses the cached list while nothing changes and falls back to checking
// slot by slot once something does.
template <class F>
void Scene::forActiveBehaviours(F&& fn) {
    const std::size_t n = behaviours_.size();  // those made during the pass wait for the next
    const std::uint64_t at = activity_;
    const std::vector<std::size_t>& active = activeBehaviours();
    std::size_t next = 0;  // behaviours_[0, next) have had their turn
    // A change of activity_ makes the cached list unreliable, so the loop ends there.
    for (std::size_t k = 0; k < active.size() && activity_ == at; ++k) {
        const std::size_t i = active[k];
        if (i >= n) return;
        next = i + 1;
        fn(*behaviours_[i]);
    }
    if (activity_ == at) return;
    // Takes up the pass where the list was left. If the behaviour in slot 3 of 10 caused the
    // change, `next` is 4 and slots 4 to 9 are each checked afresh; nobody gets a second turn.
    for (std::size_t i = next; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b != nullptr && b->isActiveAndEnabled()) fn(*b);
    }
}

void Scene::notePlaying(Animator& a) {
    // playing_ is in creation order: a's place, unless it is there already.
    auto at = std::find_if(playing_.begin(), playing_.end(), [&a](const Animator* p) { return p->made_ >= a.made_; });
    // Keeps playing_ sorted and free of duplicates: with animators 2 and 5 in the list, number 4
    // goes in before 5, while a second call for 5 changes nothing.
    if (at == playing_.end() || *at != &a) playing_.insert(at, &a);
}

// The first animator still playing whose number lies above `after`, or nullptr once that number
// passes `last`. frame() asks again after each advance, so it holds no iterator while animation
// events change playing_.
Animator* Scene::nextPlaying(std::uint64_t after, std::uint64_t last) const {
    for (Animator* a : playing_) {
        if (a->made_ <= after || !a->playing()) continue;
        return a->made_ <= last ? a : nullptr;
    }
    return nullptr;
}

// Moves o from the list of its old tag to that of its present one, so o.tag_ must already hold the
// new value. An empty tag is not indexed.
void Scene::indexTag(GameObject& o, const std::string& oldTag) {
    if (!oldTag.empty()) {
        auto it = tags_.find(oldTag);
        if (it != tags_.end()) {
            auto& v = it->second;
            v.erase(std::remove(v.begin(), v.end(), &o), v.end());
        }
    }
    if (!o.tag_.empty()) tags_[o.tag_].push_back(&o);
}

// Copies an object with its components and children, and records in the map which copy stands for
// which original, so that afterClone can look them up later. A pending destruction is not copied.
GameObject* Scene::copyTree(const GameObject& from, GameObject& parent, CloneMap& map) {
    auto made = std::unique_ptr<GameObject>(new GameObject(*this, from.name_));
    GameObject* copy = made.get();
    copy->parent_ = &parent;
    copy->rect_ = from.rect_;
    copy->scale_ = from.scale_;
    copy->alpha_ = from.alpha_;
    copy->active_ = from.active_;
    copy->setBlocksInput(from.blocksInput_);
    map.map_[&from] = copy;
    for (const auto& c : from.components_) {
        // A component without a cloner is left out of the copy.
        if (c->cloner_ == nullptr) continue;
        std::unique_ptr<Component> cc = c->cloner_(*c);
        // Handed on so that the copy can itself be copied.
        cc->cloner_ = c->cloner_;
        map.components_[c.get()] = cc.get();
        copy->attach(std::move(cc));
    }
    // The children are copied before the copy joins the tree, so copying an object into its own
    // subtree copies only what existed before.
    for (const auto& ch : from.children_) copyTree(*ch, *copy, map);
    if (!from.tag_.empty()) copy->setTag(from.tag_);
    parent.children_.push_back(std::move(made));
    return copy;
}

// The order matters: the whole tree is copied, joined to its parent, then afterClone runs on every
// component, and only then are behaviours awoken. An awake() thus finds the copy complete and in
// its place.
GameObject* Scene::instantiate(const GameObject& original, GameObject* parent) {
    GameObject* p = parent != nullptr ? parent : root_.get();
    assert(&p->scene() == this && &original.scene() == this);
    CloneMap map;
    // Built under a holder first, so the original's child list does not change while it is read.
    auto holder = std::unique_ptr<GameObject>(new GameObject(*this, std::string()));
    GameObject* copy = copyTree(original, *holder, map);
    std::unique_ptr<GameObject> moved = std::move(holder->children_.front());
    // Removes the empty pointer left by the move.
    holder->children_.clear();
    moved->parent_ = p;
    // hitDown skips objects whose hitSearch_ is off, so the new parent has to learn that something
    // below it can be hit.
    if (moved->hitSearch_) p->noteHitTarget();
    noteActivity();
    if (p->destroyPending_) markDestroy(*moved);
    p->children_.push_back(std::move(moved));
    // afterClone in the copy's depth-first order, so the result does not depend on hashing.
    std::vector<GameObject*> stack{copy};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        for (const auto& c : o->components_) c->afterClone(map);
        // Children are pushed last to first, so the first child is popped first.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    if (p->activeInHierarchy()) markChanged();
    awakePending();
    return copy;
}

// Marks the whole subtree but queues only its top object. Nothing is freed here: pointers to the
// objects stay valid until removeMarked runs.
void Scene::markDestroy(GameObject& o) {
    noteActivity();
    std::vector<GameObject*> stack{&o};
    while (!stack.empty()) {
        GameObject* x = stack.back();
        stack.pop_back();
        x->destroyPending_ = true;
        for (auto& c : x->components_) c->destroyPending_ = true;
        for (auto& ch : x->children_) stack.push_back(ch.get());
    }
    doomedObjects_.push_back(&o);
}

void Scene::destroy(GameObject* object) {
    // The root cannot be destroyed, and an object already marked must not be queued twice, since
    // its second entry would outlive it.
    if (object == nullptr || object == root_.get() || object->destroyPending_ || tearingDown_) return;
    assert(&object->scene() == this);
    markDestroy(*object);
}

void Scene::destroy(Component* component) {
    if (component == nullptr || component->destroyPending_ || tearingDown_) return;
    component->destroyPending_ = true;
    doomedComponents_.push_back(component);
    noteActivity();
}

// Clears the scene's references to a component about to be freed, including the calls and routines
// it owns.
void Scene::forgetComponent(Component& c) {
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        auto it = std::find(behaviours_.begin(), behaviours_.end(), b);
        // The slot is nulled, not erased, so the indexes held by running passes and by
        // awakeCursor_ stay right until removeMarked compacts the list.
        if (it != behaviours_.end()) *it = nullptr;
    }
    if (auto* a = dynamic_cast<Animator*>(&c))
        playing_.erase(std::remove(playing_.begin(), playing_.end(), a), playing_.end());
    noteActivity();
    for (auto& d : delayed_)
        if (d->owner == &c) d->done = true;
    for (auto& r : routines_)
        if (r->owner == &c) r->done = true;
    if (pressedControl_ == &c) pressedControl_ = nullptr;
    if (focused_ == &c) focused_ = nullptr;  // removed: its edit ends without a call
}

// Clears the scene's raw pointers to an object and, through the recursion, to everything below it.
// It must run while the subtree is still whole.
void Scene::forgetObject(GameObject& o) {
    if (!o.tag_.empty()) {
        auto it = tags_.find(o.tag_);
        if (it != tags_.end()) {
            auto& v = it->second;
            v.erase(std::remove(v.begin(), v.end(), &o), v.end());
        }
    }
    if (lastClicked_ == &o) lastClicked_ = nullptr;
    if (keyFocus_ == &o) keyFocus_ = nullptr;
    if (keyFocusPanel_ == &o) keyFocusPanel_ = nullptr;
    // An entry goes whether the object was the panel or the control remembered for it.
    keyFocusByPanel_.erase(std::remove_if(keyFocusByPanel_.begin(), keyFocusByPanel_.end(),
                                          [&o](const auto& e) { return e.first == &o || e.second == &o; }),
                           keyFocusByPanel_.end());
    for (auto& c : o.components_) forgetComponent(*c);
    for (auto& ch : o.children_) forgetObject(*ch);
}

// Carries out the destruction queued since the last call. In each round the onDestroy calls of a
// group come before any of that group is freed, so they can still reach one another.
void Scene::removeMarked() {
    // onDestroy may destroy more: repeat until nothing is left.
    while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
        std::vector<Component*> comps;
        // Swapped out so that a destroy() from an onDestroy lands in the emptied list and waits
        // for its turn.
        comps.swap(doomedComponents_);
        for (Component* c : comps) {
            if (c->owner_->destroyPending_) continue;  // goes with its object below
            if (auto* b = dynamic_cast<Behaviour*>(c); b != nullptr && b->awoken_) b->onDestroy();
        }
        for (Component* c : comps) {
            GameObject* o = c->owner_;
            // Checked again because an onDestroy just above may have marked the whole object; the
            // component then goes with it further down.
            if (o->destroyPending_) continue;
            forgetComponent(*c);
            auto& v = o->components_;
            auto it = std::find_if(v.begin(), v.end(), [c](const auto& p) { return p.get() == c; });
            if (it != v.end()) v.erase(it);
            forgetObjectChanges();
            if (o->activeInHierarchy()) markChanged();
        }

        std::vector<GameObject*> objs;
        objs.swap(doomedObjects_);
        // An object whose parent is marked goes with the parent.
        objs.erase(std::remove_if(objs.begin(), objs.end(),
                                  [](GameObject* o) { return o->parent_->destroyPending_; }),
                   objs.end());
        for (GameObject* o : objs) {
            for (Behaviour* b : o->getComponentsInChildren<Behaviour>())
                if (b->awoken_) b->onDestroy();
        }
        for (GameObject* o : objs) {
            forgetObject(*o);
            GameObject* p = o->parent_;
            // Read before the object is detached and freed.
            bool visible = p->activeInHierarchy() && o->active_;
            auto& kids = p->children_;
            auto it = std::find_if(kids.begin(), kids.end(), [o](const auto& k) { return k.get() == o; });
            assert(it != kids.end());
            // Taken out of the parent's list before it is destroyed, so the list no longer holds
            // it while its destructor runs.
            std::unique_ptr<GameObject> dying = std::move(*it);
            kids.erase(it);
            dying.reset();
            // The change log holds raw object pointers, which must not outlive the object.
            forgetObjectChanges();
            if (visible) markChanged();
        }
    }
    // Forget the cursor positions of removed behaviours before compacting.
    std::size_t before = 0;
    // The cursor counts slots, so it moves back by the empty ones before it: at 5 with slots 1 and
    // 3 empty, it becomes 3. Otherwise new behaviours would be skipped and never awoken.
    for (std::size_t i = 0; i < awakeCursor_ && i < behaviours_.size(); ++i)
        if (behaviours_[i] == nullptr) ++before;
    awakeCursor_ -= before;
    const std::size_t behavioursBefore = behaviours_.size();
    compact(behaviours_);
    if (behaviours_.size() != behavioursBefore) noteActivity();  // the indexes of behaviours_ have moved
}

// The first object of that name, depth first with a parent before its children. Inactive objects
// and those waiting for destruction are found too; the root is not.
GameObject* Scene::find(std::string_view name) const {
    std::vector<GameObject*> stack;
    for (auto it = root_->children_.rbegin(); it != root_->children_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o->name_ == name) return o;
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

// Returns a copy of the tag's list, limited to objects active in the hierarchy, so a visitor may
// retag or create objects while going through it.
std::vector<GameObject*> Scene::findWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    auto it = tags_.find(std::string(tag));
    if (it == tags_.end()) return out;
    out.reserve(it->second.size());
    for (GameObject* o : it->second)
        if (o->activeInHierarchy()) out.push_back(o);
    return out;
}

void Scene::forEachWithTag(std::string_view tag, const std::function<void(GameObject&)>& visit) const {
    for (GameObject* o : findWithTag(tag)) visit(*o);
}

// Time -------------------------------------------------------------------------------------------

void Scene::awakePending() {
    // The cursor moves on before awake() is called, so behaviours made inside an awake() are
    // reached by this loop, or by a nested call that carries on from the same place. Activity is
    // not checked here: only start and update wait for it.
    while (awakeCursor_ < behaviours_.size()) {
        Behaviour* b = behaviours_[awakeCursor_++];
        if (b == nullptr || b->awoken_ || b->destroyPending_) continue;
        b->awoken_ = true;
        b->awake();
    }
}

// One step in a fixed order: awake, start, update, animations, delayed calls, routines, then
// removal. User code runs through `guarded`, and objects destroyed on the way stay allocated until
// removeMarked near the end.
void Scene::frame(float dt) {
    assert(!inFrame_ && "Scene::frame called from inside a frame");
    // The negated test turns NaN into zero as well as negative steps.
    if (!(dt >= 0.0f)) dt = 0.0f;
    // A long pause (a sleeping machine, a hidden window, a debugger) is one short step, as
    // game engines bound theirs: the player's clock never jumps.
    dt = std::min(dt, kMaxFrameStep);
    inFrame_ = true;
    awakePending();

    forActiveBehaviours([&](Behaviour& b) {
        if (!b.awoken_ || b.started_) return;
        // Set before the call, so a start() that throws is not tried again. A behaviour started
        // here gets its first update in this same frame.
        b.started_ = true;
        guarded("a start step", [&] { b.start(); });
    });

    forActiveBehaviours([&](Behaviour& b) {
        if (b.started_) guarded("a frame step", [&] { b.update(dt); });
    });

    // The clock moves after the updates. An update at time 10 that calls invoke with no delay gets
    // a due time of 10, and with a step of 0.02 the call runs later in this same frame.
    time_ += dt;
    // The animators made before this step, in creation order, each as its turn comes: one that
    // an animation event starts plays in this step when its turn is still to come.
    const std::uint64_t lastMade = animatorsMade_;
    std::uint64_t after = 0;
    while (Animator* a = nextPlaying(after, lastMade)) {
        after = a->made_;
        if (a->isActiveAndEnabled()) guarded("an animation", [&] { a->advance(dt); });
    }
    playing_.erase(std::remove_if(playing_.begin(), playing_.end(), [](const Animator* a) { return !a->playing(); }),
                   playing_.end());

    {
        // Only calls that exist now: those scheduled while these run wait for a later frame.
        std::vector<Delayed*> due;
        // The small margin keeps rounding in the summed time from putting a call off by a frame.
        for (auto& d : delayed_)
            if (!d->done && d->due <= time_ + 1e-9) due.push_back(d.get());
        // By due time, and by id for equal times, so calls due together run in the order they were
        // scheduled.
        std::stable_sort(due.begin(), due.end(), [](const Delayed* a, const Delayed* b) {
            return a->due < b->due || (a->due == b->due && a->id < b->id);
        });
        for (Delayed* d : due) {
            if (d->done) continue;  // cancelled by an earlier call
            // Marked and moved out before it runs, so the call can run only once.
            d->done = true;
            auto fn = std::move(d->fn);
            guarded("a delayed call", fn);
        }
        delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), [](const auto& d) { return d->done; }),
                       delayed_.end());
    }

    {
        // A snapshot: a routine started during this pass has already had its first step and waits
        // for the next pass.
        std::vector<Routine*> running;
        for (auto& r : routines_)
            if (!r->done) running.push_back(r.get());
        for (Routine* r : running)
            if (!r->done) guarded("a routine", [&] { runRoutineStep(*r); });
        routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const auto& r) { return r->done; }),
                        routines_.end());
    }

    removeMarked();
    // A panel that came on top since the last key or frame starts the focus afresh (keys.h).
    if (keyFocus_ != nullptr || ringShown_) {
        const GameObject* top = topPanel(*this);
        // Passing no control makes setKeyFocus store the old focus under the panel it belonged to,
        // for when that panel is on top again.
        if (top != keyFocusPanel_) setKeyFocus(nullptr, top);
    }
    back_ = false;
    ++frames_;
    inFrame_ = false;
}

// Counts and logs a fault, then tells the handler if one is set. An exception from the handler
// itself is caught, so reporting does not add a new failure.
void Scene::reportFault(const char* where, const char* what) {
    ++faults_;
    Log::write(std::string("uncaught error in ") + where + ": " + what + "; the game goes on");
    if (!onFault_) return;
    try {
        onFault_(what);
    } catch (...) {
        Log::write("the fault handler failed too");
    }
}

// Schedules fn for a frame at or after its due time; it is never run from here. Returns 0 when
// nothing was scheduled. When the owner component is removed, the call is dropped.
CallId Scene::invoke(float delaySeconds, std::function<void()> fn, const Component* owner) {
    if (!fn || tearingDown_) return 0;
    if (!(delaySeconds > 0.0f)) delaySeconds = 0.0f;
    CallId id = nextId_++;
    delayed_.push_back(std::unique_ptr<Delayed>(new Delayed{id, time_ + delaySeconds, std::move(fn), owner}));
    return id;
}

void Scene::cancelInvoke(CallId id) {
    // Only marked, since frame() may be going through the calls at this moment. An unknown id
    // changes nothing.
    for (auto& d : delayed_)
        if (d->id == id) d->done = true;
}

void Scene::runRoutineStep(Routine& r) {
    // The step is moved out while it runs: it may start or stop routines (moving the list).
    std::function<bool()> step = std::move(r.step);
    // Kept apart so that the entry can be looked up again by id once the step has run.
    CallId id = r.id;
    bool more = false;
    try {
        more = step();
    } catch (...) {
        // A routine that failed is over: it has no step left to resume.
        for (auto& x : routines_)
            if (x->id == id) x->done = true;
        // Passed on: in a frame `guarded` receives it, while from startRoutine it reaches the
        // caller.
        throw;
    }
    for (auto& x : routines_) {
        if (x->id != id) continue;
        // Stopped from within its own step: the step is not put back.
        if (x->done) return;
        if (more) x->step = std::move(step);
        else x->done = true;
        return;
    }
}

// Runs the first step at once, before the caller has the id. A routine that ends in that step
// still returns a valid id, for which routineRunning gives false.
CallId Scene::startRoutine(std::function<bool()> step, const Component* owner) {
    if (!step || tearingDown_) return 0;
    CallId id = nextId_++;
    routines_.push_back(std::unique_ptr<Routine>(new Routine{id, std::move(step), owner}));
    runRoutineStep(*routines_.back());
    return id;
}

CallId Scene::startRoutine(std::vector<std::function<void()>> steps, const Component* owner) {
    if (steps.empty()) return 0;
    // Shared pointers, so that copies of the function go on with the same list and position. With
    // three steps, the first runs inside this call and the others in the next two routine passes.
    auto shared = std::make_shared<std::vector<std::function<void()>>>(std::move(steps));
    auto next = std::make_shared<std::size_t>(0);
    return startRoutine(
        [shared, next]() {
            std::size_t k = (*next)++;
            // An empty step does nothing and so serves as a pause of one pass.
            if ((*shared)[k]) (*shared)[k]();
            return *next < shared->size();
        },
        owner);
}

void Scene::stopRoutine(CallId id) {
    for (auto& r : routines_)
        if (r->id == id) r->done = true;
}

bool Scene::routineRunning(CallId id) const {
    for (const auto& r : routines_)
        if (r->id == id) return !r->done;
    return false;
}

// Whether anything is left for frame() to do. A delayed call counts however far off it is;
// secondsUntilNextFrame tells how long the wait may be.
bool Scene::needsFrames() const {
    if (awakeCursor_ < behaviours_.size() || !doomedObjects_.empty() || !doomedComponents_.empty() || back_)
        return true;
    for (const auto& d : delayed_)
        if (!d->done) return true;
    for (const auto& r : routines_)
        if (!r->done) return true;
    for (Animator* a : playing_)
        if (a->playing() && a->isActiveAndEnabled()) return true;
    for (std::size_t i : activeBehaviours()) {
        const Behaviour* b = behaviours_[i];
        if (!b->started_ || b->needsFrames()) return true;
    }
    return false;
}

double Scene::secondsUntilNextFrame() const {
    std::vector<const Animator*> playing;
    const double wait = secondsUntilNextFrame(playing);
    return playing.empty() ? wait : 0.0;
}

// Playing animators are handed to the caller and not counted in the result, which covers the rest:
// 0 for work that is due now, infinity when nothing is waiting. After a 0 the list may be empty
// although animators play.
double Scene::secondsUntilNextFrame(std::vector<const Animator*>& playing) const {
    playing.clear();
    if (awakeCursor_ < behaviours_.size() || !doomedObjects_.empty() || !doomedComponents_.empty() || back_)
        return 0.0;
    for (const auto& r : routines_)
        if (!r->done) return 0.0;
    for (Animator* a : playing_)
        if (a->playing() && a->isActiveAndEnabled()) playing.push_back(a);
    double wait = std::numeric_limits<double>::infinity();
    // At time 10, calls due at 10.5 and 12 give 0.5; a behaviour that next needs an update in 0.2
    // brings it down to 0.2. Overdue calls count as 0.
    for (const auto& d : delayed_)
        if (!d->done) wait = std::min(wait, std::max(0.0, d->due - time_));
    for (std::size_t i : activeBehaviours()) {
        const Behaviour* b = behaviours_[i];
        if (!b->started_) return 0.0;
        if (b->needsFrames()) wait = std::min(wait, std::max(0.0, b->secondsUntilNextUpdate()));
        if (wait <= 0.0) return 0.0;
    }
    return wait;
}

// Input ------------------------------------------------------------------------------------------

GameObject* Scene::hitDown(GameObject& o, Vec2 p, const Transform& parent, bool& blocked) const {
    // Switched off objects and branches with nothing to hit are skipped whole.
    if (!o.active_ || !o.hitSearch_) return nullptr;
    const Transform t = objectTransform(parent, o);
    // Last child first, since later children are drawn on top. Children come before the object's
    // own box test, so one that reaches outside its parent can still be hit.
    for (auto it = o.children_.rbegin(); it != o.children_.rend(); ++it) {
        if (GameObject* hit = hitDown(**it, p, t, blocked)) return hit;
        if (blocked) return nullptr;
    }
    if (!t.box(o.rect_.w, o.rect_.h).contains(p)) return nullptr;
    if (firstPressable(o) != nullptr) return &o;
    // Ends the search at every level above as well, so nothing underneath is reached. An object
    // that is both pressable and blocking has already been returned as the hit.
    if (o.blocksInput_) blocked = true;
    return nullptr;
}

GameObject* Scene::hitTest(Vec2 p) const {
    bool blocked = false;
    return hitDown(*root_, p, Transform{}, blocked);
}

void Scene::pointerDown(float x, float y) {
    Vec2 p{x, y};
    showFocusRing(false);
    if (pressedControl_ != nullptr) {  // a second press without a release: drop the first
        pressedControl_->setPressed(false);
        pressedControl_ = nullptr;
    }
    GameObject* hit = hitTest(p);
    Selectable* s = hit != nullptr ? firstPressable(*hit) : nullptr;
    // Pressing anywhere but on the focused text field ends its edit; pressing the field itself
    // keeps it.
    if (focused_ != nullptr && focused_ != s) {
        focus(nullptr);
        // Ending the edit may have changed the scene: look again.
        hit = hitTest(p);
        s = hit != nullptr ? firstPressable(*hit) : nullptr;
    }
    if (s == nullptr) return;
    pressedControl_ = s;
    s->setPressed(true);
    s->onPointerDown(p);
}

void Scene::pointerMove(float x, float y) {
    // Drags go to the control the press began on, even when the pointer has left it.
    if (pressedControl_ != nullptr && pressedControl_->pressable()) pressedControl_->onPointerDrag({x, y});
}

void Scene::pointerUp(float x, float y) {
    lastClicked_ = nullptr;
    Selectable* s = pressedControl_;
    // Cleared before any callback runs, so a new press made by the click handler is not lost.
    pressedControl_ = nullptr;
    if (s == nullptr) return;
    s->setPressed(false);
    GameObject* hit = hitTest(x, y);
    // It is a click only if the release lies on the same object and the control is still
    // pressable; dragging off lets go without one.
    if (hit == &s->gameObject() && s->pressable()) {
        lastClicked_ = hit;
        guarded("a press", [&] { s->handleClick(); });
    }
}

GameObject* Scene::click(float x, float y) {
    pointerDown(x, y);
    pointerUp(x, y);
    return lastClicked_;
}

// Clicks without looking at position or cover; pressLikeAClick is the way in that checks those.
// False means no click was made.
bool Scene::press(GameObject& object) {
    Selectable* s = firstPressable(object);
    if (s == nullptr) return false;
    if (focused_ != nullptr && focused_ != s) {
        focus(nullptr);
        // Ending the edit may have made this control unpressable.
        if (!s->pressable()) return false;
    }
    guarded("a press", [&] { s->handleClick(); });
    return true;
}

void Scene::wheel(float x, float y, float lines) {
    Vec2 p{x, y};
    ScrollBar* target = nullptr;
    for (ScrollBar* bar : root_->getComponentsInChildren<ScrollBar>(true)) {
        if (!bar->pressable()) continue;
        // The wheel works over the bar itself, its viewport or its content.
        bool over = bar->gameObject().worldRect().contains(p) ||
                    (bar->viewport != nullptr && bar->viewport->worldRect().contains(p)) ||
                    (bar->content != nullptr && bar->content->worldRect().contains(p));
        if (over) target = bar;  // the last in draw order is the topmost
    }
    if (target != nullptr) target->scrollBy(lines);
}

void Scene::focus(TextInput* input) {
    if (focused_ == input) return;
    TextInput* old = focused_;
    // Set before the old field is told, so code run by the end of its edit already sees the new
    // focus.
    focused_ = input;
    if (old != nullptr) old->setFocused(false);
    // The old field's callback may have moved the focus again; then this input must not be told it
    // has it.
    if (input != nullptr && focused_ == input) input->setFocused(true);
}

// The control last focused in that panel. A null panel is a key of its own, standing for the
// screen with no panel up.
GameObject* Scene::rememberedKeyFocus(const GameObject* panel) const {
    for (const auto& [p, control] : keyFocusByPanel_)
        if (p == panel) return control;
    return nullptr;
}

void Scene::setKeyFocus(GameObject* control, const GameObject* panel) {
    if (keyFocus_ == control && keyFocusPanel_ == panel) return;
    // The focus left in the panel that was on top is where it starts when that panel is on
    // top again.
    if (keyFocusPanel_ != panel && keyFocus_ != nullptr) {
        bool known = false;
        for (auto& e : keyFocusByPanel_)
            if (e.first == keyFocusPanel_) {
                e.second = keyFocus_;
                known = true;
            }
        if (!known) keyFocusByPanel_.emplace_back(keyFocusPanel_, keyFocus_);
    }
    keyFocus_ = control;
    keyFocusPanel_ = panel;
    if (ringShown_) markChanged();
}

void Scene::showFocusRing(bool on) {
    if (ringShown_ == on) return;
    ringShown_ = on;
    markChanged();
}

void Scene::typeText(std::string_view utf8) {
    // The focus is looked up for each character, so if one of them ends the edit, the rest no
    // longer go to that field.
    for (char32_t c : utf8ToUtf32(utf8)) typeCharacter(c);
}

void Scene::typeCharacter(char32_t c) {
    if (focused_ != nullptr && focused_->pressable()) focused_->type(c);
}

void Scene::textBackspace() {
    if (focused_ != nullptr && focused_->pressable()) focused_->backspace();
}

}  // namespace ninesquare
