// The game's own headless runner killed in mid-game: the resume of a real restart, and a
// scripted game killed at random moments, after which the store is always whole and holds the
// state after a whole action, and the board the next start restores is the board the player
// saw after that action.
#include "board/bank_tables.h"
#include "board/records.h"
#include "platform/headless/fixed_clock.h"
#include "platform/headless/recording_device.h"
#include "platform/headless/script_runner.h"
#include "platform/memory_store.h"
#include "platform/sqlite/sqlite_store.h"
#include "play/game_oyna.h"
#include "scene/game_scene.h"
#include "scene/scene_builder.h"
#include "storage/player_prefs_manager.h"
#include "tests/storage/crash_harness.h"
#include "tests/storage/store_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace ninesquare {
namespace {

using Values = std::map<std::string, PreferenceStore::Value>;

// ---- the puzzles, straight from the banks -----------------------------------------------------

struct Puzzle {
    int difficulty, number;
    int solution(int x, int y) const {
        return bank_tables::values(difficulty)[((number - 1) * 9 + (x - 1)) * 9 + (y - 1)] - '0';
    }
    bool given(int x, int y) const {
        return bank_tables::givens(difficulty)[((number - 1) * 9 + (x - 1)) * 9 + (y - 1)] == '1';
    }
    std::vector<std::pair<int, int>> empties() const {
        std::vector<std::pair<int, int>> out;
        for (int x = 1; x <= 9; ++x)
            for (int y = 1; y <= 9; ++y)
                if (!given(x, y)) out.push_back({x, y});
        return out;
    }
};

std::string cellName(std::pair<int, int> c) {
    return "cell:" + std::to_string(c.first) + "," + std::to_string(c.second);
}

// ---- a store file and the runner --------------------------------------------------------------

// A player who has played before, on puzzle `p`, with today's daily reward taken.
Values returningPlayer(Puzzle p, int lamps) {
    return {{"nasil_oynanir_gosterildimi", std::int32_t{1}},
            {"son_oynanan_zorluk", std::int32_t{p.difficulty}},
            {"son_oynanan_oyun", std::int32_t{p.number}},
            {"gunluk_odul_1", std::string("010124")},
            {"kalan_odul_1", std::int32_t{lamps}}};
}

void writeStoreFile(const std::string& path, const Values& values) {
    auto opened = SqliteStore::open(path);
    ASSERT_EQ(opened.outcome, StoreOpenResult::Outcome::Created) << opened.warning;
    for (const auto& [key, value] : values) {
        if (auto* i = std::get_if<std::int32_t>(&value)) opened.store->setInt(key, *i);
        else if (auto* f = std::get_if<float>(&value)) opened.store->setFloat(key, *f);
        else opened.store->setString(key, std::get<std::string>(value));
    }
    ASSERT_TRUE(opened.store->commit());
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
}

// Runs the runner to its end; `afterReadyMs` receives the time from its first line to its last.
std::string runRunner(const std::string& prefs, const std::string& script, long* afterReadyMs = nullptr) {
    const std::string command = std::string("'") + NINESQUARE_RUNNER + "' --headless --prefs '" + prefs +
                                "' --script '" + script + "' 2>/dev/null";
    std::string out;
    std::chrono::steady_clock::time_point ready{}, last{};
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) {
            const auto now = std::chrono::steady_clock::now();
            if (out.find('\n') == std::string::npos) ready = now;
            last = now;
            out.append(buf, n);
        }
        ::pclose(pipe);
    }
    if (afterReadyMs != nullptr)
        *afterReadyMs = std::chrono::duration_cast<std::chrono::milliseconds>(last - ready).count();
    return out;
}

// The dump line of the object `name` in a runner's output.
std::string dumpLine(const std::string& output, const std::string& name) {
    std::istringstream in(output);
    std::string line;
    const std::string key = "{\"name\":\"" + name + "\"";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return line;
    return "";
}
// The raw JSON value of `field` in a dump line (a string keeps its quotes).
std::string field(const std::string& line, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    const std::size_t at = line.find(key);
    if (at == std::string::npos) return "<none>";
    std::size_t from = at + key.size(), to = from;
    if (line[from] == '"') {
        to = line.find('"', from + 1) + 1;
    } else if (line[from] == '[') {
        to = line.find(']', from) + 1;
    } else {
        while (to < line.size() && line[to] != ',' && line[to] != '}') ++to;
    }
    return line.substr(from, to - from);
}

// ---- the board a player sees --------------------------------------------------------------------

