// The entry tool's check line: what it says of the typed grid, of the marked givens, of the
// grade and the bank, and the bank line that puts the puzzle in the game as the tool shows it.
#include "tools/bank_text.h"
#include "tools/entry_tool.h"
#include "tools/generator.h"
#include "tools/grader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace ninesquare {
namespace {

BankPuzzle bankPuzzle(int bank, int number) {
    std::ifstream in(std::string(NINESQUARE_BANK_DIR) + "/bank" + std::to_string(bank) + ".txt");
    std::ostringstream all;
    all << in.rdbuf();
    auto puzzles = parseBankText(all.str());
    if (!puzzles || static_cast<int>(puzzles->size()) < number) throw std::runtime_error("no bank puzzle");
    return (*puzzles)[static_cast<std::size_t>(number - 1)];
}

// A bank puzzle as the author types it in the tool: the game's row r, column c is the tool's
// X = c, Y = 10 - r.
TypedPuzzle typedFrom(const BankPuzzle& p) {
    TypedPuzzle t;
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y) {
            const int tool = 9 * (x - 1) + (y - 1), game = 9 * (9 - y) + (x - 1);
            t.digits[tool] = p.solution[game];
            t.givens[tool] = p.givens[game];
        }
    return t;
}

bool contains(const std::string& line, const std::string& part) { return line.find(part) != std::string::npos; }

TEST(EntryCheckLine, ABankPuzzleTypedInIsCompleteUniqueGradedForItsBankAndComesBackAsItsBankLine) {
    for (int bank = 1; bank <= 4; ++bank) {
        for (int number : {1, 57, 100}) {
            const BankPuzzle p = bankPuzzle(bank, number);
            const std::string line = entryCheckLine(typedFrom(p));
            const BankRule& rule = bankRule(bank);
            SCOPED_TRACE(line);
            EXPECT_EQ(line.rfind("check: the typed grid is a valid complete grid; " + std::to_string(p.givenCount()) +
                                     " marked givens admit 1 solution; grade: ",
                                 0),
                      0u);
            EXPECT_TRUE(contains(line, "; fits bank " + std::to_string(bank) + " (" + rule.name + ", " +
                                           std::to_string(rule.minGivens) + ".." + std::to_string(rule.maxGivens) +
                                           " givens)"));
            const Grade grade = gradePuzzle(p.puzzle());
            EXPECT_TRUE(contains(line, std::string("grade: ") + techniqueName(grade.hardest) + ", score " +
                                           std::to_string(grade.score)));
            const std::string tail = "; bank line: " + bankLine(p);
            ASSERT_GE(line.size(), tail.size());
            EXPECT_EQ(line.substr(line.size() - tail.size()), tail);
        }
    }
}

TEST(EntryCheckLine, SaysWhatIsWrongWithTheGridAndHowManySolutionsTheGivensAdmit) {
    const BankPuzzle p = bankPuzzle(1, 1);
    struct Case {
        const char* what;
        std::function<void(TypedPuzzle&)> change;
        const char* expected;  // the line, up to its grade part
    };
    const Case cases[] = {
        {"nothing typed", [](TypedPuzzle& t) { t = TypedPuzzle{}; },
         "check: the typed grid is not complete (81 cells empty); 0 marked givens admit 2 or more solutions"},
        {"one cell left empty, no givens",
         [](TypedPuzzle& t) {
             t.digits[40] = 0;
             t.givens.fill(false);
         },
         "check: the typed grid is not complete (1 cell empty); 0 marked givens admit 2 or more solutions"},
        {"two cells of a line swapped, every cell marked",
         [](TypedPuzzle& t) {
             std::swap(t.digits[0], t.digits[1]);
             t.givens.fill(true);
         },
         "check: the typed grid is not valid (a digit repeats in a line or block); 81 marked givens admit 0 solutions"},
        {"one given, a full grid",
         [](TypedPuzzle& t) {
             t.givens.fill(false);
             t.givens[7] = true;
         },
         "check: the typed grid is a valid complete grid; 1 marked given admits 2 or more solutions"},
    };
    for (const Case& c : cases) {
        TypedPuzzle t = typedFrom(p);
        c.change(t);
        EXPECT_EQ(entryCheckLine(t), c.expected) << c.what;
    }
}

TEST(EntryCheckLine, AUniquePuzzleOutsideItsBanksGivenRangeOrWithOtherTypedDigitsIsSaidSo) {
    TypedPuzzle all = typedFrom(bankPuzzle(1, 1));
    all.givens.fill(true);
    const std::string full = entryCheckLine(all);
    EXPECT_TRUE(contains(full, "81 marked givens admit 1 solution; grade: ")) << full;
    EXPECT_TRUE(contains(full, "; bank 1 (easy) by its grade, but 81 givens lie outside its 30..42")) << full;

    // The givens of a bank puzzle with a wrong digit typed into one of its other cells.
    TypedPuzzle wrong = typedFrom(bankPuzzle(2, 1));
    int open = 0;
    while (wrong.givens[open]) ++open;
    wrong.digits[open] = static_cast<std::uint8_t>(wrong.digits[open] % 9 + 1);
    const std::string line = entryCheckLine(wrong);
    EXPECT_TRUE(contains(line, "check: the typed grid is not valid")) << line;
    EXPECT_TRUE(contains(line, " admit 1 solution (typed digits differ from it); grade: ")) << line;
    EXPECT_FALSE(contains(line, "bank line")) << line;
}

}  // namespace
}  // namespace ninesquare
