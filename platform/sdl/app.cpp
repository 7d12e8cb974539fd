// The desktop front ends: the window's event loop that sleeps until the session's next frame or
// input and draws only what changed, and the headless twin that runs a script with a fixed
// clock; both are thin users of one GameSession (see app.h).
#include "platform/sdl/app.h"

#include "platform/engine/scene.h"
#include "platform/headless/fake_clipboard.h"
#include "platform/headless/recording_device.h"
#include "platform/headless/script_runner.h"
#include "platform/log.h"
#include "platform/memory_store.h"
#include "platform/sdl/icons.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_clipboard.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/text_service.h"
#include "platform/os_user.h"
#include "platform/session/game_session.h"
#include "platform/sqlite/local_games.h"
#include "platform/sqlite/sqlite_store.h"
#include "platform/sqlite/store_location.h"
#include "scene/demo_scene.h"
#include "scene/scene_builder.h"
#include "storage/player_prefs_manager.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <unistd.h>

namespace ninesquare {
namespace {

bool parseDate(const std::string& s, LocalDate& out) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3) return false;
    if (y < 1900 || m < 1 || m > 12 || d < 1) return false;
    // A day that the month has (February 29 in leap years only).
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d > kDays[m - 1] + (m == 2 && leap ? 1 : 0)) return false;
    out = {y, m, d};
    return true;
}

// The script, read and parsed before anything else runs.
struct LoadedScript {
    ParsedScript parsed;
    std::string label;
};

std::optional<LoadedScript> loadScript(const std::string& path, const AppProgram& program, bool landscapeAtStart,
                                       int& exitCode) {
    std::string text;
    if (path == "-") {
        std::ostringstream all;
        all << std::cin.rdbuf();
        text = all.str();
    } else {
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec)) {
            std::cerr << "ninesquare: the script " << path << " is a folder, not a file\n";
            exitCode = 2;
            return std::nullopt;
        }
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::cerr << program.name << ": cannot read the script " << path << "\n";
            exitCode = 2;
            return std::nullopt;
        }
        std::ostringstream all;
        all << in.rdbuf();
        if (in.bad()) {
            std::cerr << "ninesquare: cannot read the script " << path << "\n";
            exitCode = 2;
            return std::nullopt;
        }
        text = all.str();
    }
    LoadedScript s{parseScript(text, landscapeAtStart), path == "-" ? "<stdin>" : path};
    if (s.parsed.error) {
        std::cerr << s.label << ":" << s.parsed.error->line << ": " << s.parsed.error->message << "\n";
        exitCode = 2;
        return std::nullopt;
    }
    return s;
}

// The store of this run, reached by the game through PlayerPrefsManager while it lives. A
// program that keeps no progress gets a store in memory.
class OpenStore {
public:
    OpenStore(const AppOptions& options, const AppProgram& program) {
        if (program.keepsProgress) {
            StoreOpenResult opened = SqliteStore::open(choosePrefsPath(options.prefs, processEnvironment()));
            if (!opened.warning.empty()) std::cerr << program.name << ": " << opened.warning << "\n";
            store_ = std::move(opened.store);
        } else {
            store_ = std::make_unique<MemoryStore>();
        }
        PlayerPrefsManager::setStore(store_.get());
    }
    ~OpenStore() {
        PlayerPrefsManager::setStore(nullptr);
        store_->commit();
    }
    OpenStore(const OpenStore&) = delete;
    OpenStore& operator=(const OpenStore&) = delete;
    PreferenceStore* get() const { return store_.get(); }

private:
    std::unique_ptr<PreferenceStore> store_;
};

// Screenshots of the canvas at its full size (1080 x 1920, or 1920 x 1080 in landscape), made
// the same way in both front ends.
class Screenshots {
public:
    explicit Screenshots(TextService& text) : text_(text) {}
    void setLanguage(const std::string& code) {
        language_ = code;
        if (canvas_) canvas_->renderer().setLanguage(code);
    }
    OffscreenCanvas& canvas(const Scene& scene) {
        const Vec2 size = scene.canvasSize();
        const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
        if (!canvas_ || canvas_->surface() == nullptr || canvas_->surface()->w != w || canvas_->surface()->h != h) {
            canvas_.reset();
            canvas_ = std::make_unique<OffscreenCanvas>(text_, w, h);
            canvas_->renderer().setLanguage(language_);
        }
        return *canvas_;
    }
    bool save(const Scene& scene, const std::string& path, std::string* error) {
        return canvas(scene).savePng(scene, path, error);
    }

private:
    TextService& text_;
    std::string language_ = "en";
    std::unique_ptr<OffscreenCanvas> canvas_;
};

// Who signs in to the games service in this run (nobody for a program that keeps no progress).
LocalGamesSetup gamesSetupFor(const AppOptions& options, const AppProgram& program, bool headless) {
    if (!program.keepsProgress) return LocalGamesSetup{};
    const std::string prefs = choosePrefsPath(options.prefs, processEnvironment());
    return headless ? headlessGamesSetup(prefs, options.player, options.date) : desktopGamesSetup(prefs, systemUserLookup());
}

