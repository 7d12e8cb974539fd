// The shared table of puzzles with their exact solution counts, read from data/solver_cases.txt,
// and the sample of the benchmark sets in the same form.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/sudoku_grid.h"

namespace ninesquare::testing {

struct PuzzleCase {
    std::string text;         // the puzzle as written in the table
    Grid puzzle{};
    int count = 0;            // exact count, or a lower bound when atLeast
    bool atLeast = false;
    std::optional<Grid> solution;
};

// Every case of the table (or of another file of the same form in the test data folder); a
// malformed line fails the calling test.
std::vector<PuzzleCase> loadPuzzleCases(const std::string& file = "solver_cases.txt");

}  // namespace ninesquare::testing