struct Board {
    std::array<int, 82> digits{};  // by (X - 1) * 9 + Y
    std::array<int, 82> notes{};   // bit k for note k shown
    int lives = 0;
    std::string puzzle;
    bool operator==(const Board&) const = default;
};

Board boardOf(const GameOyna& g) {
    Board b;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            GameObject* c = g.cellAt(x, y);
            const int i = (x - 1) * 9 + y;
            b.digits[i] = GameOyna::record(*c).buttonDeger;
            for (int k = 1; k <= 9; ++k)
                if (GameOyna::noteShown(*c, k)) b.notes[i] |= 1 << k;
        }
    }
    b.lives = g.canSayisi;
    b.puzzle = GameOyna::textOf(g.sudokuNoText)->text();
    return b;
}

std::string differences(const Board& want, const Board& got) {
    std::string out;
    for (int i = 1; i <= 81; ++i) {
        const std::string where = "cell " + std::to_string((i - 1) / 9 + 1) + "," + std::to_string((i - 1) % 9 + 1);
        if (want.digits[i] != got.digits[i])
            out += where + " digit " + std::to_string(got.digits[i]) + " not " + std::to_string(want.digits[i]) + "; ";
        if (want.notes[i] != got.notes[i])
            out += where + " notes " + std::to_string(got.notes[i]) + " not " + std::to_string(want.notes[i]) + "; ";
    }
    if (want.lives != got.lives) out += "lives " + std::to_string(got.lives) + " not " + std::to_string(want.lives);
    if (want.puzzle != got.puzzle) out += "puzzle " + got.puzzle + " not " + want.puzzle;
    return out;
}

// The next start of the game on a store holding `values`: the board it restores.
Board restoredBoard(const Values& values) {
    MemoryStore store;
    for (const auto& [key, value] : values) store.preload(key, value);
    ScopedPrefsStore scoped(store);
    RecordingDevice device;
    RecordingAudio audio;
    Scene scene(Services{&device, &audio});
    GameOyna& g = buildGameScene(scene);
    scene.frame(FixedStepClock::kStep);
    return boardOf(g);
}

// ---- the runner's run, replayed in this process ----------------------------------------------------

// Calls back at the end of each line written to it.
class LineEnds : public std::streambuf {
public:
    explicit LineEnds(std::function<void()> onLine) : onLine_(std::move(onLine)) {}

protected:
    int overflow(int c) override {
        if (c == '\n') onLine_();
        return c == EOF ? 0 : c;
    }

private:
    std::function<void()> onLine_;
};

// Every state the store passes through while the runner plays `script` on `initial`, in order
// (each commit that changed something adds one), the board the player sees in each, and for
// each line the script prints, the state at that moment.
struct Replay {
    std::vector<Values> states;
    std::vector<Board> boards;
    std::vector<std::size_t> stateAtLine;
};

Values valuesOf(const PreferenceStore& store) {
    Values out;
    for (auto& [key, value] : store.snapshot()) out.emplace(key, value);
    return out;
}

bool sameValues(const Values& a, const Values& b) {
    if (a.size() != b.size()) return false;
    for (const auto& [key, value] : a) {
        const auto it = b.find(key);
        if (it == b.end() || !PreferenceStore::sameValue(value, it->second)) return false;
    }
    return true;
}

// Does what the runner does with --headless --script: build the scene, commit, one frame,
// commit, then the script with a commit after every input and every frame.
Replay replay(const Values& initial, const std::string& script) {
    Replay r;
    MemoryStore store;
    for (const auto& [key, value] : initial) store.preload(key, value);
    r.states.push_back(initial);
    r.boards.push_back(Board{});
    RecordingDevice device("en", LocalDate{2024, 1, 1});
    RecordingAudio audio;
    auto scene = std::make_unique<Scene>(Services{&device, &audio});
    const auto commit = [&] {
        store.commit();
        Values now = valuesOf(store);
        if (!sameValues(now, r.states.back())) {
            r.states.push_back(std::move(now));
            r.boards.push_back(GameOyna::helper ? boardOf(*GameOyna::helper) : Board{});
        } else if (GameOyna::helper != nullptr) {
            r.boards.back() = boardOf(*GameOyna::helper);
        }
    };
    AppServices services;
    services.store = &store;
    buildScene(*scene, services);
    scene->awakePending();
    commit();
    scene->frame(FixedStepClock::kStep);
    commit();

    LineEnds lines([&] { r.stateAtLine.push_back(r.states.size() - 1); });
    std::ostream out(&lines);
    std::ostringstream err;
    ScriptHost host;
    host.scene = scene.get();
    host.keys = &services.keys;
    host.frame = [&] {
        scene->frame(FixedStepClock::kStep);
        // A frame that wrote nothing changes no state (and the long waits stay cheap).
        if (store.pendingCount() > 0) commit();
    };
    host.afterInput = commit;
    host.quitRequested = [&] { return device.quitRequested(); };
    host.out = &out;
    host.err = &err;
    ScriptRunner runner(std::move(host), parseScript(script), "replay");
    EXPECT_EQ(runner.runToEnd(), 0) << err.str();
    scene.reset();
    PlayerPrefsManager::setStore(nullptr);
    return r;
}