// The scene a program builds, with what the front end was asked to do at start.
void buildProgramScene(const AppOptions& options, const AppProgram& program, Scene& scene, AppServices& services) {
    services.openBankChecker = options.bankChecker;
    if (program.build != nullptr) program.build(scene, services);
    else (options.demo ? buildDemoScene : buildScene)(scene, services);
}

int runHeadless(const AppOptions& options, const AppProgram& program, std::optional<LoadedScript> script) {
    OpenStore opened(options, program);
    LocalGames games(gamesSetupFor(options, program, true),
                     [&program](const std::string& line) { std::cerr << program.name << ": " << line << "\n"; });
    RecordingDevice device(options.language, options.date);
    RecordingAudio audio;
    FakeClipboard clipboard;
    ClipboardShareSheet share(clipboard);
    // Fonts are loaded at the first screenshot or measure only: a script without one never
    // needs them.
    std::unique_ptr<TextService> text;
    std::unique_ptr<Screenshots> shots;
    std::string language = "en";
    const auto screenshots = [&]() -> Screenshots& {
        if (!text) text = std::make_unique<TextService>();
        if (!shots) {
            shots = std::make_unique<Screenshots>(*text);
            shots->setLanguage(language);
        }
        return *shots;
    };
    Services sceneServices{&device, &audio, &share};
    sceneServices.measureText = [&](std::string_view s, float size, bool bold, float wrap) {
        if (!text) text = std::make_unique<TextService>();
        return text->measurer(fontLanguageFor(language), 1.0f, 1.0f)(s, size, bold, wrap);
    };
    const SceneBuilder build = [&](Scene& scene, AppServices& services) {
        buildProgramScene(options, program, scene, services);
    };
    GameSession session(sceneServices, *opened.get(), build, [&](const std::string& code) {
        language = code;
        if (shots) shots->setLanguage(code);
    });
    session.services().games = games.service();
    // The runner's output is the size asked for (portrait unless it is wider than tall).
    session.setOutputSize(options.windowWidth, options.windowHeight);
    session.start();
    if (options.exitAfterFirstFrame) {
        screenshots().canvas(session.scene()).draw(session.scene());
        std::cout << "first frame" << std::endl;
        return 0;
    }
    if (!script) return 0;

    ScriptHost host;
    host.screenshot = [&](const std::string& path, std::string* error) {
        return screenshots().save(session.scene(), path, error);
    };
    host.quitRequested = [&] { return device.quitRequested(); };
    host.out = &std::cout;
    host.err = &std::cerr;
    session.setScript(std::move(script->parsed), script->label, std::move(host));
    return session.runScriptToEnd();
}

// ---- the window ---------------------------------------------------------------------------------

std::optional<AppKey> keyFor(const SDL_Keysym& k) {
    using K = AppKey::Kind;
    const bool ctrl = (k.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    switch (k.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return AppKey{K::Back, 0};
        case SDLK_BACKSPACE:
        case SDLK_DELETE: return AppKey{K::Delete, 0};
        case SDLK_UP: return AppKey{K::Up, 0};
        case SDLK_DOWN: return AppKey{K::Down, 0};
        case SDLK_LEFT: return AppKey{K::Left, 0};
        case SDLK_RIGHT: return AppKey{K::Right, 0};
        case SDLK_n: return ctrl ? std::nullopt : std::optional<AppKey>(AppKey{K::Note, 0});
        case SDLK_z: return ctrl ? std::optional<AppKey>(AppKey{K::Undo, 0}) : std::nullopt;
        default: break;
    }
    // The developer chord: Ctrl+Shift+B opens or closes the bank checker.
    if (ctrl && (k.mod & KMOD_SHIFT) != 0 && k.sym == SDLK_b) return AppKey{K::BankChecker, 0};
    if (k.sym == SDLK_RETURN || k.sym == SDLK_KP_ENTER) return AppKey{K::Enter, 0};
    if (ctrl) return std::nullopt;
    // The keyboard's focus: Tab and Shift+Tab move it, Space presses, the page keys turn pages.
    if (k.sym == SDLK_TAB) return AppKey{(k.mod & KMOD_SHIFT) != 0 ? K::ShiftTab : K::Tab, 0};
    if (k.sym == SDLK_SPACE) return AppKey{K::Space, 0};
    if (k.sym == SDLK_PAGEUP) return AppKey{K::PageUp, 0};
    if (k.sym == SDLK_PAGEDOWN) return AppKey{K::PageDown, 0};
    if (k.sym >= SDLK_1 && k.sym <= SDLK_9) return AppKey{K::Digit, static_cast<int>(k.sym - SDLK_0)};
    if (k.sym >= SDLK_KP_1 && k.sym <= SDLK_KP_9) return AppKey{K::Digit, static_cast<int>(k.sym - SDLK_KP_1) + 1};
    return std::nullopt;
}

// How the window draws. The display list is always executed into pixels in memory, only where
// it changed. Software: into the window's own surface, which keeps its pixels between frames
// (or a kept frame copied to it, when its pixel layout is another), and only the damaged
// rectangles are sent to the screen. Accelerated: into a kept frame whose damaged rectangles
// are uploaded to a texture, copied whole to the screen for each drawn frame. NINESQUARE_RENDERER=software|accelerated chooses; without it (or
// with SDL_RENDER_DRIVER=software) the window takes the accelerated renderer only when the
// machine has a GPU driver for it, not a software GL rasteriser (llvmpipe, softpipe, swrast).
enum class DrawPath { Software, Accelerated };

bool softwareGl() {
    using GetString = const unsigned char* (*)(unsigned int);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!get) return true;
    const unsigned char* r = get(0x1F01);  // GL_RENDERER
    const std::string name = r ? reinterpret_cast<const char*>(r) : "";
    Log::write("Window: the GL driver is " + name);
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (name.find(soft) != std::string::npos) return true;
    return name.empty();
}

