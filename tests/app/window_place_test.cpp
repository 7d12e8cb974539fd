// The real window under an Xvfb of its own: it comes back where and as big as it was left, a
// placement that fits no screen (or is damaged) gives the default, and F11 goes to full screen
// and back to the same windowed size; a script run in it keeps to its waits and ends the
// window. The test moves the window from outside, as a player's window manager would, sends F11
// as the X server would, and runs the least window manager that grants full screen (Xvfb has
// none).
#include "platform/sqlite/sqlite_store.h"
#include "storage/player_prefs_manager.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <X11/Xatom.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace ninesquare {
namespace {

using P = PlayerPrefsManager;
using Clock = std::chrono::steady_clock;

constexpr int kScreenW = 1600, kScreenH = 1000;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Geometry&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Geometry& g) {
    return o << g.x << "," << g.y << " " << g.width << "x" << g.height;
}

// Polls `done` every 20 ms for up to `seconds`.
template <class F>
bool waitFor(F done, double seconds = 10.0) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return done();
}

// Maps and configures windows as asked, and grants and withdraws _NET_WM_STATE_FULLSCREEN by
// covering the screen and putting the window back: what any EWMH window manager does with the
// request SDL sends for desktop full screen. With a frame (left and top edges, announced in
// _NET_FRAME_EXTENTS) it places windows as a framing manager does: the position a window asks
// for is where its frame's corner goes, the window itself lies that far inside.
class TinyWindowManager {
public:
    explicit TinyWindowManager(const std::string& display, int frameLeft = 0, int frameTop = 0)
        : d_(XOpenDisplay(display.c_str())), left_(frameLeft), top_(frameTop) {
        start();
    }
    // A tiling manager: every window it maps is given this place and size first.
    TinyWindowManager(const std::string& display, const Geometry& tile)
        : d_(XOpenDisplay(display.c_str())), left_(0), top_(0), tile_(tile), tiling_(true) {
        start();
    }
    ~TinyWindowManager() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (d_) XCloseDisplay(d_);
    }

