// The game binary end to end: headless runs are byte-for-byte repeatable, bad scripts and
// arguments end with exit code 2 and a line number, and without a display it says --headless.
#include "platform/sqlite/sqlite_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace ninesquare {
namespace {

// Starts the built game as a separate process through the shell and judges it by what it leaves
// behind: exit code, captured output, PNG files and the preference store. The fixture gives each
// test a fresh temporary folder; run() changes into it, so the relative names in arguments and
// scripts mean the same files that path() gives the test. Runs within one test share that folder:
// a later run overwrites out.txt, err.txt and screenshots of the same name, and a store named
// twice carries its contents over. Results needed after another run must therefore be kept in
// memory or renamed first.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before a later run() lets the game read it. Binary mode keeps zero bytes and line ends as given,
// and an existing file is replaced.
void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

struct RunResult {
    // Stays -1 unless the command exited normally, so it cannot be mistaken for a real exit code,
    // which lies between 0 and 255.
    int code = -1;
    std::string out, err;
};

class Binary : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/ninesquare-app-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    // GoogleTest calls this after failed assertions too, so stores, shots and files the game moved
    // aside go with the folder.
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    // Runs the game in the test folder; `env` goes before the command (VAR=value ...).
    RunResult run(const std::string& args, const std::string& env = "") const {
        // The env command sets or, with -u, removes variables for the child alone; the test's own
        // environment is untouched. The arguments are pasted in unquoted, so they may carry their
        // own "< file" for standard input, and a value with a space needs quotes of its own. The
        // redirections are relative to the folder that cd entered.
        const std::string cmd = "cd '" + dir_ + "' && env " + env + " '" NINESQUARE_BINARY "' " + args +
                                " >out.txt 2>err.txt";
        const int status = std::system(cmd.c_str());
        RunResult r;
        // std::system returns a wait status, not the exit code: on Linux a game ending with 2
        // gives 512, from which WEXITSTATUS takes the 2.
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = readFile(path("out.txt"));
        r.err = readFile(path("err.txt"));
        return r;
    }

    // Reads the store through the game's own store class after the process has ended, and compares
    // entries instead of database bytes. Sorting by key makes two snapshots comparable without
    // relying on the order in which snapshot() lists them.
    std::vector<std::pair<std::string, PreferenceStore::Value>> storeContents(const std::string& file) const {
        StoreOpenResult opened = SqliteStore::open(path(file));
        auto all = opened.store->snapshot();
        std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return all;
    }

    std::string dir_;
};

// A new player: the puzzle selection, the first-run settings, two digits, the menu and back.
const char* kScript =
    "# a short game\n"
    "screenshot first.png\n"
    "screenshot again.png\n"
    "press puzzle:1\n"
    "press ayarlarPanel.Close\n"
    "press cell:1,1\n"
    "key 8\n"
    "press cell:2,1\n"
    "key 1\n"
    "wait 1.5\n"
    "press menuButton\n"
    "wait 0.5\n"
    "key back\n"
    "screenshot after.png\n";

TEST_F(Binary, TheSameScriptOnTheSameStoreGivesTheSameBytes) {
    writeFile(path("play.txt"), kScript);
    const RunResult one = run("--headless --prefs one.db --script play.txt");
    ASSERT_EQ(one.code, 0) << one.err;
    // The second run writes the same three names. Without the renaming it would overwrite these
    // shots and the checks below would compare files with themselves.
    for (const char* shot : {"first.png", "again.png", "after.png"}) std::rename(path(shot).c_str(), path(std::string("1-") + shot).c_str());
    const RunResult two = run("--headless --prefs two.db --script play.txt");
    ASSERT_EQ(two.code, 0) << two.err;

    const std::string first = readFile(path("1-first.png"));
    // readFile gives an empty string for a missing file, and two empty strings are equal, so the
    // size is checked before the comparisons. It also keeps the substr below in range.
    ASSERT_GT(first.size(), 10000u);
    // A PNG starts with the byte 0x89 followed by these three letters, hence the offset of 1.
    EXPECT_EQ(first.substr(1, 3), "PNG");
    EXPECT_EQ(first, readFile(path("1-again.png"))) << "two screenshots of one frame";
    EXPECT_EQ(first, readFile(path("first.png"))) << "the same screenshot in another run";
    EXPECT_EQ(readFile(path("1-after.png")), readFile(path("after.png")));
    // Guards against a script that changes nothing on screen, which would pass the equality checks
    // above.
    EXPECT_NE(first, readFile(path("after.png")));

    const auto a = storeContents("one.db"), b = storeContents("two.db");
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
}