class Window {
public:
    Window(const AppOptions& options, const AppProgram& program, std::optional<LoadedScript> script)
        : options_(options), program_(program), script_(std::move(script)) {}
    ~Window() {
        session_.reset();  // the game first: its last writes still reach the store
        audio_.reset();
        shots_.reset();
        renderer_.reset();
        text_.reset();
        games_.reset();
        opened_.reset();
        if (texture_) SDL_DestroyTexture(texture_);
        if (frame_) SDL_FreeSurface(frame_);
        if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    int run();

private:
    bool open();
    // The surface the list is drawn into for an output of w x h (the window's own, or the kept
    // frame); null when there is none.
    SDL_Surface* drawTarget(int w, int h);
    void outputSize(int& w, int& h) const;
    void handle(const SDL_Event& e);
    Vec2 canvasPoint(float wx, float wy) const;  // window coordinates
    void pointer(int kind, float wx, float wy);  // 0 down, 1 move, 2 up
    void present();
    void logDrawn();  // says how many pixels were drawn since it last did, if any
    void syncTextInput();
    // The placement the store keeps: the windowed one (not full screen, maximised or minimised).
    bool windowed() const;
    void notePlacement();
    void savePlacement();  // writes it and commits, when it changed
    void toggleFullscreen();

    const AppOptions& options_;
    const AppProgram& program_;
    std::optional<LoadedScript> script_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;  // accelerated only
    SDL_Texture* texture_ = nullptr;       // accelerated: what the screen shows, from the frame
    SDL_Surface* frame_ = nullptr;         // the kept frame, when not drawing into the window's surface
    SDL_Surface* drawnInto_ = nullptr;     // what the renderer drew into last
    DrawPath path_ = DrawPath::Software;
    std::unique_ptr<OpenStore> opened_;
    std::unique_ptr<LocalGames> games_;  // outlives the scene (reset after the session)
    std::unique_ptr<TextService> text_;
    std::unique_ptr<SceneRenderer> renderer_;
    std::unique_ptr<Screenshots> shots_;
    std::unique_ptr<SdlAudioOut> audio_;
    SdlDevice device_;
    SdlClipboard clipboard_;
    ClipboardShareSheet share_{clipboard_};
    std::unique_ptr<GameSession> session_;
    std::string language_ = "en";
    bool quit_ = false;
    bool redraw_ = true;
    bool surfaceLost_ = false;
    SDL_FingerID finger_ = -1;
    bool fingerDown_ = false;
    ScreenRect windowed_;       // the last windowed placement, what full screen returns to
    double placementDue_ = -1;  // a moved or resized window's placement is written then (-1: none)
    // Pixels drawn since the log last said so: one line per burst of frames (a press and its
    // pulse, a clock tick), written when the loop goes to sleep, so that a logged run does not
    // pay a write for every frame.
    std::uint64_t unloggedPixels_ = 0;
};

double secondsNow() { return static_cast<double>(SDL_GetTicks64()) / 1000.0; }

// A move or a resize is written once it has rested this long: a drag is one write, not one a
// frame.
constexpr double kPlacementRest = 0.4;
constexpr int kBurstGapMs = 100;  // a sleep this long ends a burst of frames (see unloggedPixels_)

bool Window::open() {
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    const auto set = [](const char* var) {
        const char* v = std::getenv(var);
        return v && *v;
    };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
        std::cerr << program_.name << ": no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set);"
                     " run it with --headless --script FILE to play without one\n";
        return false;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << program_.name << ": no display to open a window on (" << SDL_GetError()
                  << "); run it with --headless --script FILE to play without one\n";
        return false;
    }
    // Without a display SDL falls back to its invisible drivers; a window there is no window.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        std::cerr << program_.name << ": no display to open a window on (SDL found only its " << driver
                  << " driver); run it with --headless --script FILE to play without one\n";
        return false;
    }
    // The store, for the placement the window had when it last closed.
    opened_ = std::make_unique<OpenStore>(options_, program_);
    using P = PlayerPrefsManager;
    std::optional<ScreenRect> saved;
    const ScreenRect stored{P::GetWindowX(), P::GetWindowY(), P::GetWindowWidth(), P::GetWindowHeight()};
    if (stored.x != P::kNoWindowPosition && stored.y != P::kNoWindowPosition && stored.width != P::kNoWindowSize &&
        stored.height != P::kNoWindowSize)
        saved = stored;
    // A laptop screen is often less than 960 points high: the default window then starts
    // smaller, so its title bar and its digit pad stay on the screen. A saved placement goes
    // back only onto a screen that is still there.
    std::vector<ScreenRect> screens;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect usable{0, 0, 0, 0};
        if (SDL_GetDisplayUsableBounds(i, &usable) == 0) screens.push_back({usable.x, usable.y, usable.w, usable.h});
    }
    const WindowPlacement place = startingWindowPlacement(options_, saved, screens);
    const int x = place.centred ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : place.rect.x;
    const int y = place.centred ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : place.rect.y;
    window_ = SDL_CreateWindow(program_.title.c_str(), x, y, place.rect.width, place.rect.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (window_) {
        // The least size is set before the window shows: SDL sets it by putting the window back
        // to the size and place it last knew, which would undo a resize that came in between
        // (a tiling window manager's at once, the player's while the game starts).
        SDL_SetWindowMinimumSize(window_, 180, 320);
        SDL_ShowWindow(window_);
        // Once more now that the window is mapped and its frame known (SDL learns it from the
        // events): a window manager that put the frame, not the window's own area, at the
        // position asked is set right, so the window does not creep by its frame each start.
        // One that gave the window another size (a tiling manager) has placed it its own way,
        // and that placement stays.
        if (!place.centred) {
            SDL_PumpEvents();
            int px = 0, py = 0, pw = 0, ph = 0;
            SDL_GetWindowPosition(window_, &px, &py);
            SDL_GetWindowSize(window_, &pw, &ph);
            if (pw == place.rect.width && ph == place.rect.height && (px != place.rect.x || py != place.rect.y))
                SDL_SetWindowPosition(window_, place.rect.x, place.rect.y);
        }
        notePlacement();
        // --size asks for a window of that size, so it starts windowed.
        if (P::GetWindowFullscreen() == 1 && !options_.windowSizeGiven &&
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            Log::write(std::string("Window: no full screen (") + SDL_GetError() + ")");
        const char* choice = std::getenv("NINESQUARE_RENDERER");
        const char* sdlDriver = std::getenv("SDL_RENDER_DRIVER");
        const std::string want = choice ? choice : "";
        bool accelerated = want == "accelerated";
        if (want.empty() && !(sdlDriver && std::string(sdlDriver) == "software")) {
            // A GPU shows up as a render node; without one, GL would be a software rasteriser.
            bool gpu = false;
            for (int n = 128; n < 136 && !gpu; ++n) {
                const std::string node = "/dev/dri/renderD" + std::to_string(n);
                gpu = access(node.c_str(), R_OK | W_OK) == 0;
            }
            accelerated = gpu;
        }
        if (accelerated) {
            sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
            SDL_RendererInfo info{};
            if (sdlRenderer_ && SDL_GetRendererInfo(sdlRenderer_, &info) == 0 && want.empty() &&
                (std::string(info.name).find("opengl") == 0 ? softwareGl() : false)) {
                SDL_DestroyRenderer(sdlRenderer_);
                sdlRenderer_ = nullptr;
            }
            if (sdlRenderer_) path_ = DrawPath::Accelerated;
        }
        if (!sdlRenderer_) {
            path_ = DrawPath::Software;
            // The window's surface itself, not one that SDL would present through an OpenGL
            // texture of its own (on a machine without a GPU that starts a software GL
            // rasteriser with a thread per core, tens of megabytes and their wake-ups).
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
    }
    if (!window_ || (path_ == DrawPath::Software ? SDL_GetWindowSurface(window_) == nullptr : !sdlRenderer_)) {
        std::cerr << program_.name << ": cannot open a window (" << SDL_GetError()
                  << "); run it with --headless --script FILE to play without one\n";
        return false;
    }
    Log::write(std::string("Window: drawing through the ") +
               (path_ == DrawPath::Software ? "software renderer into the window's surface"
                                            : "accelerated renderer from a kept frame"));
    if (SurfacePtr icon = rasteriseIcon("star", 64, 64)) SDL_SetWindowIcon(window_, icon.get());
    SDL_StopTextInput();
    return true;
}

SDL_Surface* Window::drawTarget(int w, int h) {
    SDL_Surface* shown = path_ == DrawPath::Software ? SDL_GetWindowSurface(window_) : nullptr;
    SDL_Surface* into = shown;
    if (!SceneRenderer::drawsInto(shown)) {
        if (!frame_ || frame_->w != w || frame_->h != h) {
            if (frame_) SDL_FreeSurface(frame_);
            frame_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            drawnInto_ = nullptr;
        }
        into = frame_;
    }
    // A window's new surface may sit where its old one was: after a resize it is always new.
    if (into != drawnInto_ || surfaceLost_) {
        renderer_->setTarget(into);
        drawnInto_ = into;
        surfaceLost_ = false;
    }
    return into;
}

void Window::outputSize(int& w, int& h) const {
    w = h = 1;
    if (path_ == DrawPath::Software) {
        if (SDL_Surface* s = SDL_GetWindowSurface(window_)) {
            w = s->w;
            h = s->h;
        }
    } else {
        SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    }
}

void Window::present() {
    int w = 0, h = 0;
    outputSize(w, h);
    if (path_ == DrawPath::Accelerated) {
        int tw = 0, th = 0;
        if (texture_) SDL_QueryTexture(texture_, nullptr, nullptr, &tw, &th);
        if (!texture_ || tw != w || th != h) {
            if (texture_) SDL_DestroyTexture(texture_);
            texture_ = SDL_CreateTexture(sdlRenderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
            renderer_->invalidate();
        }
        if (!texture_) return;
    }
    SDL_Surface* into = drawTarget(w, h);
    if (!into) return;
    const std::vector<PixelRect>& areas = renderer_->paint(session_->scene(), w, h, redraw_);
    std::vector<SDL_Rect> rects;
    for (const PixelRect& r : areas) rects.push_back({r.x0, r.y0, r.width(), r.height()});
    if (path_ == DrawPath::Software) {
        if (!rects.empty()) {
            SDL_Surface* shown = SDL_GetWindowSurface(window_);
            if (into != shown) {
                SDL_SetSurfaceBlendMode(into, SDL_BLENDMODE_NONE);
                for (SDL_Rect r : rects) SDL_BlitSurface(into, &r, shown, &r);
            }
            SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
        }
    } else {
        for (const SDL_Rect& r : rects)
            SDL_UpdateTexture(texture_, &r, static_cast<const Uint8*>(into->pixels) + r.y * into->pitch + r.x * 4,
                              into->pitch);
        if (!rects.empty() || redraw_) {
            SDL_SetRenderDrawBlendMode(sdlRenderer_, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(sdlRenderer_, texture_, nullptr, nullptr);
            SDL_RenderPresent(sdlRenderer_);
        }
    }
    unloggedPixels_ += renderer_->painter().lastPixels();
    session_->markDrawn();
    redraw_ = false;
}

void Window::logDrawn() {
    if (unloggedPixels_ == 0) return;
    Log::write("Window: drew " + std::to_string(unloggedPixels_) + " pixels");
    unloggedPixels_ = 0;
}

Vec2 Window::canvasPoint(float wx, float wy) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    outputSize(ow, oh);
    return renderer_->toCanvas(wx * ow / std::max(1, ww), wy * oh / std::max(1, wh));
}

void Window::pointer(int kind, float wx, float wy) {
    const Vec2 p = canvasPoint(wx, wy);
    if (kind == 0) session_->pointerDown(p);
    else if (kind == 1) session_->pointerMove(p);
    else session_->pointerUp(p);
}

void Window::syncTextInput() {
    const bool want = session_->scene().focusedInput() != nullptr;
    if (want && !SDL_IsTextInputActive()) SDL_StartTextInput();
    else if (!want && SDL_IsTextInputActive()) SDL_StopTextInput();
}

bool Window::windowed() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) == 0;
}

void Window::notePlacement() {
    if (!windowed()) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

void Window::savePlacement() {
    using P = PlayerPrefsManager;
    placementDue_ = -1;
    notePlacement();
    const int full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0 ? 1 : 0;
    const ScreenRect& r = windowed_;
    if (P::GetWindowX() == r.x && P::GetWindowY() == r.y && P::GetWindowWidth() == r.width &&
        P::GetWindowHeight() == r.height && P::GetWindowFullscreen() == full)
        return;
    P::SetWindowX(r.x);
    P::SetWindowY(r.y);
    P::SetWindowWidth(r.width);
    P::SetWindowHeight(r.height);
    P::SetWindowFullscreen(full);
    P::commit();
    Log::write("Window: placement saved " + std::to_string(r.x) + "," + std::to_string(r.y) + " " +
               std::to_string(r.width) + "x" + std::to_string(r.height) + (full ? " full screen" : ""));
}

// Desktop full screen and back; leaving it returns the window to its windowed placement.
void Window::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (!full) notePlacement();
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::write(std::string("Window: no full screen (") + SDL_GetError() + ")");
        return;
    }
    if (full) {
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    surfaceLost_ = path_ == DrawPath::Software;
    redraw_ = true;
    savePlacement();
}

void Window::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                placementDue_ = secondsNow() + kPlacementRest;
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                surfaceLost_ = path_ == DrawPath::Software;
                Log::write("Window: size " + std::to_string(e.window.data1) + "x" + std::to_string(e.window.data2));
                session_->setOutputSize(e.window.data1, e.window.data2);
            }
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
                redraw_ = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            if (renderer_) renderer_->invalidate();
            redraw_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                pointer(0, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
                pointer(1, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                pointer(2, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            session_->wheel(canvasPoint(static_cast<float>(mx), static_cast<float>(my)), e.wheel.preciseY);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.type == SDL_FINGERDOWN) {
                if (fingerDown_) break;  // one finger at a time, as a phone's buttons take it
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
            } else if (!fingerDown_ || e.tfinger.fingerId != finger_) {
                break;
            }
            int ww = 1, wh = 1;
            SDL_GetWindowSize(window_, &ww, &wh);
            const int kind = e.type == SDL_FINGERDOWN ? 0 : e.type == SDL_FINGERMOTION ? 1 : 2;
            if (kind == 2) fingerDown_ = false;
            pointer(kind, e.tfinger.x * ww, e.tfinger.y * wh);
            break;
        }
        case SDL_KEYDOWN: {
            if (e.key.keysym.sym == SDLK_F11) {  // the window's own key, in a text field too
                if (!e.key.repeat) toggleFullscreen();
                break;
            }
            if (session_->scene().focusedInput()) {
                if (e.key.keysym.sym == SDLK_BACKSPACE) session_->textBackspace();
                else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER ||
                         e.key.keysym.sym == SDLK_ESCAPE)
                    session_->endTextEdit();
                else if (e.key.keysym.sym == SDLK_TAB)  // ends the edit and moves the focus on
                    session_->key(AppKey{(e.key.keysym.mod & KMOD_SHIFT) != 0 ? AppKey::Kind::ShiftTab
                                                                               : AppKey::Kind::Tab,
                                         0});
                break;
            }
            const auto key = keyFor(e.key.keysym);
            if (!key) break;
            const bool arrow = key->kind == AppKey::Kind::Up || key->kind == AppKey::Kind::Down ||
                               key->kind == AppKey::Kind::Left || key->kind == AppKey::Kind::Right ||
                               key->kind == AppKey::Kind::Tab || key->kind == AppKey::Kind::ShiftTab;
            if (e.key.repeat && !arrow && key->kind != AppKey::Kind::Delete) break;
            session_->key(*key);
            break;
        }
        case SDL_TEXTINPUT:
            if (session_->scene().focusedInput()) session_->typeText(e.text.text);
            break;
        default: break;
    }
}

