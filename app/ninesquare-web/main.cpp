// The browser game's composition root: the game's scene in a GameSession, drawn on the page's
// canvas, fed by touch, mouse and keys through html5.h, kept in localStorage. Frames run on
// requestAnimationFrame only while the session wants one; a still screen asks for nothing, an
// open game wakes once a second for its clock, and a hidden page lets no game time pass.
#include "platform/engine/dump.h"
#include "platform/log.h"
#include "platform/session/game_session.h"
#include "platform/web/canvas_renderer.h"
#include "platform/web/web_services.h"
#include "platform/web/web_store.h"
#include "scene/scene_builder.h"
#include "storage/player_prefs_manager.h"

#include <emscripten.h>
#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace ninesquare {
namespace {

constexpr const char* kStoreKey = "ninesquare.prefs";

// clang-format off
EM_JS(void, ns_page_init, (), { NS.init(); NS.hooks(); });
EM_JS(void, ns_first_frame, (), {
    NS.firstFrameAt = performance.now();
    if (typeof NS.onFirstFrame === "function") NS.onFirstFrame();
});
EM_JS(int, ns_page_hidden, (), { return document.visibilityState === "hidden" ? 1 : 0; });
// clang-format on

class WebGame {
public:
    WebGame() {
        WebStore::Opened opened = WebStore::open(kStoreKey);
        if (!opened.warning.empty()) std::fprintf(stderr, "ninesquare: %s\n", opened.warning.c_str());
        store_ = std::move(opened.store);
        PlayerPrefsManager::setStore(store_.get());
        renderer_.fitToPage();
        session_ = std::make_unique<GameSession>(Services{&device_, &audio_, &share_}, *store_, buildPlayerScene,
                                                 [this](const std::string& code) { renderer_.setLanguage(code); });
        // Animation frames that would draw what the page shows already are slept through.
        session_->setStillFrames([this](const Scene& scene, const std::vector<const Animator*>& playing, float step,
                                        int most) { return renderer_.painter().stillFrames(scene, playing, step, most); });
    }

    void start() {
        // The page's shape chooses the layout the scene is built into.
        session_->setOutputSize(renderer_.width(), renderer_.height());
        session_->start();
        present(true);
        ns_first_frame();
        // The sound clips are made once the first frame is on the screen.
        emscripten_set_timeout([](void* self) { static_cast<WebGame*>(self)->audio_.prepare(); }, 50.0, this);
        hidden_ = ns_page_hidden() != 0;
        if (hidden_) hiddenAt_ = now();
        schedule();
    }

    static double now() { return emscripten_get_now() / 1000.0; }

    // ---- drawing and the loop ---------------------------------------------------------------
    void present(bool full = false) {
        // A page turned or resized wider than tall lays the game out in landscape.
        if (renderer_.fitToPage()) {
            full = true;
            session_->setOutputSize(renderer_.width(), renderer_.height());
        }
        renderer_.paint(session_->scene(), full || redrawAll_);
        redrawAll_ = false;
        session_->markDrawn();
        ++presented_;
    }

    // Asks for the next frame when the session wants one: at once (the display's next frame),
    // after a delay (a timer, then a frame), or not at all (only input can change anything).
    void schedule() {
        if (hidden_) return;
        const bool draw = session_->needsRedraw() || redrawAll_;
        const double wait = draw ? 0.0 : session_->sleepFor(now());
        if (timer_) {
            emscripten_clear_timeout(timer_);
            timer_ = 0;
        }
        if (wait == GameSession::kForever) return;
        if (wait <= 0.0) {
            requestFrame();
            return;
        }
        timer_ = emscripten_set_timeout(
            [](void* self) {
                auto* g = static_cast<WebGame*>(self);
                g->timer_ = 0;
                g->requestFrame();
            },
            wait * 1000.0, this);
    }

    void requestFrame() {
        if (frameAsked_) return;
        frameAsked_ = true;
        emscripten_request_animation_frame(
            [](double, void* self) -> EM_BOOL {
                auto* g = static_cast<WebGame*>(self);
                g->frameAsked_ = false;
                g->onFrame();
                return EM_FALSE;
            },
            this);
    }