// The size of a PNG from its header.
std::pair<int, int> pngSize(const std::string& png) {
    // Width and height are big-endian 32-bit numbers at bytes 16 and 20, after the 8-byte
    // signature and the length and type of the first chunk, so 24 bytes are needed. Shorter input
    // gives 0 by 0, which matches no size expected here.
    if (png.size() < 24) return {0, 0};
    auto at = [&png](std::size_t i) {
        // The casts keep bytes from 0x80 up from turning negative where char is signed. The width
        // 1920 is stored as 00 00 07 80; a sign-extended 0x80 would set all the higher bits and
        // spoil the result.
        return (static_cast<unsigned char>(png[i]) << 24) | (static_cast<unsigned char>(png[i + 1]) << 16) |
               (static_cast<unsigned char>(png[i + 2]) << 8) | static_cast<unsigned char>(png[i + 3]);
    };
    return {static_cast<int>(at(16)), static_cast<int>(at(20))};
}

// A wide run plays the same game into the same store and shoots the wide canvas; a run that
// switches to landscape and back mid-game shows the very frame of one that never switched.
TEST_F(Binary, LandscapeRunsKeepTheGameAndShootTheWideCanvas) {
    writeFile(path("play.txt"), kScript);
    const RunResult tall = run("--headless --prefs tall.db --script play.txt");
    ASSERT_EQ(tall.code, 0) << tall.err;
    // Kept in memory because both later runs write after.png again.
    const std::string tallAfter = readFile(path("after.png"));
    EXPECT_EQ(pngSize(tallAfter), (std::pair<int, int>{1080, 1920}));

    const RunResult wide = run("--headless --size 1920x1080 --prefs wide.db --script play.txt");
    ASSERT_EQ(wide.code, 0) << wide.err;
    EXPECT_EQ(wide.err, tall.err) << "every press reached its button in both layouts";
    EXPECT_EQ(pngSize(readFile(path("after.png"))), (std::pair<int, int>{1920, 1080}));
    EXPECT_EQ(storeContents("wide.db"), storeContents("tall.db"));

    std::string switching = kScript;
    const std::string last = "screenshot after.png\n";
    // The switch goes in right before the last screenshot, so wide.png shows the game in mid-play
    // and after.png is taken once portrait is back. The line searched for must stay in kScript
    // word for word: without it find() returns npos and insert() throws.
    switching.insert(switching.find(last),
                     "layout landscape\nscreenshot wide.png\nlayout portrait\n");
    writeFile(path("switch.txt"), switching);
    const RunResult both = run("--headless --prefs both.db --script switch.txt");
    ASSERT_EQ(both.code, 0) << both.err;
    EXPECT_EQ(pngSize(readFile(path("wide.png"))), (std::pair<int, int>{1920, 1080}));
    EXPECT_EQ(readFile(path("after.png")), tallAfter);
    EXPECT_EQ(storeContents("both.db"), storeContents("tall.db"));
}

// The demo scene carries a line in every interface language; its frames repeat exactly too.
TEST_F(Binary, TheDemoSceneShowsTheSameFrameTwice) {
    writeFile(path("demo.txt"), "screenshot d1.png\nscreenshot d2.png\n");
    const RunResult r = run("--headless --demo --prefs demo.db --script demo.txt");
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string one = readFile(path("d1.png"));
    ASSERT_GT(one.size(), 10000u);
    EXPECT_EQ(one, readFile(path("d2.png")));
}