int Window::run() {
    if (!open()) return 1;
    games_ = std::make_unique<LocalGames>(gamesSetupFor(options_, program_, false), [this](const std::string& line) {
        std::cerr << program_.name << ": " << line << "\n";
    });
    text_ = std::make_unique<TextService>();
    renderer_ = std::make_unique<SceneRenderer>(nullptr, *text_);
    shots_ = std::make_unique<Screenshots>(*text_);
    audio_ = std::make_unique<SdlAudioOut>();
    const SceneBuilder build = [this](Scene& scene, AppServices& services) {
        buildProgramScene(options_, program_, scene, services);
    };
    Services sceneServices{&device_, audio_.get(), &share_};
    sceneServices.measureText = [this](std::string_view s, float size, bool bold, float wrap) {
        return text_->measurer(renderer_->fontLanguage(), 1.0f, 1.0f)(s, size, bold, wrap);
    };
    session_ = std::make_unique<GameSession>(sceneServices, *opened_->get(), build,
                                             [this](const std::string& code) {
                                                 language_ = code;
                                                 if (renderer_) renderer_->setLanguage(code);
                                                 shots_->setLanguage(code);
                                             });
    session_->services().games = games_->service();
    // Animation frames that would draw what is on the screen already are slept through.
    session_->setStillFrames([this](const Scene& scene, const std::vector<const Animator*>& playing, float step,
                                    int most) { return renderer_->painter().stillFrames(scene, playing, step, most); });
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    session_->setOutputSize(windowW, windowH);
    session_->start();
    present();
    Log::write("Window: first frame presented");
    if (options_.exitAfterFirstFrame) {
        std::cout << "first frame" << std::endl;
        return 0;
    }

    if (script_) {
        ScriptHost host;
        host.screenshot = [this](const std::string& path, std::string* error) {
            return shots_->save(session_->scene(), path, error);
        };
        host.quitRequested = [this] { return device_.quitRequested(); };
        host.out = &std::cout;
        host.err = &std::cerr;
        session_->setScript(std::move(script_->parsed), script_->label, std::move(host));
    }

    // The loop sleeps in its event wait until input or the next frame the session asks for:
    // the display's rate while something moves, the clock's next second in an open game,
    // forever on a still screen (waking each second only while a sound device is open).
    const auto now = [] { return static_cast<double>(SDL_GetTicks64()) / 1000.0; };
    std::uint64_t wakes = 0;
    while (!quit_ && !device_.quitRequested()) {
        // The script runs its commands between frames; its waits are frames of exactly 1/60 s.
        if (session_->scriptRunning() && !session_->advanceScript()) break;
        if (session_->needsRedraw() || redraw_) present();
        const double sleep = session_->sleepFor(now());
        int timeout = -1;
        if (sleep != GameSession::kForever) timeout = static_cast<int>(std::ceil(sleep * 1000.0));
        else if (audio_->deviceOpen()) timeout = 1000;
        if (placementDue_ >= 0) {
            const int rest = std::max(0, static_cast<int>(std::ceil((placementDue_ - now()) * 1000.0)));
            timeout = timeout < 0 ? rest : std::min(timeout, rest);
        }
        if (timeout < 0 || timeout >= kBurstGapMs) logDrawn();
        SDL_Event e;
        const bool got = timeout < 0 ? SDL_WaitEvent(&e) != 0 : SDL_WaitEventTimeout(&e, timeout) != 0;
        ++wakes;
        if (got) {
            // Input that wakes the loop early acts at its own moment of the scene's time.
            const auto input = [](const SDL_Event& ev) {
                return ev.type == SDL_MOUSEBUTTONDOWN || ev.type == SDL_MOUSEBUTTONUP || ev.type == SDL_MOUSEWHEEL ||
                       ev.type == SDL_FINGERDOWN || ev.type == SDL_FINGERUP || ev.type == SDL_KEYDOWN ||
                       ev.type == SDL_TEXTINPUT;
            };
            if (input(e)) session_->catchUp(now());
            handle(e);
            while (SDL_PollEvent(&e)) {
                if (input(e)) session_->catchUp(now());
                handle(e);
            }
            syncTextInput();
        }
        audio_->idle();
        if (session_->frameIfDue(now())) syncTextInput();
        if (placementDue_ >= 0 && now() >= placementDue_) savePlacement();
    }
    savePlacement();
    logDrawn();
    Log::write("Window: " + std::to_string(wakes) + " wake-ups, " + std::to_string(session_->framesRun()) +
               " frames, " + std::to_string(renderer_->painter().pixelsPainted()) + " pixels drawn");
    return session_->exitCode();
}

}  // namespace

