// Solution counting: every solver path shares one signature and counts up to a limit.
#pragma once

#include <array>
#include <cstdint>

#include "tools/prng.h"
#include "tools/sudoku_grid.h"

namespace ninesquare {

struct SolveResult {
    int count = 0;              // solutions found, never more than the limit asked for
    Grid solution{};            // the first solution found; all zero when count == 0
    std::uint64_t nodes = 0;    // search states visited (machine-independent effort)
    std::uint64_t guesses = 0;  // candidates tried at branch points
    std::uint64_t branches = 0; // branch points: states where the search had to choose
};

// Counts the completions of `puzzle` (0 = empty cell), stopping once `limit` are found
// (a limit below 1 counts as 1). Givens that clash give 0.
using SolverFunction = SolveResult (*)(const Grid& puzzle, int limit);

// Per digit a set of cells in three band words; naked and hidden singles and the box-line
// interactions of every band and stack propagated to a fixpoint; each branch point splits on
// one digit of a cell (a cell with two digits when there is one): take it, or rule it out.
// The one used by the generator, the grader and the game tools.
SolveResult solveFast(const Grid& puzzle, int limit);
// Per cell a candidate mask, naked and hidden singles propagated to a fixpoint, branching on
// the cell with the fewest candidates, every candidate in turn. The random grid filler is
// built on it; kept as a second propagating path and as the benchmark's earlier figures.
SolveResult solveBitmask(const Grid& puzzle, int limit);
// Plain backtracking that recomputes candidates from the digits at every step. Slow but
// independent of the fast path; tests cross-check the two.
SolveResult solveReference(const Grid& puzzle, int limit);

struct SolverPath {
    const char* name;
    SolverFunction solve;
};
// Every solver path, for tests and benchmarks that must cover all of them.
const std::array<SolverPath, 3>& solverPaths();

// solveFast(puzzle, 2).count == 1.
bool hasUniqueSolution(const Grid& puzzle);

// A uniformly shuffled search for a complete valid grid; the same generator state gives the
// same grid on every platform.
Grid randomCompleteGrid(Prng& rng);

}  // namespace ninesquare