    void onFrame() {
        if (hidden_) return;
        session_->frameIfDue(now());
        if (session_->needsRedraw() || redrawAll_) present();
        schedule();
    }

    // Before an input event: the scene's time catches up with the moment it arrived, so what it
    // starts plays from its beginning.
    void beforeInput() {
        if (!hidden_) session_->catchUp(now());
    }

    // After every input event: the session has committed; draw on the next frame.
    void afterInput() { schedule(); }

    void redrawAll() {
        redrawAll_ = true;
        schedule();
    }

    // ---- input ------------------------------------------------------------------------------
    void pointer(int kind, double cssX, double cssY) {
        const Vec2 p = renderer_.toCanvas(cssX, cssY);
        if (kind != 1) beforeInput();
        if (kind == 0) session_->pointerDown(p);
        else if (kind == 1) session_->pointerMove(p);
        else session_->pointerUp(p);
        afterInput();
    }

    EM_BOOL touch(int type, const EmscriptenTouchEvent& e) {
        for (int i = 0; i < e.numTouches; ++i) {
            const EmscriptenTouchPoint& t = e.touches[i];
            if (!t.isChanged) continue;
            if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
                if (fingerDown_) continue;  // one finger at a time, as the game's buttons take it
                fingerDown_ = true;
                finger_ = t.identifier;
                pointer(0, t.targetX, t.targetY);
            } else if (fingerDown_ && t.identifier == finger_) {
                if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                    pointer(1, t.targetX, t.targetY);
                } else {
                    fingerDown_ = false;
                    pointer(2, t.targetX, t.targetY);
                }
            }
        }
        return EM_TRUE;  // no synthesised mouse click: each tap arrives once
    }

    EM_BOOL mouse(int type, const EmscriptenMouseEvent& e) {
        if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
            if (e.button != 0) return EM_FALSE;
            mouseDown_ = true;
            pointer(0, e.targetX, e.targetY);
        } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
            if (mouseDown_ && (e.buttons & 1)) pointer(1, e.targetX, e.targetY);
        } else if (type == EMSCRIPTEN_EVENT_MOUSEUP) {
            if (!mouseDown_ || e.button != 0) return EM_FALSE;
            mouseDown_ = false;
            pointer(2, e.targetX, e.targetY);
        }
        return EM_TRUE;
    }

    EM_BOOL wheel(const EmscriptenWheelEvent& e) {
        // Pixels (mode 0) as lines of about 100 pixels; up is positive, as the window has it.
        const double lines = e.deltaMode == DOM_DELTA_PIXEL ? -e.deltaY / 100.0 : -e.deltaY;
        beforeInput();
        session_->wheel(renderer_.toCanvas(e.mouse.targetX, e.mouse.targetY), static_cast<float>(lines));
        afterInput();
        return EM_TRUE;
    }

    EM_BOOL keyDown(const EmscriptenKeyboardEvent& e) {
        const std::string key = e.key;
        const bool ctrl = e.ctrlKey || e.metaKey;
        beforeInput();
        if (session_->scene().focusedInput()) {
            if (key == "Backspace") session_->textBackspace();
            else if (key == "Enter" || key == "Escape") session_->endTextEdit();
            else if (key == "Tab") session_->key(AppKey{e.shiftKey ? AppKey::Kind::ShiftTab : AppKey::Kind::Tab, 0});
            else if (!ctrl && !e.altKey && isOneCharacter(key)) session_->typeText(key);
            else return EM_FALSE;
            afterInput();
            return EM_TRUE;
        }
        using K = AppKey::Kind;
        std::optional<AppKey> k;
        if (key == "Escape" || key == "GoBack" || key == "BrowserBack") k = AppKey{K::Back, 0};
        else if (key == "Backspace" || key == "Delete") k = AppKey{K::Delete, 0};
        else if (key == "ArrowUp") k = AppKey{K::Up, 0};
        else if (key == "ArrowDown") k = AppKey{K::Down, 0};
        else if (key == "ArrowLeft") k = AppKey{K::Left, 0};
        else if (key == "ArrowRight") k = AppKey{K::Right, 0};
        else if ((key == "n" || key == "N") && !ctrl) k = AppKey{K::Note, 0};
        else if ((key == "z" || key == "Z") && ctrl) k = AppKey{K::Undo, 0};
        else if (!ctrl && key.size() == 1 && key[0] >= '1' && key[0] <= '9') k = AppKey{K::Digit, key[0] - '0'};
        else if (key == "Enter") k = AppKey{K::Enter, 0};
        else if (key == " " && !ctrl) k = AppKey{K::Space, 0};
        else if (key == "Tab" && !ctrl && !e.altKey) k = AppKey{e.shiftKey ? K::ShiftTab : K::Tab, 0};
        else if (key == "PageUp") k = AppKey{K::PageUp, 0};
        else if (key == "PageDown") k = AppKey{K::PageDown, 0};
        if (!k) return EM_FALSE;
        const bool repeats = k->kind == K::Up || k->kind == K::Down || k->kind == K::Left || k->kind == K::Right ||
                             k->kind == K::Delete || k->kind == K::Tab || k->kind == K::ShiftTab;
        if (e.repeat && !repeats) return EM_TRUE;
        session_->key(*k);
        afterInput();
        return EM_TRUE;
    }

    // The phone's back gesture. True while the page should keep its history entry (the game
    // did not ask to end: the next back is the game's again).
    bool back() {
        session_->key(AppKey{AppKey::Kind::Back, 0});
        afterInput();
        // The game reads the back key in its next frame; a request to end comes from there.
        session_->frameIfDue(now() + 1.0);
        if (session_->needsRedraw()) present();
        schedule();
        if (device_.quitRequested()) {
            device_.clearQuit();
            return false;
        }
        return true;
    }

    void visibility(bool hidden) {
        if (hidden == hidden_) return;
        hidden_ = hidden;
        if (hidden) {
            hiddenAt_ = now();
            store_->commit();
            if (timer_) {
                emscripten_clear_timeout(timer_);
                timer_ = 0;
            }
        } else {
            session_->skipTime(now() - hiddenAt_);
            redrawAll_ = true;
            schedule();
        }
    }

    // ---- test hooks ---------------------------------------------------------------------------
    // The object's box in CSS pixels of the canvas (false when there is no such object).
    bool cssRect(const char* name, double* out) {
        const GameObject* o = session_->scene().find(name);
        if (!o) return false;
        const Rect r = o->worldRect();
        const DisplayList& l = renderer_.painter().list();
        const double sx = static_cast<double>(renderer_.width()), sy = static_cast<double>(renderer_.height());
        double css[2] = {1, 1};
        cssSize(css);
        out[0] = (r.x * l.scale + l.offsetX) * css[0] / sx;
        out[1] = (r.y * l.scale + l.offsetY) * css[1] / sy;
        out[2] = r.w * l.scale * css[0] / sx;
        out[3] = r.h * l.scale * css[1] / sy;
        return true;
    }
    std::string dump(const char* name) {
        const GameObject* o = session_->scene().find(name);
        return o ? dumpObject(*o) : std::string();
    }
    std::uint64_t presented() const { return presented_; }
    std::uint64_t frames() const { return session_->framesRun(); }
    std::uint64_t pixels() { return renderer_.painter().pixelsPainted(); }
    std::size_t recordBytes() const { return store_->lastRecordBytes(); }
    // Seconds until the session wants its next frame (infinity: only input can change anything).
    double secondsToNextFrame() const {
        return session_->needsRedraw() ? 0.0 : session_->sleepFor(now());
    }