WindowSize startingWindowSize(const AppOptions& options, int usableW, int usableH) {
    const WindowSize asked{options.windowWidth, options.windowHeight};
    if (options.windowSizeGiven || usableW <= 0 || usableH <= 0) return asked;
    // Room for the window's frame: its title bar above and a border at the sides.
    constexpr int kFrameW = 32, kFrameH = 64, kMinW = 180, kMinH = 320;
    const double fit = std::min({1.0, static_cast<double>(usableW - kFrameW) / asked.width,
                                 static_cast<double>(usableH - kFrameH) / asked.height});
    WindowSize size{static_cast<int>(asked.width * fit), static_cast<int>(asked.height * fit)};
    if (size.width < kMinW || size.height < kMinH) size = WindowSize{kMinW, kMinH};
    return size;
}

WindowPlacement startingWindowPlacement(const AppOptions& options, const std::optional<ScreenRect>& saved,
                                        const std::vector<ScreenRect>& screens) {
    const auto overlap = [](const ScreenRect& a, const ScreenRect& b) {
        const long long w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
        const long long h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
        return w > 0 && h > 0 ? w * h : 0LL;
    };
    int best = -1;
    long long bestArea = 0;
    if (saved) {
        for (std::size_t i = 0; i < screens.size(); ++i) {
            const long long area = overlap(*saved, screens[i]);
            if (area > bestArea) {
                best = static_cast<int>(i);
                bestArea = area;
            }
        }
    }
    WindowPlacement place;
    if (best < 0) {
        const ScreenRect main = screens.empty() ? ScreenRect{} : screens.front();
        const WindowSize size = startingWindowSize(options, main.width, main.height);
        place.rect = ScreenRect{0, 0, size.width, size.height};
        return place;
    }
    const ScreenRect& on = screens[static_cast<std::size_t>(best)];
    ScreenRect r = *saved;
    if (options.windowSizeGiven) {
        r.width = options.windowWidth;
        r.height = options.windowHeight;
    } else {
        // Too big for the screen it is on now: as big as the screen leaves room for, frame and all.
        constexpr int kFrameW = 32, kFrameH = 64, kMinW = 180, kMinH = 320;
        if (r.width > on.width) r.width = std::max(kMinW, on.width - kFrameW);
        if (r.height > on.height) r.height = std::max(kMinH, on.height - kFrameH);
    }
    r.x = std::max(on.x, std::min(r.x, on.x + on.width - r.width));
    r.y = std::max(on.y, std::min(r.y, on.y + on.height - r.height));
    place.rect = r;
    place.centred = false;
    place.screen = best;
    return place;
}

