// The authoring tools end to end: ninesquare-entry prints its blocks on standard output exactly
// as the show-code button builds them, and the game's --bank-checker flag opens the checker in
// a headless run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace ninesquare {
namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct RunResult {
    int code = -1;
    std::string out, err;
};

// Each test gets a new folder, which run() makes the working directory: relative names such as
// p.db land there and no stored state passes from one test to the next.
class ToolBinary : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/ninesquare-tools-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    RunResult run(const std::string& binary, const std::string& args, const std::string& script) const {
        // The temporary stream is closed at the end of this statement, so the script is on disk
        // before the shell opens it as standard input.
        std::ofstream(path("script.txt"), std::ios::binary) << script;
        // args stays unquoted so that the shell splits it into words. The cd comes first, so a
        // relative binary path would be looked up under dir_. NINESQUARE_LOG is unset to keep the
        // caller's setting from the binary.
        const std::string cmd = "cd '" + dir_ + "' && env -u NINESQUARE_LOG '" + binary + "' " + args +
                                " <script.txt >out.txt 2>err.txt";
        const int status = std::system(cmd.c_str());
        RunResult r;
        // system() gives a wait status, not the exit code; -1 stands for a command that did not
        // exit normally.
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = readFile(path("out.txt"));
        r.err = readFile(path("err.txt"));
        return r;
    }

    std::string dir_;
};

TEST_F(ToolBinary, TheEntryToolPrintsItsBlocksAndCheckLineOnStandardOutput) {
    const RunResult r = run(NINESQUARE_ENTRY_BINARY, "--headless --script -",
                            "press sudokuNoInput\ntype 7\nkey enter\npress cell:1,9\nkey 4\nkey 2\n"
                            "press CoduGosterButonunaBasildi\nquit\n");
    ASSERT_EQ(r.code, 0) << r.err;
    std::string values = "//7\n,{", givens = "//7\n,{";
    // The groups run over y and the digits inside them over x. Key 4 goes into cell 1,9 and key 2,
    // with no press between, into 2,9, so the last group starts 4,2 and 81 - 2 = 79 cells stay
    // empty. No cell was marked as given, so givens is all false.
    for (int y = 1; y <= 9; ++y) {
        values += std::string(y > 1 ? "," : "") + (y == 9 ? "{4,2,0,0,0,0,0,0,0}" : "{0,0,0,0,0,0,0,0,0}");
        givens += std::string(y > 1 ? "," : "") + "{false,false,false,false,false,false,false,false,false}";
    }
    EXPECT_EQ(r.out, values + "}\n" + givens + "}\n" +
                         "check: the typed grid is not complete (79 cells empty); 0 marked givens admit 2 or more solutions\n");
    EXPECT_EQ(r.err, "");
}

TEST_F(ToolBinary, TheEntryToolTakesNoGameOptions) {
    for (const char* option : {"--prefs x.db", "--demo", "--bank-checker"}) {
        const RunResult r = run(NINESQUARE_ENTRY_BINARY, std::string("--headless ") + option, "");
        EXPECT_EQ(r.code, 2) << option;
        EXPECT_NE(r.err.find("is an option of the game only"), std::string::npos) << r.err;
    }
    const RunResult help = run(NINESQUARE_ENTRY_BINARY, "--help", "");
    EXPECT_EQ(help.code, 0);
    // rfind from position 0 tests for a prefix: the usage must open the output.
    EXPECT_EQ(help.out.rfind("usage: ninesquare-entry", 0), 0u) << help.out;
}

TEST_F(ToolBinary, TheGamesFlagOpensTheBankCheckerHeadless) {
    // The flag has already opened the checker, so the bank-checker key closes it: the first two
    // dumps see it open on puzzle 2, the last one sees it inactive.
    const RunResult r = run(NINESQUARE_GAME_BINARY, "--headless --prefs p.db --bank-checker --script -",
                            "press kontrolPanel.SonrakiButtonBasildi\ndump kontrolPanel.sudokuNoText\n"
                            "dump kontrolPanel.cell:1,1\nkey bank-checker\ndump kontrolPanel\nquit\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\"name\":\"kontrolPanel.sudokuNoText\",\"tag\":\"\",\"active\":true,\"text\":\"Kolay-2\""),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\"name\":\"kontrolPanel\",\"tag\":\"\",\"active\":false"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"buttonHataliRakammi\":false"), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");
}

}  // namespace
}  // namespace ninesquare
