// Scene: owns the object tree and runs the frame loop, delayed calls, routines, input routing
// and the tag index. Everything runs on one thread.
#pragma once

#include "platform/audio.h"
#include "platform/device.h"
#include "platform/share_sheet.h"
#include "platform/engine/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/components.h"
#include "platform/engine/game_object.h"
#include "platform/engine/text_fit.h"
#include "platform/engine/types.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ninesquare {

// The services a scene hands to game code. Null pointers fall back to SilentDevice,
// SilentAudio and NoShareSheet; the scene never owns what is passed in (it must outlive the
// scene).
struct Services {
    Device* device = nullptr;
    AudioOut* audio = nullptr;
    ShareSheet* share = nullptr;
    // Measures text in canvas units in the fonts of the interface language in use, as the front
    // end draws it; empty where no fonts are loaded (the scene then estimates).
    TextMeasureFn measureText = {};
};

struct Transform;
using CallId = std::uint64_t;  // 0 is never a valid id

class Scene {
public:
    explicit Scene(Services services = {});
    ~Scene();  // calls onDestroy of every behaviour that has awoken, then frees everything
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Device& device() const { return *device_; }
    AudioOut& audio() const { return *audio_; }
    ShareSheet& share() const { return *share_; }
    const TextMeasureFn& measureText() const { return services_.measureText; }

