// The ninesquare-banks command: generate writes what the generator makes, summary and list
// print the banks, bad arguments get the usage and exit code 2.
#include "tools/banks_command.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/generator.h"

namespace ninesquare {
namespace {

namespace fs = std::filesystem;

struct CommandRun {
    int code;
    std::string out, err;
};

CommandRun run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = runBanksCommand(args, out, err);
    return {code, out.str(), err.str()};
}

fs::path freshDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps two test runs on one machine (two configurations, two checkouts) apart.
    fs::path dir = fs::temp_directory_path() /
                   (std::string("ninesquare-banks-") + info->name() + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    return dir;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(BanksCommand, GenerateWritesExactlyWhatTheGeneratorMakes) {
    const fs::path dir = freshDir() / "new";
    const CommandRun r = run({"generate", "--seed", "7", "--count", "3", "--out", dir.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    for (int bank = 1; bank <= 4; ++bank) {
        const GeneratedBank g = generateBank(bank, 7, 3);
        EXPECT_EQ(readFile(dir / ("bank" + std::to_string(bank) + ".txt")), bankFileText(bank, 7, g.puzzles));
        EXPECT_NE(r.out.find("bank" + std::to_string(bank) + ".txt: 3 puzzles"), std::string::npos) << r.out;
    }
    // The files read back: list prints them, one line per puzzle.
    const CommandRun listed = run({"list", "--from", dir.string(), "--bank", "2"});
    ASSERT_EQ(listed.code, 0) << listed.err;
    const BankPuzzle first = generateBank(2, 7, 1).puzzles[0];
    EXPECT_EQ(listed.out.substr(0, listed.out.find('\n')),
              "2 1 " + gridToString(first.puzzle(), '.') + " " + gridToString(first.solution, '0'));
    EXPECT_EQ(std::count(listed.out.begin(), listed.out.end(), '\n'), 3);
    fs::remove_all(dir.parent_path());
}

TEST(BanksCommand, GenerateOneBankOnly) {
    const fs::path dir = freshDir();
    ASSERT_EQ(run({"generate", "--seed", "3", "--count", "2", "--bank", "4", "--out", dir.string()}).code, 0);
    EXPECT_TRUE(fs::exists(dir / "bank4.txt"));
    EXPECT_FALSE(fs::exists(dir / "bank1.txt"));
    fs::remove_all(dir);
}

TEST(BanksCommand, SummaryShowsEveryBuiltInBank) {
    const CommandRun r = run({"summary"});
    ASSERT_EQ(r.code, 0) << r.err;
    for (const char* line : {"bank 1 (easy): 100 puzzles, every puzzle unique (100 of 100)",
                             "bank 2 (medium): 100 puzzles, every puzzle unique (100 of 100)",
                             "bank 3 (hard): 100 puzzles, every puzzle unique (100 of 100)",
                             "bank 4 (expert): 100 puzzles, every puzzle unique (100 of 100)",
                             "fit the bank (difficulty 1, 30..42 givens, unique): 100 of 100",
                             "fit the bank (difficulty 4, 17..41 givens, unique): 100 of 100"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
}

TEST(BanksCommand, SummaryFlagsAPuzzleWithTwoSolutions) {
    BankPuzzle p = firstEasyPuzzle();
    p.givens[20] = false;  // (3, 3): the puzzle now has five completions
    const std::string s = bankSummary(1, {firstEasyPuzzle(), p});
    EXPECT_NE(s.find("NOT every puzzle unique (1 of 2)"), std::string::npos) << s;
    EXPECT_NE(s.find("givens: min 35, max 36; 35 x1, 36 x1"), std::string::npos) << s;
    EXPECT_NE(s.find("): 1 of 2"), std::string::npos) << s;
}

TEST(BanksCommand, ListPrintsFourHundredLines) {
    const CommandRun r = run({"list"});
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 400);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
              "1 1 .31.2.4...5.6.41.8..7.5.2...9...53.4.1..76.2.4.5..3.1...2.4.7..5.41.2.3...3.6.94. "
              "831729465259634178647851293796215384318476529425983617962348751574192836183567942");
    EXPECT_NE(r.out.find("\n4 100 "), std::string::npos);
}

TEST(BanksCommand, BadArgumentsGetTheUsageAndExitCode2) {
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"make"},
        {"generate"},
        {"generate", "--seed"},
        {"generate", "--seed", "-1"},
        {"generate", "--seed", "12x"},
        {"generate", "--seed", "99999999999999999999999"},
        {"generate", "--seed", "1", "--count", "0"},
        {"generate", "--seed", "1", "--count", "101"},
        {"generate", "--seed", "1", "--bank", "5"},
        {"generate", "--seed", "1", "--out", ""},
        {"generate", "--seed", "1", "--from", "x"},
        {"generate", "--seed", "1", "--colour", "red"},
        {"summary", "--seed", "1"},
        {"summary", "--bank", "1"},
        {"list", "--bank", "0"},
        {"list", "extra"},
    };
    for (const auto& args : bad) {
        const CommandRun r = run(args);
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        EXPECT_EQ(r.code, 2) << joined;
        EXPECT_NE(r.err.find("usage: ninesquare-banks generate --seed N"), std::string::npos) << joined;
        EXPECT_TRUE(r.out.empty()) << joined;
    }
}

TEST(BanksCommand, UnreadableOrBrokenBankFilesExitWith1) {
    const fs::path dir = freshDir();
    EXPECT_EQ(run({"summary", "--from", dir.string()}).code, 1);
    fs::create_directories(dir);
    ASSERT_EQ(run({"generate", "--seed", "1", "--count", "1", "--out", dir.string()}).code, 0);
    {
        std::ofstream f(dir / "bank3.txt", std::ios::app);
        f << "123\n";
    }
    const CommandRun r = run({"list", "--from", dir.string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("bank3.txt, line 3"), std::string::npos) << r.err;
    fs::remove_all(dir);
}

TEST(BankText, ReadsWhatItWritesAndNamesTheBadLine) {
    const BankPuzzle p = firstEasyPuzzle();
    const std::string text = bankFileText(1, 42, {p, p});
    EXPECT_EQ(parseBankText(text), (std::vector<BankPuzzle>{p, p}));
    std::string crlf = "# comment\r\n" + bankLine(p) + "\r\n\r\n";
    EXPECT_EQ(parseBankText(crlf), (std::vector<BankPuzzle>{p}));

    const std::string good = bankLine(p);
    struct Case {
        std::string line;
        const char* why;
    };
    std::string badDigit = good, badFlag = good, badGrid = good, noSpace = good;
    badDigit[5] = '0';
    badFlag[100] = '2';
    std::swap(badGrid[0], badGrid[1]);  // two cells of line X = 1 swapped: columns now clash
    noSpace[81] = '1';
    for (const Case& c : {Case{good.substr(1), "expected 81 digits"}, Case{badDigit, "1..9"},
                          Case{badFlag, "0 or 1"}, Case{badGrid, "breaks a line or block"},
                          Case{noSpace, "expected 81 digits"}}) {
        std::string error;
        EXPECT_FALSE(parseBankText("# head\n" + good + "\n" + c.line + "\n", &error)) << c.why;
        EXPECT_NE(error.find("line 3: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace ninesquare