const AppProgram& gameProgram() {
    static const AppProgram game;
    return game;
}

std::string appUsage(const AppProgram& program) {
    const bool game = program.build == nullptr;
    std::string u = "usage: " + program.name + (game ? " [--prefs FILE]" : "") + " [--script FILE] [--size WxH]" +
                    (game ? " [--demo] [--bank-checker]" : "") + "\n";
    u += "       " + program.name + " --headless" + (game ? " [--prefs FILE]" : "") +
         " [--script FILE] [--size WxH] [--lang CODE] [--date YYYY-MM-DD]" + (game ? " [--player NAME] [--demo] [--bank-checker]" : "") +
         "\n";
    if (!program.about.empty()) u += program.about + "\n";
    u += "  --headless    run without a window (scripts and tests); screenshots still work\n";
    if (game)
        u += "  --prefs FILE  the preference store (else $NINESQUARE_PREFS, else\n"
             "                $XDG_DATA_HOME/ninesquare/prefs.db)\n";
    u += "  --script FILE run an automation script (\"-\" reads it from standard input)\n"
         "  --lang CODE   headless: the system language the program sees at its first start, a\n"
         "                tag such as de, pt_BR or zh-Hant, or a list nl:de (default en)\n"
         "  --date DATE   headless: the local date the program sees (default 2024-01-01)\n"
         "  --size WxH    the window's starting size in screen points (default 540x960); headless,\n"
         "                the output's: wider than tall lays the game out in landscape\n";
    if (game) u += "  --player NAME headless: signs in to the games service as NAME (default: nobody signs in)\n";
    if (game)
        u += "  --demo        show the demo scene: shapes, icons and text in all eleven languages\n"
             "  --bank-checker  open the puzzle bank checker over the game (Ctrl+Shift+B in the window)\n";
    u += "  --exit-after-first-frame  print \"first frame\" once it is shown, then end\n";
    return u;
}

