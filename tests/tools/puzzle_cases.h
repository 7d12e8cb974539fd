// The shared table of puzzles with their exact solution counts, read from data/solver_cases.txt.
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

// Every case of the table; a malformed line fails the calling test.
std::vector<PuzzleCase> loadPuzzleCases();

}  // namespace ninesquare::testing