private:
    void start() {
        if (!d_) return;
        state_ = XInternAtom(d_, "_NET_WM_STATE", False);
        full_ = XInternAtom(d_, "_NET_WM_STATE_FULLSCREEN", False);
        extents_ = XInternAtom(d_, "_NET_FRAME_EXTENTS", False);
        XSelectInput(d_, DefaultRootWindow(d_), SubstructureRedirectMask | SubstructureNotifyMask);
        XSync(d_, False);
        thread_ = std::thread([this] { loop(); });
    }
    void loop() {
        while (!stop_) {
            if (XPending(d_) == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                continue;
            }
            XEvent e;
            XNextEvent(d_, &e);
            if (e.type == MapRequest) {
                const Window w = e.xmaprequest.window;
                if (tiling_)
                    XMoveResizeWindow(d_, w, tile_.x, tile_.y, static_cast<unsigned>(tile_.width),
                                      static_cast<unsigned>(tile_.height));
                if (left_ != 0 || top_ != 0) {
                    const long frame[4] = {left_, left_, top_, left_};  // left, right, top, bottom
                    XChangeProperty(d_, w, extents_, XA_CARDINAL, 32, PropModeReplace,
                                    reinterpret_cast<const unsigned char*>(frame), 4);
                    XWindowAttributes a{};
                    XGetWindowAttributes(d_, w, &a);
                    XMoveWindow(d_, w, a.x + left_, a.y + top_);
                }
                XMapWindow(d_, w);
            } else if (e.type == ConfigureRequest) {
                const XConfigureRequestEvent& r = e.xconfigurerequest;
                XWindowChanges c{};
                c.x = r.x + left_;
                c.y = r.y + top_;
                c.width = r.width;
                c.height = r.height;
                c.border_width = r.border_width;
                c.sibling = r.above;
                c.stack_mode = r.detail;
                XConfigureWindow(d_, r.window, static_cast<unsigned>(r.value_mask), &c);
            } else if (e.type == ClientMessage && e.xclient.message_type == state_ &&
                       (static_cast<Atom>(e.xclient.data.l[1]) == full_ || static_cast<Atom>(e.xclient.data.l[2]) == full_)) {
                const Window w = e.xclient.window;
                const long action = e.xclient.data.l[0];  // 0 remove, 1 add, 2 toggle
                const bool on = action == 1 || (action == 2 && !isFull_);
                if (on && !isFull_) {
                    XWindowAttributes a{};
                    XGetWindowAttributes(d_, w, &a);
                    before_ = {a.x, a.y, a.width, a.height};
                    XMoveResizeWindow(d_, w, 0, 0, static_cast<unsigned>(DisplayWidth(d_, 0)),
                                      static_cast<unsigned>(DisplayHeight(d_, 0)));
                    XChangeProperty(d_, w, state_, XA_ATOM, 32, PropModeReplace,
                                    reinterpret_cast<const unsigned char*>(&full_), 1);
                } else if (!on && isFull_) {
                    XMoveResizeWindow(d_, w, before_.x, before_.y, static_cast<unsigned>(before_.width),
                                      static_cast<unsigned>(before_.height));
                    XChangeProperty(d_, w, state_, XA_ATOM, 32, PropModeReplace, nullptr, 0);
                }
                isFull_ = on;
            }
            XFlush(d_);
        }
    }

    Display* d_;
    int left_, top_;
    Geometry tile_;
    bool tiling_ = false;
    Atom state_ = 0, full_ = 0, extents_ = 0;
    bool isFull_ = false;
    Geometry before_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "no Xvfb on this machine";
        char tmpl[] = "/tmp/ninesquare-window-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        // Xvfb picks a free display itself and writes its number on the pipe.
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const std::string fd = std::to_string(fds[1]);
        const std::string screen = std::to_string(kScreenW) + "x" + std::to_string(kScreenH) + "x24";
        xvfb_ = fork();
        if (xvfb_ == 0) {
            close(fds[0]);
            const int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, 2);
            execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
                  "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        display_ = ":" + number;
        x_ = XOpenDisplay(display_.c_str());
        ASSERT_NE(x_, nullptr);
    }

    void TearDown() override {
        stopGame();
        if (x_) XCloseDisplay(x_);
        if (xvfb_ > 0) {
            kill(xvfb_, SIGTERM);
            waitpid(xvfb_, nullptr, 0);
        }
        if (!dir_.empty()) std::system(("rm -rf '" + dir_ + "'").c_str());
    }

    std::string prefs() const { return dir_ + "/prefs.db"; }
    std::string log() const { return readFile(dir_ + "/err.txt"); }

    void seed(int x, int y, int w, int h, int fullscreen) {
        StoreOpenResult opened = SqliteStore::open(prefs());
        ScopedPrefsStore scoped(*opened.store);
        P::SetWindowX(x);
        P::SetWindowY(y);
        P::SetWindowWidth(w);
        P::SetWindowHeight(h);
        P::SetWindowFullscreen(fullscreen);
        ASSERT_TRUE(P::commit());
    }

    struct Stored {
        Geometry g;
        int fullscreen = 0;
    };
    Stored stored() const {
        StoreOpenResult opened = SqliteStore::open(prefs());
        ScopedPrefsStore scoped(*opened.store);
        return {{P::GetWindowX(), P::GetWindowY(), P::GetWindowWidth(), P::GetWindowHeight()}, P::GetWindowFullscreen()};
    }

    // Starts the game on the test's store and waits for its window to be on the screen.
    void startGame(const std::string& extra = "") {
        // Everything the child needs is made before the fork: the window manager's thread may
        // hold the allocator's lock at that moment, so the child only opens, dups and execs.
        const std::string cmd = "exec '" NINESQUARE_BINARY "' --prefs '" + prefs() + "' " + extra;
        const std::string errPath = dir_ + "/err.txt";
        std::vector<std::string> env{"DISPLAY=" + display_, "NINESQUARE_LOG=1"};
        for (char** e = environ; *e; ++e) {
            const std::string v = *e;
            if (v.rfind("DISPLAY=", 0) != 0 && v.rfind("WAYLAND_DISPLAY=", 0) != 0 &&
                v.rfind("SDL_VIDEODRIVER=", 0) != 0 && v.rfind("NINESQUARE_LOG=", 0) != 0)
                env.push_back(v);
        }
        std::vector<char*> envp;
        for (std::string& v : env) envp.push_back(v.data());
        envp.push_back(nullptr);
        const char* argv[] = {"sh", "-c", cmd.c_str(), nullptr};
        game_ = fork();
        if (game_ == 0) {
            const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int devnull = open("/dev/null", O_WRONLY);
            dup2(err, 2);
            dup2(devnull, 1);
            execve("/bin/sh", const_cast<char* const*>(argv), envp.data());
            _exit(127);
        }
        ASSERT_GT(game_, 0);
        ASSERT_TRUE(waitFor([&] { return log().find("Window: first frame presented") != std::string::npos; }))
            << log();
        ASSERT_TRUE(waitFor([&] { return (window_ = findWindow()) != 0; })) << "no window named Ninesquare";
    }

    // Ends the game as closing its window does (SDL turns SIGTERM into its quit event).
    int stopGame() {
        if (game_ <= 0) return -1;
        kill(game_, SIGTERM);
        int status = 0;
        if (!waitFor([&] { return waitpid(game_, &status, WNOHANG) == game_; })) {
            kill(game_, SIGKILL);  // a game that does not quit fails the test, it does not hang it
            waitpid(game_, &status, 0);
            game_ = 0;
            window_ = 0;
            return -1;
        }
        game_ = 0;
        window_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    Window findWindow() {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        Window found = 0;
        if (XQueryTree(x_, DefaultRootWindow(x_), &root, &parent, &children, &count) == 0) return 0;
        for (unsigned int i = 0; i < count && !found; ++i) {
            char* name = nullptr;
            XWindowAttributes a{};
            if (XFetchName(x_, children[i], &name) && name && std::string(name) == "Ninesquare" &&
                XGetWindowAttributes(x_, children[i], &a) && a.map_state == IsViewable)
                found = children[i];
            if (name) XFree(name);
        }
        if (children) XFree(children);
        return found;
    }

    Geometry geometry() {
        XSync(x_, False);
        XWindowAttributes a{};
        XGetWindowAttributes(x_, window_, &a);
        return {a.x, a.y, a.width, a.height};
    }

    // Waits until the window has `want` (it may take the game a few frames).
    ::testing::AssertionResult settlesAt(const Geometry& want) {
        Geometry got;
        if (waitFor([&] { return (got = geometry()) == want; }, 5.0)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the window is at " << got << ", not " << want << "\n" << log();
    }

    // How often the game wrote this placement ("X,Y WxH").
    int savedLines(const std::string& placement) const {
        const std::string all = log();
        const std::string line = "Window: placement saved " + placement + "\n";
        int n = 0;
        for (std::size_t at = all.find(line); at != std::string::npos; at = all.find(line, at + 1)) ++n;
        return n;
    }

    // Waits up to `seconds` for the game to end by itself: its exit code, or -2 while it runs on.
    int exitWithin(double seconds) {
        int status = 0;
        if (!waitFor([&] { return waitpid(game_, &status, WNOHANG) == game_; }, seconds)) return -2;
        game_ = 0;
        window_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void pressF11() {
        const KeyCode code = XKeysymToKeycode(x_, XK_F11);
        for (const int type : {KeyPress, KeyRelease}) {
            XEvent e{};
            e.xkey.type = type;
            e.xkey.display = x_;
            e.xkey.window = window_;
            e.xkey.root = DefaultRootWindow(x_);
            e.xkey.keycode = code;
            e.xkey.same_screen = True;
            e.xkey.time = CurrentTime;
            XSendEvent(x_, window_, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &e);
        }
        XFlush(x_);
    }

    std::string dir_;
    std::string display_;
    pid_t xvfb_ = 0;
    pid_t game_ = 0;
    Display* x_ = nullptr;
    Window window_ = 0;
};

TEST_F(RealWindow, AMovedAndResizedWindowComesBackTheSameAndADragIsOneWrite) {
    startGame();
    // A drag: a move and a resize every 30 ms for 0.6 s, as a hand does it, then the window rests.
    // A machine loaded by other work can stall this loop past the game's rest time; then the
    // game rightly sees a pause in the drag, so the drag is held to one write only when every
    // step came within the hand's pace.
    auto last = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration longestStep{};
    for (int i = 0; i <= 20; ++i) {
        XMoveResizeWindow(x_, window_, 190 + i, 100 + i, 430 + i, 680 + i);
        XSync(x_, False);
        const auto now = std::chrono::steady_clock::now();
        longestStep = std::max(longestStep, now - last);
        last = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    const bool atAHandsPace = longestStep < std::chrono::milliseconds(200);
    const Geometry left{210, 120, 450, 700};
    ASSERT_TRUE(settlesAt(left));
    ASSERT_TRUE(waitFor([&] { return log().find("placement saved 210,120 450x700") != std::string::npos; })) << log();
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    const std::string all = log();
    if (atAHandsPace) {
        for (int x = 190; x < 210; ++x)
            EXPECT_EQ(all.find("placement saved " + std::to_string(x) + ","), std::string::npos) << "a write in the drag:\n" << all;
    }
    EXPECT_EQ(savedLines("210,120 450x700"), 1) << "the drag's end, once:\n" << all;
    EXPECT_EQ(stopGame(), 0);
    EXPECT_EQ(stored().g, left);
    EXPECT_EQ(stored().fullscreen, 0);

    startGame();
    EXPECT_TRUE(settlesAt(left));
    // A landscape window is kept as it is.
    XMoveResizeWindow(x_, window_, 40, 30, 1200, 700);
    ASSERT_TRUE(settlesAt({40, 30, 1200, 700}));
    // Quit as soon as the game has seen the resize (most likely before it has rested): the
    // quit writes it.
    ASSERT_TRUE(waitFor([&] { return log().find("Window: size 1200x700") != std::string::npos; })) << log();
    EXPECT_EQ(stopGame(), 0);
    EXPECT_EQ(stored().g, (Geometry{40, 30, 1200, 700}));
    startGame();
    EXPECT_TRUE(settlesAt({40, 30, 1200, 700}));
}

// A framing window manager puts the frame where SDL asks to create the window: the window
// would creep down and right by its frame at every start if it were not put right.
TEST_F(RealWindow, UnderAFramingWindowManagerItComesBackWithoutCreeping) {
    TinyWindowManager manager(display_, 5, 30);
    const Geometry left{300, 200, 500, 700};
    seed(left.x, left.y, left.width, left.height, 0);
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        startGame();
        EXPECT_TRUE(settlesAt(left));
        EXPECT_EQ(stopGame(), 0);
        EXPECT_EQ(stored().g, left);
    }
}

// A tiling window manager sizes and places a window as it maps it: the game keeps that, it does
// not put its saved size or place back, and the tile is what it saves.
TEST_F(RealWindow, UnderATilingWindowManagerTheTileStays) {
    const Geometry tile{100, 50, 800, 900};
    TinyWindowManager manager(display_, tile);
    seed(300, 200, 500, 700, 0);
    startGame();
    ASSERT_TRUE(settlesAt(tile));
    ASSERT_TRUE(waitFor([&] { return log().find("Window: first frame presented") != std::string::npos; })) << log();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(settlesAt(tile));
    EXPECT_EQ(stopGame(), 0);
    EXPECT_EQ(stored().g, tile);
}

TEST_F(RealWindow, APlacementThatFitsNoScreenOrIsDamagedGivesTheDefault) {
    // The default on this 1600 x 1000 screen: 540 x 960 shrunk to leave room for a frame, centred.
    const Geometry fallback{(kScreenW - 526) / 2, (kScreenH - 936) / 2, 526, 936};
    struct Case {
        const char* what;
        int x, y, w, h;
    };
    for (const Case& c : {Case{"off every screen", 5000, 3000, 400, 600}, Case{"above and left of it", -900, -900, 400, 600},
                          Case{"too narrow", 100, 100, 50, 600}, Case{"too tall", 100, 100, 400, 99999},
                          Case{"position out of range", -40000, 100, 400, 600}}) {
        SCOPED_TRACE(c.what);
        seed(c.x, c.y, c.w, c.h, 0);
        startGame();
        EXPECT_TRUE(settlesAt(fallback));
        EXPECT_EQ(stopGame(), 0);
    }
    // Half off the right edge: moved back onto the screen, its size kept.
    seed(1400, 100, 500, 800, 0);
    startGame();
    EXPECT_TRUE(settlesAt({1100, 100, 500, 800}));
    EXPECT_EQ(stopGame(), 0);
    // --size wins over the stored size; the stored position stands.
    seed(100, 50, 500, 800, 0);
    startGame("--size 600x700");
    EXPECT_TRUE(settlesAt({100, 50, 600, 700}));
}

TEST_F(RealWindow, F11GoesToFullScreenAndBackToTheSameWindowedSizeAndIsRemembered) {
    TinyWindowManager manager(display_);
    const Geometry windowed{300, 50, 500, 800};
    const Geometry screen{0, 0, kScreenW, kScreenH};
    seed(windowed.x, windowed.y, windowed.width, windowed.height, 0);
    startGame();
    ASSERT_TRUE(settlesAt(windowed));
    pressF11();
    EXPECT_TRUE(settlesAt(screen));
    pressF11();
    EXPECT_TRUE(settlesAt(windowed));
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_EQ(stopGame(), 0);
    EXPECT_EQ(stored().g, windowed);
    EXPECT_EQ(stored().fullscreen, 0);

    // Left in full screen: it starts in full screen, the windowed size still kept beside it.
    startGame();
    pressF11();
    EXPECT_TRUE(settlesAt(screen));
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_EQ(stopGame(), 0);
    EXPECT_EQ(stored().g, windowed) << "the size saved is the windowed one";
    EXPECT_EQ(stored().fullscreen, 1);
    startGame();
    EXPECT_TRUE(settlesAt(screen));
    pressF11();
    EXPECT_TRUE(settlesAt(windowed));
}

// A script in the window runs its waits on the real clock, between the frames the window draws,
// and its end ends the run: `quit` closes the window with code 0, a failing command with its own
// code, and a script that simply runs out leaves the window open to the player.
TEST_F(RealWindow, AScriptWithWaitsRunsOnTimeAndItsEndEndsTheWindow) {
    struct Case {
        const char* name;
        std::string script;
        double seconds;  // the waits before the script's end
        int code;        // -2: the window stays open
    };
    const std::string shot = dir_ + "/shot.png";
    const Case cases[] = {
        {"waitThenQuit", "wait 2\nquit\n", 2.0, 0},
        {"playThenQuit",
         "press puzzle:1\npress ayarlarPanel.Close\nwait 1\npress cell:5,5\nwait 1.5\nscreenshot " + shot +
             "\nwait 0.5\nquit\n",
         3.0, 0},
        {"failingCommand", "wait 1\npress noSuchObject\nwait 30\nquit\n", 1.0, 2},
        {"runsOut", "wait 1\n", 1.0, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string script = dir_ + "/script.txt";
        {
            std::ofstream out(script);
            out << c.script;
        }
        const auto t0 = Clock::now();
        startGame("--script '" + script + "'");
        // Generous: a loaded machine draws slowly, but a wait never hangs the run. A window left
        // to the player is still open a while after the script's last wait.
        const int code = exitWithin(c.seconds + (c.code == -2 ? 3.0 : 20.0));
        const double took = std::chrono::duration<double>(Clock::now() - t0).count();
        EXPECT_EQ(code, c.code) << log();
        if (c.code == -2) {
            EXPECT_EQ(stopGame(), 0);
        } else {
            EXPECT_GE(took, c.seconds - 0.1) << "the waits ran faster than the clock";
        }
    }
    std::ifstream png(shot, std::ios::binary);
    EXPECT_TRUE(png.good() && png.peek() != EOF) << "the screenshot taken in the window is missing";
}

}  // namespace
}  // namespace ninesquare
