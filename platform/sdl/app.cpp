// The desktop game's program: the window's event loop that sleeps while nothing changes, and
// the headless twin that runs a script with a fixed clock (see app.h).
#include "platform/sdl/app.h"

#include "platform/engine/scene.h"
#include "platform/headless/fake_clipboard.h"
#include "platform/headless/fixed_clock.h"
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
#include "platform/sqlite/local_games.h"
#include "platform/sqlite/sqlite_store.h"
#include "platform/sqlite/store_location.h"
#include "scene/demo_scene.h"
#include "scene/scene_builder.h"
#include "storage/player_prefs_manager.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace ninesquare {
namespace {

constexpr float kStep = FixedStepClock::kStep;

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

std::optional<LoadedScript> loadScript(const std::string& path, const AppProgram& program, int& exitCode) {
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
    LoadedScript s{parseScript(text), path == "-" ? "<stdin>" : path};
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

// Screenshots of the canvas at its full 1080 x 1920, made the same way in both front ends.
class Screenshots {
public:
    explicit Screenshots(TextService& text) : text_(text) {}
    void setLanguage(const std::string& code) {
        language_ = code;
        if (canvas_) canvas_->renderer().setLanguage(code);
    }
    OffscreenCanvas& canvas() {
        if (!canvas_) {
            canvas_ = std::make_unique<OffscreenCanvas>(text_);
            canvas_->renderer().setLanguage(language_);
        }
        return *canvas_;
    }
    bool save(const Scene& scene, const std::string& path, std::string* error) {
        return canvas().savePng(scene, path, error);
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
    PreferenceStore* store = opened.get();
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
    Scene scene(sceneServices);

    AppServices services;
    services.store = store;
    services.games = games.service();
    services.setTextLanguage = [&](const std::string& code) {
        language = code;
        if (shots) shots->setLanguage(code);
    };
    buildProgramScene(options, program, scene, services);
    scene.awakePending();
    store->commit();
    scene.frame(kStep);
    store->commit();
    if (options.exitAfterFirstFrame) {
        screenshots().canvas().draw(scene);
        std::cout << "first frame" << std::endl;
        return 0;
    }
    if (!script) return 0;

    ScriptHost host;
    host.scene = &scene;
    host.keys = &services.keys;
    host.frame = [&] {
        scene.frame(kStep);
        store->commit();
    };
    host.afterInput = [&] { store->commit(); };
    host.screenshot = [&](const std::string& path, std::string* error) {
        return screenshots().save(scene, path, error);
    };
    host.quitRequested = [&] { return device.quitRequested(); };
    host.out = &std::cout;
    host.err = &std::cerr;
    ScriptRunner runner(std::move(host), std::move(script->parsed), script->label);
    const int code = runner.runToEnd();
    store->commit();
    return code;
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
    if (k.sym >= SDLK_1 && k.sym <= SDLK_9) return AppKey{K::Digit, static_cast<int>(k.sym - SDLK_0)};
    if (k.sym >= SDLK_KP_1 && k.sym <= SDLK_KP_9) return AppKey{K::Digit, static_cast<int>(k.sym - SDLK_KP_1) + 1};
    return std::nullopt;
}

class Window {
public:
    Window(const AppOptions& options, const AppProgram& program, std::optional<LoadedScript> script)
        : options_(options), program_(program), script_(std::move(script)) {}
    ~Window() {
        scene_.reset();  // the game first: its last writes still reach the store
        audio_.reset();
        shots_.reset();
        renderer_.reset();
        text_.reset();
        games_.reset();
        opened_.reset();
        if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    int run();

private:
    bool open();
    void handle(const SDL_Event& e);
    void pointer(int kind, float wx, float wy);  // 0 down, 1 move, 2 up; window coordinates
    void sendKey(const AppKey& key);
    void present();
    void syncTextInput();

    const AppOptions& options_;
    const AppProgram& program_;
    std::optional<LoadedScript> script_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<OpenStore> opened_;
    PreferenceStore* store_ = nullptr;
    std::unique_ptr<LocalGames> games_;  // outlives the scene (reset after it)
    std::unique_ptr<TextService> text_;
    std::unique_ptr<SceneRenderer> renderer_;
    std::unique_ptr<Screenshots> shots_;
    std::unique_ptr<SdlAudioOut> audio_;
    SdlDevice device_;
    SdlClipboard clipboard_;
    ClipboardShareSheet share_{clipboard_};
    std::unique_ptr<Scene> scene_;
    AppServices services_;
    bool quit_ = false;
    bool redraw_ = true;
    bool frameWanted_ = false;  // one frame after input, so the game sees the back key
    SDL_FingerID finger_ = -1;
    bool fingerDown_ = false;
};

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
    // A laptop screen is often less than 960 points high: the default window then starts
    // smaller, so its title bar and its digit pad stay on the screen.
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{0, 0, 0, 0};
    const WindowSize size = startingWindowSize(options_, usable.w, usable.h);
    window_ = SDL_CreateWindow(program_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!window_ || !sdlRenderer_) {
        std::cerr << program_.name << ": cannot open a window (" << SDL_GetError()
                  << "); run it with --headless --script FILE to play without one\n";
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    if (SurfacePtr icon = rasteriseIcon("star", 64, 64)) SDL_SetWindowIcon(window_, icon.get());
    SDL_StopTextInput();
    return true;
}

void Window::present() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    renderer_->draw(*scene_, w, h);
    SDL_RenderPresent(sdlRenderer_);
    redraw_ = false;
}

void Window::pointer(int kind, float wx, float wy) {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(sdlRenderer_, &ow, &oh);
    const Vec2 p = renderer_->toCanvas(wx * ow / std::max(1, ww), wy * oh / std::max(1, wh));
    if (kind == 0) scene_->pointerDown(p.x, p.y);
    else if (kind == 1) scene_->pointerMove(p.x, p.y);
    else scene_->pointerUp(p.x, p.y);
    store_->commit();
}

void Window::sendKey(const AppKey& key) {
    applyKey(*scene_, services_.keys, key);
    if (key.kind == AppKey::Kind::Back) frameWanted_ = true;
    store_->commit();
}

void Window::syncTextInput() {
    const bool want = scene_->focusedInput() != nullptr;
    if (want && !SDL_IsTextInputActive()) SDL_StartTextInput();
    else if (!want && SDL_IsTextInputActive()) SDL_StopTextInput();
}

void Window::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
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
            int mx = 0, my = 0, ww = 1, wh = 1, ow = 1, oh = 1;
            SDL_GetMouseState(&mx, &my);
            SDL_GetWindowSize(window_, &ww, &wh);
            SDL_GetRendererOutputSize(sdlRenderer_, &ow, &oh);
            const Vec2 p = renderer_->toCanvas(static_cast<float>(mx) * ow / ww, static_cast<float>(my) * oh / wh);
            scene_->wheel(p.x, p.y, e.wheel.preciseY);
            store_->commit();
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
            if (scene_->focusedInput()) {
                if (e.key.keysym.sym == SDLK_BACKSPACE) scene_->textBackspace();
                else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER ||
                         e.key.keysym.sym == SDLK_ESCAPE)
                    scene_->endTextEdit();
                store_->commit();
                break;
            }
            const auto key = keyFor(e.key.keysym);
            if (!key) break;
            const bool arrow = key->kind == AppKey::Kind::Up || key->kind == AppKey::Kind::Down ||
                               key->kind == AppKey::Kind::Left || key->kind == AppKey::Kind::Right;
            if (e.key.repeat && !arrow && key->kind != AppKey::Kind::Delete) break;
            sendKey(*key);
            break;
        }
        case SDL_TEXTINPUT:
            if (scene_->focusedInput()) {
                scene_->typeText(e.text.text);
                store_->commit();
            }
            break;
        default: break;
    }
}

