// Reads the shared solver table; every line is puzzle:count[:solution].
#include "puzzle_cases.h"

#include <gtest/gtest.h>

#include <fstream>

namespace ninesquare::testing {

// Reads the file line by line, splits each line at its colons and collects the parsed cases in
// file order. The checks are non-fatal expectations, since a fatal assertion cannot be used in a
// function that returns a value; a bad grid fails the calling test while reading goes on.
std::vector<PuzzleCase> loadPuzzleCases(const std::string& file) {
    std::vector<PuzzleCase> cases;
    std::ifstream in(std::string(NINESQUARE_TOOLS_TEST_DATA) + "/" + file);
    EXPECT_TRUE(in.good()) << "cannot open " << file;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        PuzzleCase c;
        const auto first = line.find(':');
        const auto second = line.find(':', first + 1);
        c.text = line.substr(0, first);
        const auto puzzle = parseGrid(c.text);
        EXPECT_TRUE(puzzle.has_value()) << line;
        if (!puzzle || first == std::string::npos) continue;
        c.puzzle = *puzzle;
        std::string count = line.substr(first + 1, second == std::string::npos ? std::string::npos
                                                                                : second - first - 1);
        // A trailing plus makes the count a lower bound: "3+" gives count 3 with atLeast set.
        if (!count.empty() && count.back() == '+') {
            c.atLeast = true;
            count.pop_back();
        }
        c.count = std::stoi(count);
        if (second != std::string::npos) {
            c.solution = parseGrid(line.substr(second + 1));
            EXPECT_TRUE(c.solution.has_value()) << line;
        }
        cases.push_back(c);
    }
    // Keeps a nearly empty table from letting the callers' loops pass unnoticed.
    EXPECT_GE(cases.size(), 10u);
    return cases;
}

}  // namespace ninesquare::testing