    // Objects ---------------------------------------------------------------------------------
    // The invisible root: every top-level object is its child. Rect = the whole canvas.
    GameObject& root() const { return *root_; }
    // A new active object, last child of `parent` (the root when nullptr), rect {0,0,0,0}.
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    // A deep copy of `original` (its settings, copyable components and whole subtree) as the last
    // child of `parent` (the root when nullptr). Every copied component gets afterClone, then the
    // copy's behaviours awake, before this returns. Components that cannot be copied are left out.
    // Copies are not pressed, focused or playing an animation.
    GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Marks an object (and its subtree) or a component for removal at the end of this frame (or
    // of the next frame, between frames). Until then it stays in place and is still found.
    // Destroying the root, or something already marked, does nothing.
    void destroy(GameObject* object);
    void destroy(Component* component);

    // The first object of that name, depth-first from the root, active or not.
    GameObject* find(std::string_view name) const;
    // The objects with that tag that are active in the hierarchy. The order is unspecified.
    std::vector<GameObject*> findWithTag(std::string_view tag) const;
    // The same set, visited in turn; the set is taken before the first visit, so a visit may
    // retag, hide or create objects safely.
    void forEachWithTag(std::string_view tag, const std::function<void(GameObject&)>& visit) const;
    // The first T in the whole scene (depth-first; inactive objects too unless activeOnly).
    template <class T>
    T* findComponent(bool activeOnly = false) const {
        return root_->getComponentInChildren<T>(activeOnly);
    }

    // Time ------------------------------------------------------------------------------------
    // One frame, in this order:
    //   1. awake() of behaviours added since the last awake pass (creation order);
    //   2. start() of behaviours not yet started that are now active and enabled (creation
    //      order, including those awoken in step 1);
    //   3. update(dt) of every started behaviour active and enabled at its turn (creation
    //      order; behaviours added during this step wait for the next frame);
    //   4. time advances by dt; animators advance (events fire);
    //   5. delayed calls that are due, earliest due first (ties in order of scheduling);
    //      calls scheduled during this step run in a later frame at the earliest;
    //   6. routines resume (those running when the step begins, in the order started);
    //   7. end of frame: marked objects and components are removed (onDestroy runs), the
    //      keyboard's focus follows a new panel on top, and the back-key flag is cleared.
    // Must not be called from inside a frame. A negative or NaN dt counts as 0, and a dt
    // above kMaxFrameStep counts as kMaxFrameStep.
    void frame(float dt);
    static constexpr float kMaxFrameStep = 1.0f / 3.0f;
    // Runs awake() of behaviours added since the last pass, in creation order. frame() does this
    // first; a scene builder may call it once everything is built, before the first frame.
    void awakePending();
    double time() const { return time_; }           // sum of the dt of all frames
    std::uint64_t frameCount() const { return frames_; }

    // Calls fn after delaySeconds of scene time (0: in the next delayed-call step). When `owner`
    // is given, the call is dropped if the owner is destroyed first.
    CallId invoke(float delaySeconds, std::function<void()> fn, const Component* owner = nullptr);
    void cancelInvoke(CallId id);
    // Routines. The callable's first step runs at once, inside startRoutine; while it returns
    // true it runs again in the first step 6 that begins after its previous run (so a routine
    // started between frames or in an update resumes at the end of that frame, one started in
    // step 6 at the end of the next). Dropped if `owner` is destroyed.
    CallId startRoutine(std::function<bool()> step, const Component* owner = nullptr);
    // The step form: steps[0] runs at once, steps[k] after the end of the k-th frame after that.
    CallId startRoutine(std::vector<std::function<void()>> steps, const Component* owner = nullptr);
    void stopRoutine(CallId id);
    bool routineRunning(CallId id) const;

    // Whether another frame would do anything: a pending awake/start/destruction, an active and
    // enabled behaviour that needsFrames(), a playing animator on an active object, a delayed
    // call or routine waiting. The desktop loop sleeps in its event wait while this is false.
    bool needsFrames() const;
    // How much scene time the next frame can wait: 0 when something needs every frame (an
    // animation, a routine, a pending start, a behaviour that needs each frame), the time to
    // the next delayed call or to the soonest behaviour's next update otherwise, and infinity
    // when nothing needs frames at all. The front end's loop sleeps until then or until input.
    double secondsUntilNextFrame() const;
    // The same, leaving out the animators: those playing on active objects are listed in
    // `playing` instead (a front end may look ahead at what they will draw).
    double secondsUntilNextFrame(std::vector<const Animator*>& playing) const;

    // An exception that escapes a handler, a frame step, an animation, a delayed call or a
    // routine stops there: it is logged, `onFault` (when set) is told what it said, and the rest
    // of the frame and every later one run as usual. A fault is a bug with its own fix; this is
    // the boundary that keeps the player's game going meanwhile.
    void setOnFault(std::function<void(const std::string& what)> onFault) { onFault_ = std::move(onFault); }
    std::uint64_t faultCount() const { return faults_; }

    // The canvas the scene is laid out on, in canvas units: 1080 x 1920 (portrait, the default)
    // or 1920 x 1080 (landscape); the root's rect. setCanvasSize changes it, tells the layout
    // hook (which moves the scene's objects for it, changing nothing else) and marks the scene
    // changed; setting the size it already has does nothing.
    Vec2 canvasSize() const { return {root_->rect_.w, root_->rect_.h}; }
    void setCanvasSize(Vec2 size);
    void setOnCanvasSize(std::function<void(Vec2 size)> layout) { onCanvasSize_ = std::move(layout); }
    // Whether the scene lays itself out again for another canvas (a scene without a layout
    // hook is shown on the portrait canvas whatever the output).
    bool hasCanvasLayout() const { return static_cast<bool>(onCanvasSize_); }

    // Bumped by every change to what is drawn (geometry, activity, alpha, looks, texts, tints).
    std::uint64_t changeCounter() const { return changes_; }
    // A change that may reach anything drawn (the drawing order, an object made or removed, the
    // canvas, the keyboard's focus ring).
    void markChanged() {
        ++changes_;
        forgetObjectChanges();
    }
    // A change of one object's own rect, scale or alpha, or a component added to it: what is
    // drawn changed in that object's subtree only.
    void markObjectChanged(const GameObject& o) { noteObjectChange(o, ObjectChange::Kind::Subtree); }
    // A component of `o` changed how it draws (a colour, a text, a tint, enabled): what `o`
    // itself draws changed, not what its children draw.
    void markLookChanged(const GameObject& o) { noteObjectChange(o, ObjectChange::Kind::Look); }
    // `o` was shown or hidden: what its parent's subtree draws changed.
    void markShownChanged(const GameObject& o);

    // One object's change, as the change counter stood after it.
    struct ObjectChange {
        enum class Kind : std::uint8_t { Look, Subtree };
        const GameObject* object = nullptr;
        Kind kind = Kind::Look;
        std::uint64_t at = 0;
    };
    // The changes made after the counter stood at `since` when each of them came from one
    // object (markObjectChanged, markLookChanged, markShownChanged), in the order made (an
    // object may come more than once): false when another kind of change came between, or more
    // than the last few hundred came since. Every object named is alive: removing an object or
    // a component forgets the list.
    bool objectChangesSince(std::uint64_t since, std::span<const ObjectChange>& changes) const;

    // Input (canvas units) ----------------------------------------------------------------------
    // The object whose pressable Selectable is topmost under p: children before their parent,
    // later siblings before earlier ones, only objects active in the hierarchy. An active object
    // with blocksInput whose world rect holds p ends the search: nothing drawn below it is hit.
    // nullptr when nothing pressable is under the point.
    GameObject* hitTest(Vec2 p) const;
    GameObject* hitTest(float x, float y) const { return hitTest(Vec2{x, y}); }
    // A press: the control under the pointer shows its pressed state until the release; the
    // release over the same (still pressable) control clicks it. A press outside the focused text
    // input ends its edit.
    void pointerDown(float x, float y);
    void pointerMove(float x, float y);
    void pointerUp(float x, float y);
    // pointerDown + pointerUp at one point; returns the object clicked, or nullptr.
    GameObject* click(float x, float y);
    // Clicks this object's Selectable directly, as a click on it would, without hit-testing.
    // Returns false (and does nothing) when it has none, or it is not pressable.
    bool press(GameObject& object);
    // The mouse wheel over p: the topmost ScrollBar whose object, viewport or content holds p.
    void wheel(float x, float y, float lines);

    // The back key went down: backPressed() is true from now until the end of the next frame.
    void pressBack() { back_ = true; }
    bool backPressed() const { return back_; }

    // Text entry goes to the focused TextInput (none: dropped).
    TextInput* focusedInput() const { return focused_; }
    void focus(TextInput* input);  // nullptr ends the edit of the focused input
    void typeText(std::string_view utf8);
    void typeCharacter(char32_t c);
    void textBackspace();
    void endTextEdit() { focus(nullptr); }  // Enter

    // The keyboard's focus (keys.h moves it and draws on it) ------------------------------------
    // The control Enter and Space press, kept with the panel it was chosen in (nullptr: the
    // screen with no panel up) and, per panel, the last one chosen there, so the focus returns
    // to it when the panel on top of it closes. keys.cpp checks that a kept control is still
    // one the keyboard can reach before it uses it; the end of each frame notices a new panel on
    // top (step 7 of frame()), so a dialog shown again starts afresh.
    GameObject* keyFocus() const { return keyFocus_; }
    const GameObject* keyFocusPanel() const { return keyFocusPanel_; }
    GameObject* rememberedKeyFocus(const GameObject* panel) const;
    void setKeyFocus(GameObject* control, const GameObject* panel);
    // The ring around the focused control shows once the keyboard moves the focus and hides at
    // the next press of the pointer, as desktop programs show it.
    bool focusRingShown() const { return ringShown_; }
    void showFocusRing(bool on);

private:
    friend class GameObject;
    friend class Component;
    friend class Animator;
    struct Delayed;
    struct Routine;

    void registerComponent(Component& c);
    // Something that can change which components are active and enabled happened (an object
    // shown, hidden or moved, a component enabled, disabled, added or marked for removal).
    void noteActivity() { ++activity_; }
    // The behaviours active and enabled now, as indexes into behaviours_ (creation order),
    // worked out again only after noteActivity: a frame does not visit every behaviour of every
    // hidden panel, nor walk up every object's parents, to find the few that run.
    const std::vector<std::size_t>& activeBehaviours() const;
    // Calls fn for each behaviour that exists when it starts and is active and enabled at its
    // turn, in creation order. A call that changes what is active (a panel that opens) has the
    // rest checked one by one, as each comes.
    template <class F>
    void forActiveBehaviours(F&& fn);
    // An animator that starts playing joins playing_ (see Animator::setTrigger).
    void notePlaying(Animator& a);
    // The playing animator that comes first after creation number `after`, made no later than
    // `last`; nullptr when there is none.
    Animator* nextPlaying(std::uint64_t after, std::uint64_t last) const;
    void indexTag(GameObject& o, const std::string& oldTag);
    void markDestroy(GameObject& o);
    void removeMarked();
    void forgetObject(GameObject& o);
    void forgetComponent(Component& c);
    GameObject* copyTree(const GameObject& from, GameObject& parent, CloneMap& map);
    GameObject* hitDown(GameObject& o, Vec2 p, const Transform& parent, bool& blocked) const;
    void runRoutineStep(Routine& r);
    template <class F>
    void guarded(const char* where, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            reportFault(where, e.what());
        } catch (...) {
            reportFault(where, "an exception of no standard type");
        }
    }
    void reportFault(const char* where, const char* what);
    void noteObjectChange(const GameObject& o, ObjectChange::Kind kind);
    // From now on only the changes made later are known (an object or component removed).
    void forgetObjectChanges() {
        objectChanges_.clear();
        objectChangesFrom_ = changes_;
    }

