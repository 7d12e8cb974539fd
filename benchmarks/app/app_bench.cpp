// Start-up, idle cost and peak memory of the game binary. Prints its figures beside the goals:
//   start to first frame, headless and in a window under Xvfb (median of 10 runs each);
//   CPU share of one core while the window shows a static scene; peak resident memory;
//   an open game: during the magnifier's cool-down (at 540x960 and 1080x1920) and after it
//   (CPU share and wake-ups a second), cell presses with their pulses (CPU time, pixels drawn),
//   under the default renderer, the software one and the accelerated one.
// CPU time is read from the scheduler's nanosecond counters of every thread
// (/proc/PID/task/*/schedstat), wake-ups from their voluntary context switches (each time a
// thread went to sleep and was woken; preemption while running is not a wake-up).
// Usage: bench_app [--idle-seconds N] [--runs N] [--presses N] [--only-presses 1] [--binary PATH].
// Without DISPLAY it starts its own Xvfb. --only-presses 1 runs the cell presses under the
// default renderer and nothing else (for profiling a press).
#include "platform/memory_store.h"
#include "platform/sqlite/sqlite_store.h"
#include "scene/scene_builder.h"
#include "storage/player_prefs_manager.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <dirent.h>
#include <mutex>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xlibint.h>
#include <X11/extensions/xtestconst.h>
#include <X11/extensions/xtestproto.h>
#undef min  // Xlibint.h's own, in the way of std::min and std::max
#undef max

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kPressSpan = 1.5;  // seconds from a press to the end of its figures

int& presses() {
    static int n = 11;  // the first, then five of each cell
    return n;
}

std::string& binaryPath() {
    static std::string path = NINESQUARE_BINARY;
    return path;
}

struct Child {
    pid_t pid = -1;
    int out = -1;  // the read end of the child's stdout (or stderr, see spawn)
};

// Starts the binary with `args`, extra environment `env`; the chosen stream comes back in a pipe.
Child spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, bool readStderr) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], readStderr ? 2 : 1);
    posix_spawn_file_actions_addopen(&actions, readStderr ? 1 : 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<std::string> envAll;
    for (char** e = environ; *e; ++e) envAll.emplace_back(*e);
    for (const auto& e : env) envAll.push_back(e);
    std::vector<char*> argv, envp;
    std::string& binary = binaryPath();
    argv.push_back(binary.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : envAll) envp.push_back(e.data());
    envp.push_back(nullptr);
    Child c;
    if (posix_spawn(&c.pid, binary.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) c.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    c.out = fds[0];
    return c;
}

// Reads until a line containing `needle` arrives; false at end of stream.
bool waitForLine(int fd, const char* needle) {
    std::string buf;
    char chunk[4096];
    for (;;) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n <= 0) return false;
        buf.append(chunk, static_cast<std::size_t>(n));
        if (buf.find(needle) != std::string::npos) return true;
    }
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

long peakKb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

double cpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto close = all.rfind(')');
    if (close == std::string::npos) return 0.0;
    std::vector<std::string> fields;
    std::size_t i = close + 2;
    while (i < all.size()) {
        const auto j = all.find(' ', i);
        fields.push_back(all.substr(i, j - i));
        if (j == std::string::npos) break;
        i = j + 1;
    }
    // utime and stime are fields 14 and 15 of the line, 12 and 13 after the name.
    if (fields.size() < 13) return 0.0;
    return (std::atof(fields[11].c_str()) + std::atof(fields[12].c_str())) / sysconf(_SC_CLK_TCK);
}

// Every thread of the process: CPU nanoseconds and context switches (wake-ups) so far.
struct Usage {
    double cpuNs = 0;
    long long switches = 0;
};
Usage usageOf(pid_t pid) {
    Usage u;
    const std::string base = "/proc/" + std::to_string(pid) + "/task";
    DIR* d = opendir(base.c_str());
    if (!d) return u;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        std::ifstream sched(base + "/" + e->d_name + "/schedstat");
        double ns = 0;
        if (sched >> ns) u.cpuNs += ns;
        std::ifstream status(base + "/" + e->d_name + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                u.switches += std::atoll(line.c_str() + line.find(':') + 1);
    }
    closedir(d);
    return u;
}

