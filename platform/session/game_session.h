// GameSession: what every front end shares. It owns the scene built by a scene builder, commits
// the store once per input event and once per frame, runs an automation script between frames
// and keeps the loop's timing: how long the front end may sleep before the next frame (until
// input, the next animation frame, the next delayed call or the clock's next second), and the
// dt of the frame when it comes. A front end turns its events into these calls, sleeps as told,
// and draws when needsRedraw() says so.
#pragma once

#include "platform/audio.h"
#include "platform/device.h"
#include "platform/engine/scene.h"
#include "platform/headless/script_runner.h"
#include "platform/session/app_services.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ninesquare {

class GameSession {
public:
    static constexpr float kStep = 1.0f / 60.0f;  // one frame at the display's rate
    static constexpr double kForever = std::numeric_limits<double>::infinity();

    // The store and the services must outlive the session. setTextLanguage (may be empty) is
    // handed to the scene builder.
    GameSession(Services services, PreferenceStore& store, SceneBuilder builder,
                std::function<void(const std::string&)> setTextLanguage = {});
    ~GameSession();  // the scene goes first (its last writes still reach the store), then a commit
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Builds the scene and runs its first frame of kStep; the store is committed after each.
    void start();

    Scene& scene() const { return *scene_; }
    const KeyBindings& keys() const { return services_.keys; }
    // What the scene builder is handed; a front end fills in its services (the games service)
    // before start().
    AppServices& services() { return services_; }
    PreferenceStore& store() const { return store_; }

    // The orientation: a window, a browser page or a runner's output wider than it is tall lays
    // the scene out in landscape (a 1920 x 1080 canvas), else in portrait. The layout only moves
    // objects: the game and the store never see it. Before start() the choice is kept for the
    // scene the builder makes.
    void setOutputSize(int w, int h) { setLandscape(isLandscapeOutput(w, h)); }
    void setLandscape(bool on);
    bool landscape() const { return landscape_; }

    // Input, in canvas units; each is one committed event.
    void pointerDown(Vec2 p);
    void pointerMove(Vec2 p);
    void pointerUp(Vec2 p);
    void wheel(Vec2 p, float lines);
    KeyResult key(const AppKey& key);
    void typeText(std::string_view utf8);
    void textBackspace();
    void endTextEdit();

    // One frame of dt seconds, then a commit.
    void frame(float dt);

    // The loop's timing, on the front end's own clock in seconds (any origin). sleepFor: how
    // long from `now` until the next frame is due (0: now; kForever: only input can change
    // anything). frameIfDue runs that frame once it is due, with the real time since the last
    // frame as its dt (a script's frames are always kStep), and says whether it ran; a dt
    // longer than Scene::kMaxFrameStep is run as several scene steps of at most that.
    double sleepFor(double now) const;
    bool frameIfDue(double now);
    // Input arrived at `now` while the loop slept towards a later frame (the clock's next
    // second): the scene's time is brought up to `now` first, so what the input starts (a
    // cell's pulse) plays from its beginning rather than inside one long step at the next frame.
    // A front end calls it before handing the event over; it does nothing while time stands
    // still, within a frame of the last one, or while a script counts its frames.
    void catchUp(double now);
    std::uint64_t framesRun() const { return framesRun_; }
    // The front end was away this long (a hidden browser page): that time is no game time, so
    // the next frame's dt leaves it out.
    void skipTime(double seconds) {
        if (seconds > 0.0) lastFrame_ += seconds;
    }

    // Drawing: whether anything drawn changed since markDrawn().
    bool needsRedraw() const { return scene_->changeCounter() != drawn_; }
    void markDrawn();
    // A front end that keeps what it drew can tell how many of the coming frames would draw
    // just that again while only animations move (FramePainter::stillFrames: the scene, its
    // playing animators, the frame step, the most to look at). markDrawn() asks it, and the
    // loop then sleeps through those frames, as if they had been drawn. Never while a script
    // runs: its frames are counted.
    using StillFrames = std::function<int(const Scene&, const std::vector<const Animator*>&, float, int)>;
    void setStillFrames(StillFrames probe) { stillFrames_ = std::move(probe); }

    // Scripts. `host` gives the screenshot, quit and output hooks; the session fills the rest.
    void setScript(ParsedScript script, std::string label, ScriptHost host);
    bool scriptRunning() const { return runner_ != nullptr; }
    // Between frames of a window: runs the script's commands up to its next wait. False when
    // the script ended the run (a failure or `quit`); a script that simply ran out of lines
    // leaves the session to the player.
    bool advanceScript();
    // Headless: the whole script, with kStep frames for its waits; returns its exit code.
    int runScriptToEnd();
    int exitCode() const { return exitCode_; }

private:
    static constexpr int kMostStill = 60;  // still frames slept through at once, at most
    void afterInput();
    void runFrameAt(double now, double elapsed);
    double wantedWait() const;
    ScriptHost hostFor(ScriptHost host);

    PreferenceStore& store_;
    SceneBuilder builder_;
    AppServices services_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<ScriptRunner> runner_;
    std::int64_t scriptFrames_ = 0;
    int exitCode_ = 0;
    bool frameWanted_ = false;
    bool landscape_ = false;  // one frame after the back key, so the game sees it
    double lastFrame_ = 0.0;
    bool clockStarted_ = false;
    double planned_ = 0.0;      // the wait asked for after the last frame
    std::uint64_t drawn_ = 0;
    std::uint64_t framesRun_ = 0;
    StillFrames stillFrames_;
    std::vector<const Animator*> playing_;
    int still_ = 0;             // frames ahead that would draw nothing new (see markDrawn)
    double stillUntil_ = 0.0;   // when anything but the animations wants a frame
};

}  // namespace ninesquare