TEST_F(Binary, ABadScriptEndsWithItsLineNumberAndExitCodeTwo) {
    struct Case {
        const char* script;
        const char* message;
    };
    for (const Case& c : {Case{"press cell:1,1\nwiat 1\n", "bad.txt:2: unknown command \"wiat\""},
                          Case{"\nclick 1\n", "bad.txt:2: click needs two numbers"},
                          Case{"press cell:1,1\n# fine\npress nosuchbutton\n", "bad.txt:3: no object named \"nosuchbutton\""}}) {
        SCOPED_TRACE(c.script);
        writeFile(path("bad.txt"), c.script);
        const RunResult r = run("--headless --prefs p.db --script bad.txt");
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST_F(Binary, ScriptsReadFromStandardInputAndDumpToStandardOutput) {
    // A script name of "-" means standard input; /dev/null makes it an empty script, which
    // succeeds.
    const RunResult r = run("--headless --prefs p.db --script - < /dev/null");
    EXPECT_EQ(r.code, 0) << r.err;
    writeFile(path("dump.txt"),
              "press puzzle:1\npress ayarlarPanel.Close\npress cell:1,1\nkey 8\ndump cell:1,1\n"
              "press hidden.thing.nowhere\n");
    const RunResult d = run("--headless --prefs p.db --script - < dump.txt");
    EXPECT_EQ(d.code, 2);
    EXPECT_NE(d.out.find("\"name\":\"cell:1,1\""), std::string::npos) << d.out;
    EXPECT_NE(d.out.find("\"buttonDeger\":8"), std::string::npos) << d.out;
    EXPECT_NE(d.err.find("<stdin>:6: no object named"), std::string::npos) << d.err;
}

TEST_F(Binary, HiddenButtonsAreANoteNotAnError) {
    // The panel's button exists but is hidden at the start, which gives a note and lets the run go
    // on. A name that no object has would end it with 2.
    writeFile(path("s.txt"), "press menuPanel.close\npress cell:1,1\n");
    const RunResult r = run("--headless --prefs p.db --script s.txt");
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.err.find("s.txt:1: note: press menuPanel.close: hidden, nothing happened"), std::string::npos) << r.err;
}

TEST_F(Binary, BadArgumentsAndAMissingScriptAreExitCodeTwo) {
    // An unknown option, then an option whose value is missing.
    EXPECT_EQ(run("--headless --frobnicate").code, 2);
    EXPECT_EQ(run("--headless --prefs").code, 2);
    // Dates the calendar has, and no others.
    for (const char* bad : {"2024-13-01", "2024-02-31", "2023-02-29", "2024-04-31", "2024-1-01", "2024-01-01x"})
        EXPECT_EQ(run(std::string("--headless --date ") + bad).code, 2) << bad;
    writeFile(path("q.txt"), "quit\n");
    // The counterpart to the bad dates: 2024 is a leap year, so its 29 February is accepted, and
    // the script quits at once.
    EXPECT_EQ(run("--headless --prefs p.db --date 2024-02-29 --script q.txt").code, 0);
    const RunResult missing = run("--headless --prefs p.db --script none.txt");
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.err.find("none.txt"), std::string::npos);
    // A folder is no script: nothing runs.
    std::filesystem::create_directory(path("scripts"));
    // On Linux a folder can be opened as a file stream that then yields no text, so without a
    // check of its own it would pass for an empty script and end with 0.
    const RunResult folder = run("--headless --prefs p.db --script scripts");
    EXPECT_EQ(folder.code, 2);
    EXPECT_NE(folder.err.find("is a folder"), std::string::npos) << folder.err;
    EXPECT_EQ(run("--help").code, 0);
}

TEST_F(Binary, AScreenshotThatCannotBeWrittenEndsWithExitCodeOne) {
    std::filesystem::create_directory(path("shots"));
    // Three ways to fail: /dev/full opens but refuses the data as if the disk were full, a folder
    // cannot be opened for writing, and the last path has no parent folder.
    for (const std::string& target : {std::string("/dev/full"), path("shots"), path("no/such/folder/x.png")}) {
        SCOPED_TRACE(target);
        writeFile(path("shot.txt"), "screenshot " + target + "\npress puzzle:1\n");
        const RunResult r = run("--headless --prefs p.db --script shot.txt");
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find("shot.txt:1:"), std::string::npos) << r.err;
    }
}