// ---- the scripted game --------------------------------------------------------------------------

// Appends one player action and the line that marks its end.
class ScriptWriter {
public:
    ScriptWriter& operator()(const std::string& line) {
        text_ += line + "\n";
        return *this;
    }
    ScriptWriter& press(const std::string& name) { return (*this)("press " + name); }
    // Seconds of play: the runner runs them as frames of 1/60 s.
    ScriptWriter& wait(double seconds) { return (*this)("wait " + std::to_string(seconds)); }
    ScriptWriter& done() { return (*this)("dump hamleText"); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// A wrong digit for a cell: never its solution.
int wrongFor(int solution) { return solution % 9 + 1; }

// Digits, wrong digits, notes, delete, undo on the first `count` empty cells of `p`.
void playCells(ScriptWriter& s, const Puzzle& p, int count, int& wrongLeft) {
    const auto empties = p.empties();
    for (int i = 0; i < count && i < static_cast<int>(empties.size()); ++i) {
        const auto c = empties[static_cast<std::size_t>(i)];
        const int d = p.solution(c.first, c.second);
        s.press(cellName(c));
        if (i % 7 == 1) {
            s.press("notButton").press("pad:" + std::to_string(wrongFor(d)));
            s.press("pad:" + std::to_string(wrongFor(wrongFor(d)))).press("notButton");
        }
        if (i % 5 == 2 && wrongLeft > 0) {
            s.press("pad:" + std::to_string(wrongFor(d)));
            --wrongLeft;
        }
        s.press("pad:" + std::to_string(d));
        if (i % 6 == 4) s.press("deleteButton").press("pad:" + std::to_string(d));
        if (i % 8 == 5) s.press("adimBackButton");
        // Notes in the next cells, for the digits that later clear them.
        if (i % 4 == 0 && i + 2 < static_cast<int>(empties.size())) {
            const auto n = empties[static_cast<std::size_t>(i + 2)];
            s.press(cellName(n)).press("notButton").press("pad:" + std::to_string(d));
            s.press("pad:" + std::to_string(p.solution(n.first, n.second))).press("notButton");
        }
        s.wait(2.0 / 60).done();
    }
}

// keepRunning: the game stays open long after its last action, so every kill finds it running.
std::string scriptedGame(bool keepRunning = true) {
    const Puzzle first{1, 7}, second{3, 26};
    ScriptWriter s;
    s("dump sudokuNoText");  // the ready line: the scene is up
    s.press("zorlukSecPanel:0").done();
    // Both hints, once the magnifier's cool-down is over; the lamp on a cell with notes, then
    // the revealed digit deleted: the notes must not come back on a later restore.
    const auto empties = first.empties();
    s.wait(20.5).press(cellName(empties[30])).press("yardimButton").done();
    s.press(cellName(empties[31])).press("notButton").press("pad:1").press("pad:2").press("notButton").done();
    s.press("odulluLambaButton").done();
    s.press(cellName(empties[31])).press("deleteButton").done();
    int wrongLeft = 3;
    playCells(s, first, 24, wrongLeft);
    // The same puzzle again from scratch, then a few moves.
    s.press("oyunTekrarButton").press("ayniOyunPanel.ayniOyunTekrar").done();
    playCells(s, first, 6, wrongLeft);
    // A new puzzle chosen from the menu: hard, page 2, first button.
    s.press("menuButton").wait(0.5).press("menuPanel.yeniOyunBaslat").wait(0.5);
    s.press("tab:3").press("zorlukSecPanel:99").press("puzzle:1").done();
    playCells(s, second, 20, wrongLeft);
    s.wait(0.5).done();
    if (keepRunning) s.wait(600);
    return s.text();
}

class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef NINESQUARE_RUNNER
        GTEST_SKIP() << "the desktop runner is not built (NINESQUARE_WITH_SDL=OFF)";
#endif
    }
    storetest::TempDir dir;
};