// Reads the child's log lines in the background and adds up the pixels its frames drew (the
// window says so once per burst of frames, when its loop goes to sleep, so the log costs the
// measured process one write per press, not one per frame).
class LogReader {
public:
    explicit LogReader(int fd) : fd_(fd), thread_([this] { run(); }) {}
    ~LogReader() { thread_.join(); }
    bool waitFor(const char* needle, double seconds) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < end) {
            {
                std::lock_guard<std::mutex> lock(m_);
                if (all_.find(needle) != std::string::npos) return true;
                if (done_) return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    long long pixels() const { return pixels_; }
    std::string text() {
        std::lock_guard<std::mutex> lock(m_);
        return all_;
    }

private:
    void run() {
        char chunk[4096];
        std::string line;
        for (;;) {
            const ssize_t n = read(fd_, chunk, sizeof chunk);
            if (n <= 0) break;
            std::lock_guard<std::mutex> lock(m_);
            for (ssize_t i = 0; i < n; ++i) {
                if (chunk[i] != '\n') {
                    line += chunk[i];
                    continue;
                }
                const auto at = line.find("Window: drew ");
                if (at != std::string::npos) pixels_ += std::atoll(line.c_str() + at + 13);
                else all_ += line + "\n";
                line.clear();
            }
        }
        std::lock_guard<std::mutex> lock(m_);
        done_ = true;
    }
    int fd_;
    std::mutex m_;
    std::string all_;
    std::atomic<long long> pixels_{0};
    bool done_ = false;
    std::thread thread_;
};

// Moves the pointer to (x, y) on the root window and clicks the left button there, through the
// X server's XTEST extension: the server makes the events as if from the real pointer, so they
// reach the window the way a player's click does. The three requests are written straight into
// Xlib's request buffer, which needs nothing beyond Xlib itself.
bool clickAt(const std::string& display, int x, int y) {
    ::Display* d = XOpenDisplay(display.c_str());
    if (!d) return false;
    int opcode = 0, firstEvent = 0, firstError = 0;
    const bool ok = XQueryExtension(d, XTestExtensionName, &opcode, &firstEvent, &firstError) != 0;
    if (ok) {
        const auto fake = [&](int type, int detail, int rootX, int rootY) {
            LockDisplay(d);
            auto* req = static_cast<xXTestFakeInputReq*>(_XGetRequest(d, static_cast<CARD8>(opcode), sz_xXTestFakeInputReq));
            std::memset(req, 0, sz_xXTestFakeInputReq);
            req->reqType = static_cast<CARD8>(opcode);
            req->xtReqType = X_XTestFakeInput;
            req->length = sz_xXTestFakeInputReq >> 2;
            req->type = static_cast<BYTE>(type);
            req->detail = static_cast<BYTE>(detail);
            req->root = None;  // the default screen's root
            req->rootX = static_cast<INT16>(rootX);
            req->rootY = static_cast<INT16>(rootY);
            UnlockDisplay(d);
        };
        fake(MotionNotify, 0, x, y);  // detail 0: an absolute position
        fake(ButtonPress, Button1, 0, 0);
        fake(ButtonRelease, Button1, 0, 0);
        XSync(d, False);
    }
    XCloseDisplay(d);
    return ok;
}

// The centre of a board cell in canvas units, from the game's own scene.
ninesquare::Vec2 cellCentre(const char* name) {
    ninesquare::MemoryStore store;
    ninesquare::PlayerPrefsManager::setStore(&store);
    ninesquare::Vec2 c{540, 960};
    {
        ninesquare::Scene scene;
        ninesquare::AppServices services;
        services.store = &store;
        ninesquare::buildScene(scene, services);
        scene.awakePending();
        scene.frame(1.0f / 60.0f);
        if (const ninesquare::GameObject* o = scene.find(name)) c = o->worldRect().centre();
    }
    ninesquare::PlayerPrefsManager::setStore(nullptr);
    return c;
}

// The fifth cell press of a day grants the daily reward and opens its panel over the board, and
// the presses after it would only reach the panel: the player has taken today's reward already.
void claimTodaysReward(const std::string& prefs) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char mmddyy[40];
    std::snprintf(mmddyy, sizeof mmddyy, "%02d%02d%02d", local.tm_mon + 1, local.tm_mday, local.tm_year % 100);
    ninesquare::StoreOpenResult opened = ninesquare::SqliteStore::open(prefs);
    ninesquare::PlayerPrefsManager::setStore(opened.store.get());
    ninesquare::PlayerPrefsManager::SetGunlukOdul(1, mmddyy);
    opened.store->commit();
    ninesquare::PlayerPrefsManager::setStore(nullptr);
}