int Window::run() {
    if (!open()) return 1;
    opened_ = std::make_unique<OpenStore>(options_, program_);
    store_ = opened_->get();
    games_ = std::make_unique<LocalGames>(gamesSetupFor(options_, program_, false), [this](const std::string& line) {
        std::cerr << program_.name << ": " << line << "\n";
    });
    text_ = std::make_unique<TextService>();
    renderer_ = std::make_unique<SceneRenderer>(sdlRenderer_, *text_);
    shots_ = std::make_unique<Screenshots>(*text_);
    audio_ = std::make_unique<SdlAudioOut>();
    Services sceneServices{&device_, audio_.get(), &share_};
    sceneServices.measureText = [this](std::string_view s, float size, bool bold, float wrap) {
        return text_->measurer(renderer_->fontLanguage(), 1.0f, 1.0f)(s, size, bold, wrap);
    };
    scene_ = std::make_unique<Scene>(sceneServices);
    services_.store = store_;
    services_.games = games_->service();
    services_.setTextLanguage = [this](const std::string& code) {
        renderer_->setLanguage(code);
        shots_->setLanguage(code);
    };
    buildProgramScene(options_, program_, *scene_, services_);
    scene_->awakePending();
    store_->commit();
    scene_->frame(kStep);
    store_->commit();
    present();
    Log::write("Window: first frame presented");
    std::uint64_t drawn = scene_->changeCounter();
    if (options_.exitAfterFirstFrame) {
        std::cout << "first frame" << std::endl;
        return 0;
    }

    std::unique_ptr<ScriptRunner> runner;
    int exitCode = 0;
    std::int64_t scriptFrames = 0;
    if (script_) {
        ScriptHost host;
        host.scene = scene_.get();
        host.keys = &services_.keys;
        host.afterInput = [this] { store_->commit(); };
        host.screenshot = [this](const std::string& path, std::string* error) {
            return shots_->save(*scene_, path, error);
        };
        host.quitRequested = [this] { return device_.quitRequested(); };
        host.out = &std::cout;
        host.err = &std::cerr;
        runner = std::make_unique<ScriptRunner>(std::move(host), std::move(script_->parsed), script_->label);
    }

    const Uint64 frameMs = 1000 / 60;
    Uint64 lastFrame = SDL_GetTicks64();
    while (!quit_ && !device_.quitRequested()) {
        // The script runs its commands between frames; its waits are frames of exactly 1/60 s.
        if (runner && !runner->finished() && scriptFrames == 0) {
            scriptFrames = runner->step();
            if (runner->finished()) {
                // A failed script or `quit` ends the game; a script that just ran out of lines
                // leaves the window to the player.
                exitCode = runner->exitCode();
                const bool end = exitCode != 0 || runner->quitRequested();
                runner.reset();
                if (end) break;
            }
        }
        const bool wantFrame = scene_->needsFrames() || scriptFrames > 0 || frameWanted_;
        if (scene_->changeCounter() != drawn || redraw_) {
            present();
            drawn = scene_->changeCounter();
        }
        Uint64 now = SDL_GetTicks64();
        int timeout = 1000;
        if (wantFrame) timeout = static_cast<int>(now - lastFrame >= frameMs ? 0 : frameMs - (now - lastFrame));
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, timeout)) {
            handle(e);
            while (SDL_PollEvent(&e)) handle(e);
            syncTextInput();
        }
        audio_->idle();
        now = SDL_GetTicks64();
        if (wantFrame || frameWanted_ || scene_->needsFrames()) {
            if (now - lastFrame >= frameMs) {
                const float dt = scriptFrames > 0 ? kStep : std::min(0.1f, (now - lastFrame) / 1000.0f);
                scene_->frame(dt);
                store_->commit();
                frameWanted_ = false;
                lastFrame = now;
                if (scriptFrames > 0 && runner) {
                    runner->frameDone();
                    --scriptFrames;
                }
                syncTextInput();
            }
        } else {
            lastFrame = now - frameMs;  // after a sleep the next frame steps 1/60 s, not the sleep
        }
    }
    store_->commit();
    return exitCode;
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

const AppProgram& gameProgram() {
    static const AppProgram game;
    return game;
}

std::string appUsage(const AppProgram& program) {
    const bool game = program.build == nullptr;
    std::string u = "usage: " + program.name + (game ? " [--prefs FILE]" : "") + " [--script FILE] [--size WxH]" +
                    (game ? " [--demo] [--bank-checker]" : "") + "\n";
    u += "       " + program.name + " --headless" + (game ? " [--prefs FILE]" : "") +
         " [--script FILE] [--lang CODE] [--date YYYY-MM-DD]" + (game ? " [--player NAME] [--demo] [--bank-checker]" : "") +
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
         "  --size WxH    the window's starting size in screen points (default 540x960)\n";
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
        script = loadScript(*options.script, program, code);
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
