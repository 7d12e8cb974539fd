// Start-up, idle cost and peak memory of the game binary. Prints its figures:
//   start to first frame, headless and in a window under Xvfb (median of 10 runs each);
//   CPU share of one core while the window shows a static scene; peak resident memory.
// Usage: bench_app [--idle-seconds N] [--runs N]. Without DISPLAY it starts its own Xvfb.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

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
    static std::string binary = NINESQUARE_BINARY;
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
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--idle-seconds") == 0) idleSeconds = std::max(1.0, std::atof(argv[i + 1]));
    }
    char dirTemplate[] = "/tmp/ninesquare-bench-XXXXXX";
    const std::string dir = mkdtemp(dirTemplate) ? dirTemplate : "/tmp";
    const std::string prefs = dir + "/prefs.db";
    const std::vector<std::string> quiet = {"SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software",
                                            "SDL_FRAMEBUFFER_ACCELERATION=0"};

    std::vector<double> headless, window;
    double headlessPeak = 0;
    for (int i = 0; i < runs; ++i) {
        const StartRun r = startToFirstFrame({"--headless", "--prefs", prefs, "--exit-after-first-frame"}, quiet);
        headless.push_back(r.ms);
        headlessPeak = std::max(headlessPeak, r.peakMb);
    }
    std::printf("headless start to first frame: median %.1f ms over %d runs (goal 100 ms), peak RSS %.1f MB\n",
                median(headless), runs, headlessPeak);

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
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    std::system(("rm -rf '" + dir + "'").c_str());
    return 0;
}
