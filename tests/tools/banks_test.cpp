// The four banks as built into the game: sound, graded for their bank, reproducible from seed.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "board/bank_tables.h"
#include "tools/banks_command.h"
#include "tools/generator.h"
#include "tools/grader.h"
#include "tools/solver.h"

namespace ninesquare {
namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string checkedInText(int bank) {
    return readFile(std::string(NINESQUARE_BANK_DIR) + "/bank" + std::to_string(bank) + ".txt");
}

std::uint64_t seedOf(const std::string& text) {
    const auto at = text.find(", seed ");
    EXPECT_NE(at, std::string::npos);
    return std::stoull(text.substr(at + 7));
}

// Lines of a bank file that hold puzzles.
std::vector<std::string> puzzleLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    return lines;
}

TEST(Banks, BuiltInTablesAreTheCheckedInFiles) {
    for (int bank = 1; bank <= 4; ++bank) {
        const auto parsed = parseBankText(checkedInText(bank));
        ASSERT_TRUE(parsed);
        EXPECT_EQ(*parsed, builtInBank(bank)) << "bank " << bank;
    }
}

TEST(Banks, EveryPuzzleIsUniqueAndGradedForItsBank) {
    for (int bank = 1; bank <= 4; ++bank) {
        const BankRule& rule = bankRule(bank);
        const auto puzzles = builtInBank(bank);
        ASSERT_EQ(puzzles.size(), 100u);
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            SCOPED_TRACE("bank " + std::to_string(bank) + " puzzle " + std::to_string(i + 1));
            const BankPuzzle& p = puzzles[i];
            ASSERT_TRUE(isCompleteSolution(p.solution));
            EXPECT_GE(p.givenCount(), rule.minGivens);
            EXPECT_LE(p.givenCount(), rule.maxGivens);
            const SolveResult r = solveFast(p.puzzle(), 2);
            EXPECT_EQ(r.count, 1);
            EXPECT_EQ(r.solution, p.solution);
            const Grade g = gradePuzzle(p.puzzle());
            ASSERT_EQ(g.status, GradeStatus::Solved);
            EXPECT_EQ(g.difficulty(), rule.difficulty) << techniqueName(g.hardest);
        }
    }
}

TEST(Banks, NoPuzzleAppearsTwice) {
    std::vector<Grid> all;
    for (int bank = 1; bank <= 4; ++bank)
        for (const auto& p : builtInBank(bank)) all.push_back(p.puzzle());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
}

TEST(Banks, HoldTheFixedCells) {
    const auto b1 = builtInBank(1), b2 = builtInBank(2), b3 = builtInBank(3);
    EXPECT_EQ(b1[0], firstEasyPuzzle());
    EXPECT_EQ(gridToString(b1[0].puzzle()),
              ".31.2.4...5.6.41.8..7.5.2...9...53.4.1..76.2.4.5..3.1...2.4.7..5.41.2.3...3.6.94.");
    EXPECT_EQ(b1[0].givenCount(), 36);
    EXPECT_EQ(b1[99].solution[80], 6);  // (9, 9) of puzzle 100
    EXPECT_TRUE(b1[99].givens[80]);
    EXPECT_EQ(b2[0].solution[0], 6);    // (1, 1) of puzzle 1
    EXPECT_TRUE(b2[0].givens[0]);
    EXPECT_EQ(b3[0].solution[1], 4);    // (1, 2) of puzzle 1
    EXPECT_FALSE(b3[0].givens[1]);
}

// Generation is sequential, so the first puzzles of a short run are those of the full bank.
TEST(Banks, FirstPuzzlesComeBackFromTheSeed) {
    for (int bank = 1; bank <= 4; ++bank) {
        const std::string text = checkedInText(bank);
        const GeneratedBank g = generateBank(bank, seedOf(text), 6);
        const auto lines = puzzleLines(text);
        ASSERT_GE(lines.size(), g.puzzles.size());
        for (std::size_t i = 0; i < g.puzzles.size(); ++i)
            EXPECT_EQ(bankLine(g.puzzles[i]), lines[i]) << "bank " << bank << " puzzle " << i + 1;
    }
}

// The whole file, byte for byte. A few seconds with optimisation; an unoptimised build leaves
// it to the optimised configuration.
class BankReproduction : public ::testing::TestWithParam<int> {};

TEST_P(BankReproduction, CheckedInFileComesBackFromItsSeed) {
#ifndef __OPTIMIZE__
    GTEST_SKIP() << "full generation runs in the optimised build";
#endif
    const int bank = GetParam();
    const std::string text = checkedInText(bank);
    const GeneratedBank g = generateBank(bank, seedOf(text), 100);
    EXPECT_EQ(bankFileText(bank, g.seed, g.puzzles), text);
}

INSTANTIATE_TEST_SUITE_P(EveryBank, BankReproduction, ::testing::Values(1, 2, 3, 4));

TEST(Generator, SameSeedSameBankOtherSeedOtherBank) {
    const GeneratedBank a = generateBank(3, 99, 3), b = generateBank(3, 99, 3), c = generateBank(3, 100, 3);
    EXPECT_EQ(a.puzzles, b.puzzles);
    EXPECT_NE(a.puzzles, c.puzzles);
    EXPECT_EQ(a.puzzles[0].solution[1], 4);  // the fixed cell holds for any seed
    EXPECT_FALSE(a.puzzles[0].givens[1]);
    const GeneratedBank m = generateBank(2, 5, 1);
    EXPECT_EQ(m.puzzles[0].solution[0], 6);
    EXPECT_TRUE(m.puzzles[0].givens[0]);
}

}  // namespace
}  // namespace ninesquare