// An open game in the window: a new player chooses puzzle 1 and closes the first-run
// settings, then the window is left alone; the magnifier cool-down runs its first 20 s.
void openGame(const std::string& dir, const std::string& name, const std::vector<std::string>& env, int w, int h,
              double idleSeconds, bool press) {
    const std::string script = dir + "/open-game.txt";
    {
        std::ofstream out(script);
        out << "press puzzle:1\npress ayarlarPanel.Close\n";
    }
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    const std::string prefs = dir + "/" + name + "-" + size + ".db";
    if (press) claimTodaysReward(prefs);
    const auto t0 = Clock::now();
    Child c = spawn({"--prefs", prefs, "--size", size, "--script", script}, env, true);
    if (c.pid < 0) return;
    LogReader log(c.out);
    const auto since = [&] { return std::chrono::duration<double>(Clock::now() - t0).count(); };
    const auto sleepUntil = [&](double t) {
        const double left = t - since();
        if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
    };
    const auto measure = [&](double seconds, double& cpuPct, double& wakesPerSecond) {
        const Usage u0 = usageOf(c.pid);
        const auto a = Clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        const Usage u1 = usageOf(c.pid);
        const double wall = std::chrono::duration<double>(Clock::now() - a).count();
        cpuPct = 100.0 * (u1.cpuNs - u0.cpuNs) / 1e9 / wall;
        wakesPerSecond = (u1.switches - u0.switches) / wall;
    };
    if (!log.waitFor("first frame presented", 20)) {
        std::printf("open game (%s, %s): the window did not show its first frame\n", name.c_str(), size.c_str());
    } else {
        const std::string all = log.text();
        const auto at = all.find("Window: drawing through the ");
        const std::string how = at == std::string::npos ? "renderer not logged"
                                                        : all.substr(at + 28, all.find('\n', at) - at - 28);
        double cpu = 0, wakes = 0;
        sleepUntil(3.0);  // the script has run; the cool-down runs until about 20 s
        const long long px0 = log.pixels();
        measure(12.0, cpu, wakes);
        std::printf("open game, cool-down (%s, %s; %s): %.3f %% of one core (goal 1 %% at 1080x1920), "
                    "%.1f wake-ups/s, %.0f pixels drawn/s\n",
                    name.c_str(), size.c_str(), how.c_str(), cpu, wakes, (log.pixels() - px0) / 12.0);
        if (idleSeconds > 0) {
            sleepUntil(23.0);
            measure(idleSeconds, cpu, wakes);
            std::printf("open game, idle after the cool-down (%s, %s) over %.0f s: %.3f %% of one core (goal 0.1 %%), "
                        "%.2f wake-ups/s (goal 2)\n",
                        name.c_str(), size.c_str(), idleSeconds, cpu, wakes);
        }
        if (press) {
            sleepUntil(23.5);  // after the cool-down: the presses and their pulses alone
            // The same span without a press first: the clock's ticks that fall in it are in
            // every press's figure too.
            double tickCpu = 0, tickWakes = 0;
            measure(3 * kPressSpan, tickCpu, tickWakes);  // a rate: three spans give a steadier one
            const double tickMs = tickCpu / 100.0 * kPressSpan * 1000.0;
            // Presses through the X server, as a player's clicks arrive: the middle cell first
            // (its pulse sizes are drawn for the first time), then the cell beside it and back.
            // The middle cell holds a given digit, which scales with the pulse and so changes
            // more of its frames; the one beside it is empty. Each has its own figure: a median
            // of both together would be the dearer of the cheap kind.
            const float k = std::min(w / 1080.0f, h / 1920.0f);
            const char* const cells[2] = {"cell:5,5", "cell:4,5"};
            std::vector<double> later[2];
            for (int i = 0; i < presses(); ++i) {
                const ninesquare::Vec2 p = cellCentre(cells[i % 2]);
                const int x = (1080 - w) / 2 + static_cast<int>(std::lround((w - 1080 * k) / 2 + p.x * k));
                const int y = (1920 - h) / 2 + static_cast<int>(std::lround((h - 1920 * k) / 2 + p.y * k));
                const Usage u0 = usageOf(c.pid);
                const long long px0 = log.pixels();
                const char* shown = std::getenv("DISPLAY");
                const bool clicked = clickAt(shown ? shown : "", x, y);
                std::this_thread::sleep_for(std::chrono::duration<double>(kPressSpan));
                const Usage u1 = usageOf(c.pid);
                if (!clicked) {
                    std::printf("cell press: the X server has no XTEST extension\n");
                    break;
                }
                const double ms = (u1.cpuNs - u0.cpuNs) / 1e6;
                if (i > 0) later[i % 2].push_back(ms);
                std::printf("%s cell press %d with its pulse (%s, %s): %.2f ms CPU (goal 3 ms), %lld wake-ups, "
                            "%lld pixels drawn (%.1f whole windows)\n",
                            i == 0 ? "first" : "later", i + 1, name.c_str(), size.c_str(), ms,
                            u1.switches - u0.switches, log.pixels() - px0,
                            static_cast<double>(log.pixels() - px0) / (static_cast<double>(w) * h));
            }
            // What the press itself costs: its span less the clock's ticks that fall in any span.
            for (int kind = 0; kind < 2; ++kind)
                if (!later[kind].empty())
                    std::printf("later presses of %s (%s, %s; %s): median %.2f ms CPU over %zu; the same %.1f s "
                                "without a press (the clock's ticks): %.2f ms; the press alone: %.2f ms (goal 3 ms)\n",
                                cells[kind], name.c_str(), size.c_str(), kind == 0 ? "a given digit" : "empty",
                                median(later[kind]), later[kind].size(), kPressSpan, tickMs,
                                median(later[kind]) - tickMs);
        }
        std::printf("window peak RSS (open game, %s, %s): %.1f MB (goal 80 MB)\n", name.c_str(), size.c_str(),
                    peakKb(c.pid) / 1024.0);
    }
    kill(c.pid, SIGTERM);
    waitpid(c.pid, nullptr, 0);
    close(c.out);
}