ParseOutcome parseAppOptions(const std::vector<std::string>& args, AppOptions& out, std::string& message,
                             const AppProgram& program) {
    const bool game = program.build == nullptr;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) {
                message = a + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") return ParseOutcome::Help;
        if (!game && (a == "--prefs" || a == "--demo" || a == "--bank-checker" || a == "--player")) {
            message = a + " is an option of the game only";
            return ParseOutcome::Error;
        }
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--demo") {
            out.demo = true;
        } else if (a == "--bank-checker") {
            out.bankChecker = true;
        } else if (a == "--exit-after-first-frame") {
            out.exitAfterFirstFrame = true;
        } else if (a == "--prefs") {
            if (!value(v)) return ParseOutcome::Error;
            out.prefs = v;
        } else if (a == "--script") {
            if (!value(v)) return ParseOutcome::Error;
            out.script = v;
        } else if (a == "--lang") {
            if (!value(v)) return ParseOutcome::Error;
            out.language = v;
        } else if (a == "--player") {
            if (!value(v)) return ParseOutcome::Error;
            out.player = v;
        } else if (a == "--date") {
            if (!value(v)) return ParseOutcome::Error;
            if (!parseDate(v, out.date)) {
                message = "--date needs a date as YYYY-MM-DD";
                return ParseOutcome::Error;
            }
        } else if (a == "--size") {
            if (!value(v)) return ParseOutcome::Error;
            int w = 0, h = 0;
            char tail = 0;
            if (std::sscanf(v.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 100 || h < 100 || w > 16384 ||
                h > 16384) {
                message = "--size needs WIDTHxHEIGHT, each 100 to 16384";
                return ParseOutcome::Error;
            }
            out.windowWidth = w;
            out.windowHeight = h;
            out.windowSizeGiven = true;
        } else {
            message = "unknown argument " + a;
            return ParseOutcome::Error;
        }
    }
    return ParseOutcome::Run;
}