#ifndef NINESQUARE_RUNNER
#define NINESQUARE_RUNNER ""
#endif

// Three digits (one wrong) and two notes in another cell; the process is killed; the next
// start offers the game and "Yes" brings all of it back.
TEST_F(RunnerTest, AKilledGameComesBackAfterARealRestart) {
    const Puzzle p{2, 14};
    const std::string prefs = dir.file("prefs.db");
    writeStoreFile(prefs, returningPlayer(p, 1));
    const auto empties = p.empties();
    const auto a = empties[0], b = empties[10], c = empties[20], n = empties[30];
    const int wrong = wrongFor(p.solution(b.first, b.second));
    ScriptWriter s;
    s.press("zorlukSecPanel:0").wait(3);
    s.press(cellName(a)).press("pad:" + std::to_string(p.solution(a.first, a.second))).wait(2);
    s.press(cellName(b)).press("pad:" + std::to_string(wrong)).wait(4);
    s.press(cellName(c)).press("pad:" + std::to_string(p.solution(c.first, c.second))).wait(5);
    s.press(cellName(n)).press("notButton").press("pad:3").press("pad:8").press("notButton");
    s("dump hamleText");  // ready: everything is played
    s.wait(600);          // ten minutes more, cut short by the kill
    writeText(dir.file("play.txt"), s.text());

    crashtest::KillLoop loop;
    loop.command = {NINESQUARE_RUNNER, "--headless", "--prefs", prefs, "--script", dir.file("play.txt")};
    loop.storePath = prefs;
    loop.kills = 1;
    loop.maxDelayMs = 5;
    const auto report = crashtest::killAtRandomMoments(loop, [](const crashtest::KillRun&, const crashtest::StoreFile&) {
        return std::string();
    });
    for (const auto& failure : report.failures) ADD_FAILURE() << failure;
    ASSERT_EQ(report.kills, 1) << "the runner ended before it was killed";

    ScriptWriter restart;
    restart("dump panelOncekiOyun").press("panelOncekiOyun.oncekiOyunEskiOyunaDevam");
    for (auto cell : {a, b, c, n}) restart("dump " + cellName(cell))("dump " + cellName(cell) + ".digit");
    restart("dump hamleText")("dump timerText")("dump sudokuNoText")("dump panelOncekiOyun");
    for (int k = 1; k <= 5; ++k) restart("dump can" + std::to_string(k));
    restart("quit");
    writeText(dir.file("restart.txt"), restart.text());
    const std::string out = runRunner(prefs, dir.file("restart.txt"));

    ASSERT_NE(dumpLine(out, "panelOncekiOyun"), "") << out;
    EXPECT_EQ(field(dumpLine(out, "panelOncekiOyun"), "active"), "true") << "the continue panel at start";
    const auto lines = [&](const std::string& name) {
        std::vector<std::string> found;
        std::istringstream in(out);
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("{\"name\":\"" + name + "\"", 0) == 0) found.push_back(line);
        return found;
    };
    EXPECT_EQ(field(lines("panelOncekiOyun").back(), "active"), "false") << "hidden after Yes";
    EXPECT_EQ(field(dumpLine(out, cellName(a) + ".digit"), "text"),
              "\"" + std::to_string(p.solution(a.first, a.second)) + "\"");
    EXPECT_EQ(field(dumpLine(out, cellName(b) + ".digit"), "text"), "\"" + std::to_string(wrong) + "\"");
    EXPECT_EQ(field(dumpLine(out, cellName(b) + ".digit"), "textColor"), "[255,0,0,255]") << "shown wrong";
    EXPECT_EQ(field(dumpLine(out, cellName(b)), "buttonHataliRakammi"), "true");
    EXPECT_EQ(field(dumpLine(out, cellName(c) + ".digit"), "text"),
              "\"" + std::to_string(p.solution(c.first, c.second)) + "\"");
    EXPECT_EQ(field(dumpLine(out, cellName(n)), "notes"), "\"38\"");
    EXPECT_EQ(field(dumpLine(out, cellName(n)), "buttonDeger"), "0");
    EXPECT_EQ(field(dumpLine(out, "hamleText"), "text"), "\"Step : 3\"");
    // The time of the third digit: 3 + 2 + 4 seconds of play and the frames the presses took.
    EXPECT_EQ(field(dumpLine(out, "timerText"), "text"), "\"00:09\"");
    EXPECT_EQ(field(dumpLine(out, "sudokuNoText"), "text"), "\"Medium-14\"");
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(field(dumpLine(out, "can" + std::to_string(k)), "sprite"), k <= 4 ? "\"heartFull\"" : "\"heartEmpty\"")
            << k;
}