// Start to first frame, in ms, and the peak memory of that run in MB.
struct StartRun {
    double ms = -1;
    double peakMb = 0;
};

StartRun startToFirstFrame(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    const auto t0 = Clock::now();
    Child c = spawn(args, env, false);
    StartRun r;
    if (c.pid < 0) return r;
    const bool ok = waitForLine(c.out, "first frame");
    const auto t1 = Clock::now();
    close(c.out);
    int status = 0;
    rusage usage{};
    wait4(c.pid, &status, 0, &usage);
    if (ok) r.ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
    r.peakMb = usage.ru_maxrss / 1024.0;
    return r;
}

pid_t startXvfb(std::string& display) {
    for (int n = 90; n < 140; ++n) {
        struct stat st {};
        if (stat(("/tmp/.X11-unix/X" + std::to_string(n)).c_str(), &st) == 0) continue;
        if (stat(("/tmp/.X" + std::to_string(n) + "-lock").c_str(), &st) == 0) continue;
        display = ":" + std::to_string(n);
        pid_t pid = fork();
        if (pid == 0) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1080x1920x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int k = 0; k < 100; ++k) {
            if (stat(("/tmp/.X11-unix/X" + std::to_string(n)).c_str(), &st) == 0) return pid;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return -1;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 10;
    double idleSeconds = 10.0;
    bool onlyPresses = false;  // just the cell presses under the default renderer
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--idle-seconds") == 0) idleSeconds = std::max(1.0, std::atof(argv[i + 1]));
        if (std::strcmp(argv[i], "--binary") == 0) binaryPath() = argv[i + 1];
        if (std::strcmp(argv[i], "--presses") == 0) presses() = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--only-presses") == 0) onlyPresses = std::atoi(argv[i + 1]) != 0;
    }
    char dirTemplate[] = "/tmp/ninesquare-bench-XXXXXX";
    const std::string dir = mkdtemp(dirTemplate) ? dirTemplate : "/tmp";
    const std::string prefs = dir + "/prefs.db";
    const std::vector<std::string> quiet = {"SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software",
                                            "SDL_FRAMEBUFFER_ACCELERATION=0"};

    if (!onlyPresses) {
        std::vector<double> headless;
        double headlessPeak = 0;
        for (int i = 0; i < runs; ++i) {
            const StartRun r = startToFirstFrame({"--headless", "--prefs", prefs, "--exit-after-first-frame"}, quiet);
            headless.push_back(r.ms);
            headlessPeak = std::max(headlessPeak, r.peakMb);
        }
        std::printf("headless start to first frame: median %.1f ms over %d runs (goal 100 ms), peak RSS %.1f MB\n",
                    median(headless), runs, headlessPeak);
    }
    std::string display;
    pid_t xvfb = -1;
    const char* given = std::getenv("DISPLAY");
    if (given && *given) {
        display = given;
    } else if ((xvfb = startXvfb(display)) < 0) {
        std::printf("window: no DISPLAY and Xvfb could not start; skipped\n");
        return 0;
    }
    std::vector<std::string> env = quiet;
    env.push_back("DISPLAY=" + display);
    if (!onlyPresses) {
        std::vector<double> window;
        double windowPeak = 0;
        for (int i = 0; i < runs; ++i) {
            const StartRun r = startToFirstFrame({"--prefs", prefs, "--exit-after-first-frame"}, env);
            window.push_back(r.ms);
            windowPeak = std::max(windowPeak, r.peakMb);
        }
        std::printf("window start to first frame (Xvfb %s, software renderer, SDL_FRAMEBUFFER_ACCELERATION=0): "
                    "median %.1f ms over %d runs (goal 250 ms), peak RSS %.1f MB\n",
                    display.c_str(), median(window), runs, windowPeak);

        // Idle: the window open on a static scene: the game as a new player first meets it (the
        // puzzle selection over the board), and the demo scene, whose sample lines load the CJK
        // fonts. Start-up settles first (an audio device opened at start closes after 3 s).
        std::vector<std::string> idleEnv = env;
        idleEnv.push_back("NINESQUARE_LOG=1");
        for (const bool demo : {false, true}) {
            const std::string idlePrefs = dir + (demo ? "/idle-demo.db" : "/idle-game.db");
            std::vector<std::string> args{"--prefs", idlePrefs};
            if (demo) args.push_back("--demo");
            Child c = spawn(args, idleEnv, true);
            const char* what = demo ? "demo scene, CJK fonts loaded" : "game, puzzle selection";
            if (c.pid > 0 && waitForLine(c.out, "first frame presented")) {
                std::this_thread::sleep_for(std::chrono::milliseconds(3500));  // let start-up settle
                const double cpu0 = cpuSeconds(c.pid);
                const auto t0 = Clock::now();
                std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
                const double cpu1 = cpuSeconds(c.pid);
                const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
                std::printf("idle window (%s) over %.0f s: %.3f %% of one core (goal 0.2 %%; CPU time is counted in "
                            "ticks of %.0f ms)\n",
                            what, wall, 100.0 * (cpu1 - cpu0) / wall, 1000.0 / sysconf(_SC_CLK_TCK));
                std::printf("window peak RSS (%s): %.1f MB (goal 80 MB)\n", what, peakKb(c.pid) / 1024.0);
                kill(c.pid, SIGTERM);
            } else {
                std::printf("idle window: the window did not show its first frame\n");
            }
            if (c.pid > 0) waitpid(c.pid, nullptr, 0);
            if (c.out >= 0) close(c.out);
        }
    }
    // An open game, under the default renderer (what the window picks on this machine), the
    // software one and the accelerated one (on a machine without a GPU: OpenGL in software).
    std::vector<std::string> defaults{"SDL_AUDIODRIVER=dummy", "NINESQUARE_LOG=1", "DISPLAY=" + display};
    std::vector<std::string> software = defaults, accelerated = defaults;
    software.push_back("NINESQUARE_RENDERER=software");
    software.push_back("SDL_RENDER_DRIVER=software");
    accelerated.push_back("NINESQUARE_RENDERER=accelerated");
    setenv("DISPLAY", display.c_str(), 1);
    openGame(dir, "default renderer", defaults, 540, 960, onlyPresses ? 0 : idleSeconds, true);
    if (!onlyPresses) {
        openGame(dir, "default renderer", defaults, 1080, 1920, 0, false);
        openGame(dir, "software renderer", software, 540, 960, 0, true);
        openGame(dir, "accelerated renderer", accelerated, 540, 960, 0, true);
        openGame(dir, "accelerated renderer", accelerated, 1080, 1920, 0, false);
    }

    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    std::system(("rm -rf '" + dir + "'").c_str());
    return 0;
}