    Services services_;
    SilentDevice silentDevice_;
    SilentAudio silentAudio_;
    NoShareSheet noShare_;
    Device* device_;
    AudioOut* audio_;
    ShareSheet* share_;

    std::unique_ptr<GameObject> root_;
    std::unordered_map<std::string, std::vector<GameObject*>> tags_;
    std::vector<Behaviour*> behaviours_;    // creation order
    std::size_t awakeCursor_ = 0;           // behaviours_[0..cursor) have been offered awake
    // The animators that may be playing, in creation order: every one that plays is here, and
    // those that have stopped leave at the end of the next frame's animation step.
    std::vector<Animator*> playing_;
    std::uint64_t animatorsMade_ = 0;  // the creation number of the last animator registered
    std::uint64_t activity_ = 0;
    mutable std::uint64_t activeAt_ = ~std::uint64_t{0};  // activity_ when active_ was worked out
    mutable std::vector<std::size_t> active_;
    std::vector<GameObject*> doomedObjects_;
    std::vector<Component*> doomedComponents_;
    std::vector<std::unique_ptr<Delayed>> delayed_;
    std::vector<std::unique_ptr<Routine>> routines_;

    Selectable* pressedControl_ = nullptr;
    TextInput* focused_ = nullptr;
    CallId nextId_ = 1;
    double time_ = 0.0;
    std::uint64_t frames_ = 0;
    std::uint64_t changes_ = 1;
    // Every change after the counter stood at objectChangesFrom_ came from one object; see
    // objectChangesSince.
    std::vector<ObjectChange> objectChanges_;
    std::uint64_t objectChangesFrom_ = 1;
    bool back_ = false;
    bool inFrame_ = false;
    bool tearingDown_ = false;
    GameObject* lastClicked_ = nullptr;
    GameObject* keyFocus_ = nullptr;
    const GameObject* keyFocusPanel_ = nullptr;
    std::vector<std::pair<const GameObject*, GameObject*>> keyFocusByPanel_;  // panel, its last focus
    bool ringShown_ = false;
    std::function<void(const std::string&)> onFault_;
    std::function<void(Vec2)> onCanvasSize_;
    std::uint64_t faults_ = 0;
};

}  // namespace ninesquare