private:
    static bool isOneCharacter(const std::string& s) {
        if (s.empty()) return false;
        const unsigned char c = static_cast<unsigned char>(s[0]);
        const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        return s.size() == n && (n > 1 || c >= 0x20);
    }
    static void cssSize(double* out);

    std::unique_ptr<WebStore> store_;
    WebDevice device_;
    WebAudioOut audio_;
    WebShareSheet share_;
    CanvasRenderer renderer_;
    std::unique_ptr<GameSession> session_;
    long timer_ = 0;
    bool frameAsked_ = false;
    bool redrawAll_ = false;
    bool hidden_ = false;
    double hiddenAt_ = 0.0;
    bool fingerDown_ = false;
    long finger_ = 0;
    bool mouseDown_ = false;
    std::uint64_t presented_ = 0;
};

// clang-format off
EM_JS(void, ns_css_size, (double* out), {
    HEAPF64[(out >> 3) + 0] = NS.cssW;
    HEAPF64[(out >> 3) + 1] = NS.cssH;
});
// clang-format on
void WebGame::cssSize(double* out) { ns_css_size(out); }

WebGame* game = nullptr;

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*) { return game->touch(type, *e); }
EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void*) { return game->mouse(type, *e); }
EM_BOOL onWheel(int, const EmscriptenWheelEvent* e, void*) { return game->wheel(*e); }
EM_BOOL onKey(int, const EmscriptenKeyboardEvent* e, void*) { return game->keyDown(*e); }
EM_BOOL onResize(int, const EmscriptenUiEvent*, void*) {
    game->redrawAll();
    return EM_FALSE;
}
EM_BOOL onOrientation(int, const EmscriptenOrientationChangeEvent*, void*) {
    game->redrawAll();
    return EM_FALSE;
}
EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    game->visibility(e->hidden != 0);
    return EM_FALSE;
}

}  // namespace
}  // namespace ninesquare