int runApp(const AppOptions& options, const AppProgram& program) {
    if (program.isOutput != nullptr) {
        const bool toStderr = std::getenv("NINESQUARE_LOG") != nullptr;
        Log::setSink([isOutput = program.isOutput, toStderr](const std::string& line) {
            if (isOutput(line)) std::cout << line << std::endl;
            else if (toStderr) std::cerr << line << '\n';
        });
    }
    std::optional<LoadedScript> script;
    if (options.script) {
        int code = 0;
        script = loadScript(*options.script, program, isLandscapeOutput(options.windowWidth, options.windowHeight), code);
        if (!script) return code;
    }
    if (options.headless) return runHeadless(options, program, std::move(script));
    Window window(options, program, std::move(script));
    return window.run();
}

int appMain(int argc, char** argv, const AppProgram& program) {
    std::vector<std::string> args(argv + 1, argv + argc);
    AppOptions options;
    std::string message;
    switch (parseAppOptions(args, options, message, program)) {
        case ParseOutcome::Help:
            std::cout << appUsage(program);
            return 0;
        case ParseOutcome::Error:
            std::cerr << program.name << ": " << message << "\n" << appUsage(program);
            return 2;
        case ParseOutcome::Run:
            break;
    }
    return runApp(options, program);
}

}  // namespace ninesquare