TEST_F(Binary, WithoutADisplayItNamesHeadless) {
    // No --headless here. The three variables are removed so that the result does not depend on
    // the desktop the tests are run from.
    const RunResult r = run("--prefs p.db", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

// Whatever lies where the store should be, the game starts, plays, and says in one line what it
// did: a file that is no store is moved aside, a folder is left alone and the game runs unsaved.
TEST_F(Binary, TheGameStartsOnADamagedStoreAndSaysWhatItDid) {
    // A real store of the game to damage.
    ASSERT_EQ(run("--headless --prefs real.db --script /dev/null").code, 0);
    const std::string real = readFile(path("real.db"));
    ASSERT_GT(real.size(), 1000u);
    std::string noise(6000, '\0');
    // A fixed seed gives the same noise in each run of the test, as the standard defines the
    // generator's output exactly.
    std::mt19937 rng(7);
    for (char& c : noise) c = static_cast<char>(rng());

    struct Case {
        const char* name;
        // Puts the damaged thing at the given path. The lambdas hold real and noise by reference,
        // so both must outlive the list.
        std::function<void(const std::string&)> make;
        bool movedAside;
    };
    const std::vector<Case> cases = {
        {"truncated", [&](const std::string& f) { writeFile(f, real.substr(0, real.size() / 3)); }, true},
        {"zero-filled", [&](const std::string& f) { writeFile(f, std::string(8192, '\0')); }, true},
        {"random bytes", [&](const std::string& f) { writeFile(f, noise); }, true},
        {"another program's database",
         [&](const std::string& f) {
             // A healthy SQLite file, but with a foreign table: being a readable database is not
             // enough to be taken for the game's store. It is closed before the game starts, so no
             // handle of the test is left on it.
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT); INSERT INTO notes(body) VALUES('mine');",
                          nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         true},
        {"a folder", [&](const std::string& f) { std::filesystem::create_directory(f); writeFile(f + "/keep.txt", "keep"); },
         false},
    };
    writeFile(path("play.txt"), "press puzzle:1\npress ayarlarPanel.Close\npress cell:1,1\nkey 8\ndump cell:1,1\n");
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new name per case keeps the moved-aside files of earlier cases out of the search
        // below.
        const std::string name = "store" + std::to_string(++n) + ".db";
        c.make(path(name));
        // Read after the damage and before the run, as the game may move the file and create a new
        // one under this name.
        const std::string before = std::filesystem::is_directory(path(name)) ? "" : readFile(path(name));
        const RunResult r = run("--headless --prefs " + name + " --script play.txt");
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_NE(r.out.find("\"buttonDeger\":8"), std::string::npos) << "the game plays: " << r.out;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        // Searching backwards from position 0 can match only there, so this tests that the text
        // starts with the prefix.
        EXPECT_EQ(r.err.rfind("ninesquare: ", 0), 0u) << r.err;
        bool asideKept = false;
        for (const auto& e : std::filesystem::directory_iterator(dir_)) {
            const std::string f = e.path().filename().string();
            // A file moved aside is named after the store plus ".broken-" and a varying rest, so
            // it is found by prefix. SQLite's -wal and -shm side files are left out: folder order
            // is unspecified, and one visited last would replace the result of the real copy.
            if (f.rfind(name + ".broken-", 0) == 0 && f.find("-wal") == std::string::npos &&
                f.find("-shm") == std::string::npos)
                asideKept = readFile(e.path().string()) == before;
        }
        EXPECT_EQ(asideKept, c.movedAside) << "the old file is kept aside, byte for byte";
        if (!c.movedAside) {
            EXPECT_EQ(readFile(path(name) + "/keep.txt"), "keep");
        }
    }
}

TEST_F(Binary, HeadlessSignsInOnlyTheGivenPlayerAndKeepsTheirGamesFileBesideTheStore) {
    writeFile(path("name.txt"), "wait 0.1\ndump nameText\n");
    // Nobody signs in without --player, whoever runs the tests: no games file either.
    const RunResult guest = run("--headless --prefs p.db --script name.txt");
    EXPECT_EQ(guest.code, 0) << guest.err;
    EXPECT_NE(guest.out.find("\"text\":\"Guest\""), std::string::npos) << guest.out;
    // Must be checked before the next run, which signs a player in and creates this file beside
    // p.db.
    EXPECT_FALSE(std::filesystem::exists(path("p.games.db")));

    const RunResult ada = run("--headless --prefs p.db --player 'Ada Lovelace' --script name.txt");
    EXPECT_EQ(ada.code, 0) << ada.err;
    EXPECT_NE(ada.out.find("\"text\":\"Ada Lovelace\""), std::string::npos) << ada.out;
    EXPECT_TRUE(std::filesystem::exists(path("p.games.db")));

    // Sign-in switched off by the deployment wins over --player.
    const RunResult off = run("--headless --prefs p.db --player Ada --script name.txt", "NINESQUARE_GAMES_SIGN_IN=off");
    EXPECT_NE(off.out.find("\"text\":\"Guest\""), std::string::npos) << off.out;

    // A damaged games file is moved aside; the game plays on and says so.
    writeFile(path("p.games.db"), "not a database at all");
    const RunResult damaged = run("--headless --prefs p.db --player Ada --script name.txt");
    EXPECT_EQ(damaged.code, 0);
    EXPECT_NE(damaged.err.find("was not a readable games file"), std::string::npos) << damaged.err;
    EXPECT_NE(damaged.out.find("\"text\":\"Ada\""), std::string::npos) << damaged.out;
}

}  // namespace
}  // namespace ninesquare