extern "C" {
EMSCRIPTEN_KEEPALIVE int ns_back() { return ninesquare::game && ninesquare::game->back() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE void ns_redraw_all() {
    if (ninesquare::game) ninesquare::game->redrawAll();
}
EMSCRIPTEN_KEEPALIVE int ns_test_rect(const char* name, double* out) {
    return ninesquare::game && ninesquare::game->cssRect(name, out) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE const char* ns_test_dump(const char* name) {
    static std::string last;
    last = ninesquare::game ? ninesquare::game->dump(name) : std::string();
    return last.c_str();
}
EMSCRIPTEN_KEEPALIVE double ns_test_counter(int which) {
    if (!ninesquare::game) return 0;
    switch (which) {
        case 0: return static_cast<double>(ninesquare::game->presented());
        case 1: return static_cast<double>(ninesquare::game->frames());
        case 2: return static_cast<double>(ninesquare::game->pixels());
        case 3: return static_cast<double>(ninesquare::game->recordBytes());
        case 4: return ninesquare::game->secondsToNextFrame();
        default: return 0;
    }
}
}

int main() {
    using namespace ninesquare;
    ns_page_init();
    static WebGame web;
    game = &web;
    const char* canvas = "#canvas";
    emscripten_set_touchstart_callback(canvas, nullptr, EM_FALSE, onTouch);
    emscripten_set_touchmove_callback(canvas, nullptr, EM_FALSE, onTouch);
    emscripten_set_touchend_callback(canvas, nullptr, EM_FALSE, onTouch);
    emscripten_set_touchcancel_callback(canvas, nullptr, EM_FALSE, onTouch);
    emscripten_set_mousedown_callback(canvas, nullptr, EM_FALSE, onMouse);
    emscripten_set_mousemove_callback(canvas, nullptr, EM_FALSE, onMouse);
    emscripten_set_mouseup_callback(canvas, nullptr, EM_FALSE, onMouse);
    emscripten_set_wheel_callback(canvas, nullptr, EM_FALSE, onWheel);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onKey);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onResize);
    emscripten_set_orientationchange_callback(nullptr, EM_FALSE, onOrientation);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
    web.start();
    // The page's event loop runs the game from here on.
    emscripten_exit_with_live_runtime();
    return 0;
}
