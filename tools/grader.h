// The human-style grader: solves with the easiest technique that makes progress at every step
// and reports the hardest technique it needed and a score.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "tools/sudoku_grid.h"

namespace ninesquare {

// Easiest first; the grader always tries them in this order.
enum class Technique : std::uint8_t {
    FullHouse,
    NakedSingle,
    HiddenSingle,
    Pointing,
    Claiming,
    NakedPair,
    HiddenPair,
    NakedTriple,
    HiddenTriple,
    NakedQuad,
    HiddenQuad,
    XWing,
    Swordfish,
    XYWing,
    XYZWing,
    XChain,
    XYChain,
    Guess,
};
inline constexpr int kTechniqueCount = static_cast<int>(Technique::Guess) + 1;

// "full house", "naked pair", "X-Wing", ... (tool output, not game text).
const char* techniqueName(Technique t);
// Points added to the score for every step that uses the technique.
int techniqueWeight(Technique t);
// The bank a technique belongs to when it is the hardest one a puzzle needs: 1 singles,
// 2 locked candidates and pairs/triples, 3 quads, fish and wings, 4 chains and guessing.
int techniqueDifficulty(Technique t);

enum class GradeStatus : std::uint8_t {
    Solved,             // one solution, reached with the techniques allowed
    NoSolution,         // the givens clash or lead to a contradiction
    MultipleSolutions,  // more than one completion: no technique can finish it
    TooHard,            // stuck with every technique allowed (guessing not allowed)
};

struct GradeOptions {
    Technique hardestAllowed = Technique::Guess;
};

struct Grade {
    GradeStatus status = GradeStatus::NoSolution;
    Technique hardest = Technique::FullHouse;  // hardest technique used (meaningful when Solved)
    int score = 0;                             // sum of the weights of every step
    int steps = 0;
    std::array<int, kTechniqueCount> uses{};   // steps per technique
    Grid solution{};                           // the completed grid when Solved
    // techniqueDifficulty(hardest) for a solved puzzle, 0 otherwise.
    int difficulty() const { return status == GradeStatus::Solved ? techniqueDifficulty(hardest) : 0; }
};

Grade gradePuzzle(const Grid& puzzle, const GradeOptions& options = {});

// ---- single steps, for fixtures and for tools that show the way to a solution -----------------

// A position in the middle of solving: the digits placed so far and, for every empty cell,
// its remaining candidates (bit d-1 stands for digit d; filled cells hold 0).
struct PencilGrid {
    Grid digits{};
    std::array<std::uint16_t, 81> candidates{};
};

// The digits of `puzzle` with every candidate that no peer rules out.
PencilGrid pencilMarks(const Grid& puzzle);

struct GradeStep {
    Technique technique = Technique::FullHouse;
    int placedCell = -1;  // a single places one digit; every other technique eliminates
    int placedDigit = 0;
    std::vector<std::pair<int, int>> eliminated;  // (cell, digit)
};

// Finds the easiest step up to `hardestAllowed` (never a guess), applies it to `grid` and
// describes it; nullopt when none applies. A contradiction in the grid is not detected here.
std::optional<GradeStep> applyNextStep(PencilGrid& grid, Technique hardestAllowed);

// ---- one step explained, for a hint that teaches ----------------------------------------------

// What justifies a step, beside what it does (GradeStep). Units are numbered as in
// sudoku::units(): rows (lines of equal X) 0..8, columns 9..17, boxes 18..26.
//   full house, hidden single: units = {the unit}, cells = the unit's other cells
//   naked single: units = {row, column, box of the cell}, cells = the peers holding a digit
//   pointing: units = {box, line}, cells = the box's places for the digit
//   claiming: units = {line, box}, cells = the line's places for the digit
//   naked/hidden subsets: units = {the unit}, cells = the subset's cells, digits = its digits
//   X-Wing, Swordfish: units = base lines then cover lines, cells = the places on the base lines
//   XY-Wing, XYZ-Wing: cells = {pivot, wing, wing}, digits = {the digit removed}
//   X-chain, XY-chain: cells = the chain from one end to the other, digits = {the digit removed}
struct StepReason {
    std::vector<int> units;
    std::vector<int> cells;
    std::vector<int> digits;
};

struct ExplainedStep {
    GradeStep step;
    StepReason reason;
    // The cells the step acts on: the cell placed, or every cell that loses a candidate.
    std::vector<int> actedCells;
};

// The easiest step up to `hardestAllowed` (never a guess) from `grid`, explained; `grid` is left
// as it is. nullopt when none applies. Finds exactly the step applyNextStep would take.
std::optional<ExplainedStep> explainNextStep(const PencilGrid& grid, Technique hardestAllowed);

}  // namespace ninesquare
