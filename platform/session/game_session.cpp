// The session every front end shares (see game_session.h).
#include "platform/session/game_session.h"

#include <algorithm>
#include <cmath>

namespace ninesquare {

GameSession::GameSession(Services services, PreferenceStore& store, SceneBuilder builder,
                         std::function<void(const std::string&)> setTextLanguage)
    : store_(store), builder_(std::move(builder)), scene_(std::make_unique<Scene>(services)) {
    services_.store = &store_;
    services_.setTextLanguage = std::move(setTextLanguage);
}

GameSession::~GameSession() {
    runner_.reset();
    scene_.reset();
    store_.commit();
}

void GameSession::start() {
    if (builder_) builder_(*scene_, services_);
    if (landscape_ && scene_->hasCanvasLayout()) scene_->setCanvasSize({kLandscapeWidth, kLandscapeHeight});
    scene_->awakePending();
    store_.commit();
    frame(kStep);
}

void GameSession::setLandscape(bool on) {
    landscape_ = on;
    if (!on || scene_->hasCanvasLayout())
        scene_->setCanvasSize(on ? Vec2{kLandscapeWidth, kLandscapeHeight} : Vec2{kCanvasWidth, kCanvasHeight});
}

void GameSession::pointerDown(Vec2 p) {
    scene_->pointerDown(p.x, p.y);
    afterInput();
}

void GameSession::pointerMove(Vec2 p) {
    scene_->pointerMove(p.x, p.y);
    afterInput();
}

void GameSession::pointerUp(Vec2 p) {
    scene_->pointerUp(p.x, p.y);
    afterInput();
}

void GameSession::wheel(Vec2 p, float lines) {
    scene_->wheel(p.x, p.y, lines);
    afterInput();
}

KeyResult GameSession::key(const AppKey& k) {
    const KeyResult r = applyKey(*scene_, services_.keys, k);
    if (k.kind == AppKey::Kind::Back) frameWanted_ = true;
    afterInput();
    return r;
}

void GameSession::typeText(std::string_view utf8) {
    scene_->typeText(utf8);
    afterInput();
}

void GameSession::textBackspace() {
    scene_->textBackspace();
    afterInput();
}

void GameSession::endTextEdit() {
    scene_->endTextEdit();
    afterInput();
}

void GameSession::afterInput() {
    still_ = 0;
    store_.commit();
}

void GameSession::frame(float dt) {
    still_ = 0;
    scene_->frame(dt);
    store_.commit();
    frameWanted_ = false;
    ++framesRun_;
}

double GameSession::wantedWait() const {
    if (frameWanted_ || scriptFrames_ > 0) return 0.0;
    if (still_ > 0 && scene_->changeCounter() == drawn_) return std::min(kStep * (still_ + 1.0), stillUntil_);
    return scene_->secondsUntilNextFrame();
}

void GameSession::markDrawn() {
    drawn_ = scene_->changeCounter();
    still_ = 0;
    if (!stillFrames_ || runner_ || frameWanted_ || !clockStarted_) return;
    // Only animations want the next frames: the ones that would draw what is drawn now are slept
    // through, up to the next thing anything else waits for (the clock's next second), or a
    // second at most.
    const double others = scene_->secondsUntilNextFrame(playing_);
    if (playing_.empty() || others < 2.0 * kStep) return;
    // The frames asked about all come before `others`; when all are still, the loop sleeps until
    // then (wantedWait), so clips that end still end in the frame that comes for it.
    const int most = static_cast<int>(std::min<double>(kMostStill, std::floor(others / kStep)));
    still_ = stillFrames_(*scene_, playing_, kStep, most);
    stillUntil_ = others;
    if (still_ > 0) planned_ = wantedWait();
}

double GameSession::sleepFor(double now) const {
    const double wait = wantedWait();
    if (std::isinf(wait)) return kForever;
    if (!clockStarted_) return 0.0;
    return std::max(0.0, lastFrame_ + std::max<double>(kStep, wait) - now);
}

bool GameSession::frameIfDue(double now) {
    const double wait = wantedWait();
    if (std::isinf(wait)) {
        // Asleep: time stands still for the scene, and the first frame after it steps kStep.
        lastFrame_ = now - kStep;
        clockStarted_ = true;
        planned_ = 0.0;
        return false;
    }
    if (!clockStarted_) {
        lastFrame_ = now - kStep;
        clockStarted_ = true;
    }
    const double elapsed = now - lastFrame_;
    // A millisecond early is on time: the front end's clock and its sleep are whole milliseconds.
    if (elapsed + 0.002 < std::max<double>(kStep, wait)) return false;
    runFrameAt(now, elapsed);
    return true;
}

void GameSession::catchUp(double now) {
    if (!clockStarted_ || scriptFrames_ > 0 || std::isinf(wantedWait())) return;
    const double elapsed = now - lastFrame_;
    if (elapsed + 0.002 < kStep) return;
    runFrameAt(now, elapsed);
}

void GameSession::runFrameAt(double now, double elapsed) {
    float dt = kStep;
    if (scriptFrames_ == 0) {
        // The real time that passed, but never more than was planned (plus a frame's slack):
        // a machine that was suspended does not jump the clock ahead.
        dt = static_cast<float>(std::min(elapsed, std::max(0.1, planned_ + 0.1)));
    }
    // The scene takes no step longer than Scene::kMaxFrameStep: a longer sleep (the clock's
    // second) is run as a few such steps, drawn once.
    while (dt > Scene::kMaxFrameStep) {
        frame(Scene::kMaxFrameStep);
        dt -= Scene::kMaxFrameStep;
    }
    frame(dt);
    lastFrame_ = now;
    if (scriptFrames_ > 0 && runner_) {
        runner_->frameDone();
        --scriptFrames_;
    }
    const double next = wantedWait();
    planned_ = std::isinf(next) ? 0.0 : next;
}

ScriptHost GameSession::hostFor(ScriptHost host) {
    host.scene = scene_.get();
    host.keys = &services_.keys;
    host.frame = [this] { frame(kStep); };
    host.afterInput = [this] { store_.commit(); };
    host.setLandscape = [this](bool on) { setLandscape(on); };
    return host;
}

void GameSession::setScript(ParsedScript script, std::string label, ScriptHost host) {
    runner_ = std::make_unique<ScriptRunner>(hostFor(std::move(host)), std::move(script), std::move(label));
    scriptFrames_ = 0;
}

bool GameSession::advanceScript() {
    if (!runner_ || scriptFrames_ > 0) return true;
    if (!runner_->finished()) scriptFrames_ = runner_->step();
    if (runner_->finished()) {
        exitCode_ = runner_->exitCode();
        const bool end = exitCode_ != 0 || runner_->quitRequested();
        runner_.reset();
        scriptFrames_ = 0;
        return !end;
    }
    return true;
}

int GameSession::runScriptToEnd() {
    if (!runner_) return exitCode_;
    exitCode_ = runner_->runToEnd();
    runner_.reset();
    store_.commit();
    return exitCode_;
}

}  // namespace ninesquare