TEST_F(RunnerTest, KilledAtRandomMomentsTheStoreHoldsAWholeActionAndItsBoard) {
    const Puzzle first{1, 7};
    const Values initial = returningPlayer(first, 3);
    const std::string script = scriptedGame();
    writeText(dir.file("game.txt"), script);
    const std::string pristine = dir.file("pristine.db");
    writeStoreFile(pristine, initial);

    const Replay expected = replay(initial, script);
    ASSERT_GT(expected.states.size(), 60u);
    // Every dump of the script printed its line.
    std::size_t dumps = 0;
    for (std::size_t at = script.find("dump "); at != std::string::npos; at = script.find("dump ", at + 1)) ++dumps;
    ASSERT_EQ(expected.stateAtLine.size(), dumps);

    // The runner on the same actions, once to the end: it must reach the replay's last state.
    // Its running time, without the long wait that keeps the killed runs going, is the span
    // the kills aim at.
    writeText(dir.file("actions.txt"), scriptedGame(false));
    const std::string full = dir.file("full.db");
    writeStoreFile(full, initial);
    long tookMs = 0;
    runRunner(full, dir.file("actions.txt"), &tookMs);
    const auto ended = crashtest::readStoreFile(full);
    ASSERT_TRUE(ended.opened);
    ASSERT_TRUE(sameValues(ended.values, expected.states.back())) << "the runner and the replay disagree";

    // Each run starts from the same store, so every kill is checked against the same states.
    const std::string prefs = dir.file("prefs.db");
    crashtest::KillLoop loop;
    loop.command = {"/bin/sh", "-c",
                    "rm -f '" + prefs + "' '" + prefs + "-wal' '" + prefs + "-shm' && cp '" + pristine + "' '" + prefs +
                        "' && exec '" + NINESQUARE_RUNNER + "' --headless --prefs '" + prefs + "' --script '" +
                        dir.file("game.txt") + "'"};
    loop.storePath = prefs;
    // CI kills it 50 times; the kill benchmark (bench_kills) a thousand.
#ifdef NINESQUARE_KILL_BENCH
    loop.kills = 1000;
#else
    loop.kills = 50;
#endif
    loop.seed = 6;
    loop.minDelayMs = 0;
    // Kills spread over the game's actions after the ready line.
    loop.maxDelayMs = std::max<int>(2, static_cast<int>(tookMs));
    std::vector<std::size_t> matched;
    const auto report = crashtest::killAtRandomMoments(loop, [&](const crashtest::KillRun& run, const crashtest::StoreFile& file) {
        const auto printed = static_cast<std::size_t>(std::count(run.output.begin(), run.output.end(), '\n'));
        if (printed == 0 || printed > expected.stateAtLine.size()) return "printed " + std::to_string(printed) + " lines";
        const std::size_t lo = expected.stateAtLine[printed - 1];
        const std::size_t hi =
            printed < expected.stateAtLine.size() ? expected.stateAtLine[printed] : expected.states.size() - 1;
        for (std::size_t j = lo; j <= hi; ++j) {
            if (!sameValues(file.values, expected.states[j])) continue;
            matched.push_back(j);
            const Board restored = restoredBoard(file.values);
            const std::string diff = differences(expected.boards[j], restored);
            if (!diff.empty()) return "state " + std::to_string(j) + " restores another board: " + diff;
            return std::string();
        }
        return "the file holds no whole action between states " + std::to_string(lo) + " and " + std::to_string(hi) +
               " (" + std::to_string(file.values.size()) + " keys)";
    });
    for (const auto& failure : report.failures) ADD_FAILURE() << failure;
    EXPECT_EQ(report.kills, loop.kills) << "every run was still going when it was killed";
    // The kills spread over the game: not all before its first move or after its end.
    const std::size_t whole = matched.size();
    std::sort(matched.begin(), matched.end());
    matched.erase(std::unique(matched.begin(), matched.end()), matched.end());
    std::printf("kills: %d, whole actions with their board: %zu, lost or torn: %zu (goal 0), distinct states hit: %zu\n",
                report.kills, whole, report.failures.size(), matched.size());
    EXPECT_GE(matched.size(), 5u) << "distinct states hit by the kills";
}

}  // namespace
}  // namespace ninesquare
