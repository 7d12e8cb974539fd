// The grader against the shared table, one fixture per technique, and a soundness sweep.
#include "tools/grader.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include "puzzle_cases.h"
#include "tools/solver.h"

namespace ninesquare {
namespace {

// Grades puzzles and checks each verdict against a source outside the grader: the solution counts
// of the shared table, the solver, a known full grid, or eliminations worked out by hand. Tests of
// whole puzzles go through gradePuzzle, while the step tests build a PencilGrid and pass it to
// applyNextStep, which changes it in place and reports what it did. The last test ties the two
// routes together by replaying a grading step by step. Random tests seed their own Prng with a
// constant, so a failure repeats on the next run.
TEST(Grader, JudgesEveryPuzzleOfTheSharedTable) {
    for (const auto& c : testing::loadPuzzleCases()) {
        SCOPED_TRACE(c.text);
        const Grade g = gradePuzzle(c.puzzle);
        if (c.count == 0) {
            EXPECT_EQ(g.status, GradeStatus::NoSolution);
        } else if (c.count == 1 && !c.atLeast) {
            // The assertion is fatal because the solution and difficulty below mean something only
            // for a solved grade.
            ASSERT_EQ(g.status, GradeStatus::Solved);
            EXPECT_TRUE(isCompleteSolution(g.solution));
            if (c.solution) {
                EXPECT_EQ(g.solution, *c.solution);
            }
            EXPECT_GT(g.difficulty(), 0);
        } else {
            EXPECT_EQ(g.status, GradeStatus::MultipleSolutions);
            EXPECT_EQ(g.difficulty(), 0);
        }
    }
}

// Whole puzzles whose hardest step is the technique named; without it the grader is stuck.
struct TechniqueFixture {
    // Must be the hardest step of the whole grading, not merely one that occurs in it.
    Technique technique;
    const char* puzzle;
};

// The order matters: the score test picks entries 0, 9 and 15 by index, expecting FullHouse, XWing
// and Guess there. NakedQuad and HiddenQuad have no puzzle here and are covered by hand-built
// positions further down.
const TechniqueFixture kFixtures[] = {
    {Technique::FullHouse, "853..19.2912537.64.478925..2.6458731.812794.647516329873891462.16.7.5389.2938.147"},
    {Technique::NakedSingle, "31.297685..84.137.27683549...958312618.726.34623149857937.542188.137.5.9452918.63"},
    {Technique::HiddenSingle, "..8.56....6....5...5.823...5.......6..156..3.693247851286..57134.76....59.5738642"},
    {Technique::Pointing, "384752961...39..............9...3..5.6.579124..5146398..9...2.......57.91..967.43"},
    {Technique::Claiming, "...68...9..847..31....9145......39.6...5..7.....76..8..15..8.....2.3..65..7..6194"},
    {Technique::NakedPair, ".3.56..2....7.9...7..2..1.98173.2....42.5.....9.87.23...8.2..656....7..2..96..47."},
    {Technique::HiddenPair, "......238......49..62.9..757....6.5.....4..8..5.719.4..4.9..5...96.728....146...."},
    {Technique::NakedTriple, ".1.3...5.3..5.1....8.24......4..693..62............8...96.3...1.7..8..94.....57.."},
    {Technique::HiddenTriple, "92..4......8.5..4...........5..6..13.....37...81....69..7.32.54...5.....43...6.7."},
    {Technique::XWing, "5......32413..2.......3.47.824....5.7......8.....7...4..7.49.1.25..6.8.314.5.37.."},
    {Technique::Swordfish, "3.2.....7..147...........191....3.58..37..92.9.8..2.....716...3....27......58..7."},
    {Technique::XYWing, "........9396....5.8.2..9.6.754..36..2..7..39..3.185..4.27..69814.8..17.....827..."},
    {Technique::XYZWing, "...6.37.26..79.134.....4.6585...6.....258.6.9.6.9..5..54.8.....9813..2.6..3.69..."},
    {Technique::XChain, ".46.....558...12392..57.46....3.7..4.7.6.4.233.49.27...9..43.1.4.5..6..772.195.4."},
    {Technique::XYChain, "187..5.29629.8...55.3.9.6....1.6..47.56..328.......3..392.57.6...49......153....2"},
    {Technique::Guess, "..49.....2.....75.5..6.....1...7.4.8...36..71.5614..396..79.3.4..7.3...543...6197"},
};

TEST(Grader, NamesTheTechniqueEachFixtureNeeds) {
    for (const auto& f : kFixtures) {
        SCOPED_TRACE(techniqueName(f.technique));
        const Grid puzzle = *parseGrid(f.puzzle);
        const Grade g = gradePuzzle(puzzle);
        ASSERT_EQ(g.status, GradeStatus::Solved);
        EXPECT_EQ(g.hardest, f.technique) << techniqueName(g.hardest);
        EXPECT_GE(g.uses[static_cast<int>(f.technique)], 1);
        EXPECT_EQ(g.solution, solveFast(puzzle, 1).solution);
        if (f.technique != Technique::FullHouse) {
            // Relies on the enum running from easiest to hardest, so that the value before a
            // technique is the cap just below it. Being too hard under that cap and solved under
            // the technique's own cap pins the requirement from both sides. FullHouse is left out
            // because it is the first entry and has no lower cap to try.
            const auto easier = static_cast<Technique>(static_cast<int>(f.technique) - 1);
            EXPECT_EQ(gradePuzzle(puzzle, {easier}).status, GradeStatus::TooHard);
        }
        EXPECT_EQ(gradePuzzle(puzzle, {f.technique}).status, GradeStatus::Solved);
    }
}

TEST(Grader, ScoreAddsTheWeightOfEveryStep) {
    // Recomputes both totals from the use counts, so a step booked in one place but not the other
    // shows up. A technique used 3 times adds 3 to the steps and 3 times its weight to the score.
    const Grade g = gradePuzzle(*parseGrid(kFixtures[9].puzzle));
    int score = 0, steps = 0;
    for (int t = 0; t < kTechniqueCount; ++t) {
        score += g.uses[t] * techniqueWeight(static_cast<Technique>(t));
        steps += g.uses[t];
    }
    EXPECT_EQ(g.score, score);
    EXPECT_EQ(g.steps, steps);
    EXPECT_GT(gradePuzzle(*parseGrid(kFixtures[15].puzzle)).score,
              gradePuzzle(*parseGrid(kFixtures[0].puzzle)).score);
}

// ---- positions built by hand: every candidate open except where a fixture narrows them ------

PencilGrid openGrid() {
    PencilGrid g;
    // Nine set bits, one for each digit from 1 to 9.
    g.candidates.fill(0x1FF);
    return g;
}

// Builds a candidate mask with digit d at bit d - 1, so digits({1, 3}) is 1 | 4 = 5. Digits must
// lie in 1 to 9.
std::uint16_t digits(std::initializer_list<int> ds) {
    std::uint16_t m = 0;
    for (int d : ds) m |= static_cast<std::uint16_t>(1u << (d - 1));
    return m;
}

// Orders eliminations by cell and then by digit, so the tests don't depend on the order in which a
// step lists them. The expected lists must be written in that same order.
std::vector<std::pair<int, int>> sorted(std::vector<std::pair<int, int>> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST(GraderSteps, NakedQuadClearsItsDigitsFromTheRestOfTheLine) {
    PencilGrid g = openGrid();
    // The four cells share the digits 1 to 4, yet any two of them hold at least three digits and
    // any three hold all four. No naked pair or triple can therefore fire first. The fourth cell
    // lies in the next block, so the row is the only unit that holds the whole quad.
    g.candidates[0] = digits({1, 2});
    g.candidates[1] = digits({2, 3});
    g.candidates[2] = digits({3, 4});
    g.candidates[3] = digits({1, 4});
    const auto step = applyNextStep(g, Technique::Guess);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->technique, Technique::NakedQuad);
    std::vector<std::pair<int, int>> expected;
    for (int c = 4; c < 9; ++c)
        for (int d = 1; d <= 4; ++d) expected.emplace_back(c, d);
    EXPECT_EQ(sorted(step->eliminated), expected);
    // Confirms that the step was also applied to the grid and not just reported.
    EXPECT_EQ(g.candidates[4], digits({5, 6, 7, 8, 9}));
}

TEST(GraderSteps, HiddenQuadClearsTheOtherDigitsOfItsCells) {
    PencilGrid g = openGrid();
    // With 1 to 4 removed from the last five cells of the row, those digits fit only in cells 0 to
    // 3. They spread over two blocks, which keeps claiming from applying first. The step should
    // strip 5 to 9 from the four cells, 20 eliminations in all.
    for (int c = 4; c < 9; ++c) g.candidates[c] = digits({5, 6, 7, 8, 9});
    const auto step = applyNextStep(g, Technique::Guess);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->technique, Technique::HiddenQuad);
    std::vector<std::pair<int, int>> expected;
    for (int c = 0; c < 4; ++c)
        for (int d = 5; d <= 9; ++d) expected.emplace_back(c, d);
    EXPECT_EQ(sorted(step->eliminated), expected);
}

TEST(GraderSteps, XWingClearsBothColumns) {
    PencilGrid g = openGrid();
    // Clearing bit 0 removes digit 1, leaving it only in columns 1 and 7 of rows 0 and 4. The
    // columns lie in different blocks, so neither row confines the digit to one block. The seven
    // other rows each lose it in both columns, 14 eliminations.
    for (int row : {0, 4})
        for (int col = 0; col < 9; ++col)
            if (col != 1 && col != 7) g.candidates[row * 9 + col] &= static_cast<std::uint16_t>(~1u);
    const auto step = applyNextStep(g, Technique::Guess);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->technique, Technique::XWing);
    std::vector<std::pair<int, int>> expected;
    for (int row = 0; row < 9; ++row)
        if (row != 0 && row != 4)
            for (int col : {1, 7}) expected.emplace_back(row * 9 + col, 1);
    EXPECT_EQ(sorted(step->eliminated), expected);
    // Runs on the grid as the XWing step left it, so it also shows that those eliminations open up
    // nothing simpler.
    EXPECT_FALSE(applyNextStep(g, Technique::HiddenTriple)) << "nothing easier applies";
}

TEST(GraderSteps, XYWingClearsTheCellsThatSeeBothPincers) {
    PencilGrid g = openGrid();
    // If the pivot is 1, cell 4 must be 3; if it is 2, cell 19 must be 3. One pincer is 3 either
    // way, so a cell that sees both cannot be.
    g.candidates[0] = digits({1, 2});    // pivot (1,1)
    g.candidates[4] = digits({1, 3});    // pincer in its line (1,5)
    g.candidates[19] = digits({2, 3});   // pincer in its block (3,2)
    const auto step = applyNextStep(g, Technique::Guess);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->technique, Technique::XYWing);
    // Cells that see (1,5) and (3,2): (1,2), (1,3) in line X = 1, and (3,4), (3,5), (3,6).
    const std::vector<std::pair<int, int>> expected = {{1, 3}, {2, 3}, {21, 3}, {22, 3}, {23, 3}};
    EXPECT_EQ(sorted(step->eliminated), expected);
}

// Stepping through many random minimal puzzles: every placement and elimination agrees with
// the one solution; where the grader is stuck the right digit is put in by hand.
TEST(GraderSteps, EveryStepAgreesWithTheSolution) {
    Prng rng(77);
    int techniquesSeen[kTechniqueCount] = {};
    for (int round = 0; round < 150; ++round) {
        const Grid full = randomCompleteGrid(rng);
        Grid puzzle = full;
        int cells[81];
        for (int i = 0; i < 81; ++i) cells[i] = i;
        rng.shuffle(cells, cells + 81);
        // Tries each given once in random order and puts it back when uniqueness is lost. One pass
        // is enough for a minimal puzzle, because a given that was needed stays needed once
        // further givens are gone.
        for (int c : cells) {
            const auto keep = puzzle[c];
            puzzle[c] = 0;
            if (!hasUniqueSolution(puzzle)) puzzle[c] = keep;
        }
        PencilGrid g = pencilMarks(puzzle);
        // Ends the loop if steps stop making progress, and the comparison after it then fails.
        // Real progress needs far fewer rounds: there are at most 81 digits to place and 729
        // candidates to remove.
        for (int guard = 0; guard < 2000 && g.digits != full; ++guard) {
            const auto step = applyNextStep(g, Technique::Guess);
            if (!step) {
                for (int c = 0; c < 81; ++c)
                    if (!g.digits[c]) {
                        // A digit set by hand needs the matching pencil mark updates, or later
                        // steps would reason from stale candidates. Placing 5, for example,
                        // empties the cell's own mask and clears bit 4 in all its peers. Only the
                        // first empty cell is filled, so the grader gets another try with as
                        // little help as possible.
                        g.digits[c] = full[c];
                        g.candidates[c] = 0;
                        for (auto p : sudoku::peers()[c])
                            g.candidates[p] &= static_cast<std::uint16_t>(~(1u << (full[c] - 1)));
                        break;
                    }
                continue;
            }
            ++techniquesSeen[static_cast<int>(step->technique)];
            // A negative placedCell marks a step that only removes candidates, and such a step
            // must remove at least one.
            if (step->placedCell >= 0) {
                ASSERT_EQ(step->placedDigit, full[step->placedCell])
                    << techniqueName(step->technique) << " in " << gridToString(puzzle);
            } else {
                ASSERT_FALSE(step->eliminated.empty());
            }
            for (const auto& [cell, digit] : step->eliminated)
                ASSERT_NE(digit, full[cell]) << techniqueName(step->technique) << " in " << gridToString(puzzle);
            // Looks at the grid itself, not the report, so a true candidate that was cleared
            // without being listed in eliminated is caught too.
            for (int c = 0; c < 81; ++c)
                if (!g.digits[c]) {
                    ASSERT_TRUE(g.candidates[c] & (1u << (full[c] - 1)));
                }
        }
        ASSERT_EQ(g.digits, full);
    }
    // Guards against a sweep that passes only because the harder techniques never came up.
    for (auto t : {Technique::HiddenSingle, Technique::Pointing, Technique::NakedPair, Technique::XYWing,
                   Technique::XChain, Technique::XYChain})
        EXPECT_GT(techniquesSeen[static_cast<int>(t)], 0) << techniqueName(t);
}

// A whole grading keeps its own bookkeeping for the singles and the consistency check; a
// single step scans the grid. Both must take the same steps: the banks depend on it. Random
// puzzles thinned to any number of givens (unique, with many completions, and with a changed
// given that leaves none) are graded both ways up to every cap.
TEST(GraderSteps, WholeGradingTakesTheStepsOfSingleSteps) {
    Prng rng(2024);
    int compared = 0;
    for (int round = 0; round < 120; ++round) {
        const Grid full = randomCompleteGrid(rng);
        Grid puzzle{};
        int cells[81];
        for (int i = 0; i < 81; ++i) cells[i] = i;
        rng.shuffle(cells, cells + 81);
        const int givens = rng.between(20, 45);
        for (int i = 0; i < givens; ++i) puzzle[cells[i]] = full[cells[i]];
        // Moves the digit to the next one, with 9 wrapping to 1, so it always changes and stays in
        // range. cells[0] is always a given because at least 20 are placed.
        if (round % 4 == 0) puzzle[cells[0]] = static_cast<std::uint8_t>(puzzle[cells[0]] % 9 + 1);
        // The changed digit may clash directly with another given; such grids are skipped.
        if (!isConsistent(puzzle)) continue;
        for (const Technique cap : {Technique::HiddenSingle, Technique::HiddenTriple, Technique::XYZWing,
                                    Technique::XYChain}) {
            SCOPED_TRACE(std::string(techniqueName(cap)) + " " + gridToString(puzzle));
            const Grade whole = gradePuzzle(puzzle, {cap});
            if (whole.status == GradeStatus::NoSolution) continue;  // stepping does not check for it
            PencilGrid g = pencilMarks(puzzle);
            std::array<int, kTechniqueCount> uses{};
            int steps = 0;
            // Replays from fresh pencil marks until no step within the cap applies. Use counts are
            // compared even when the grading ended unsolved, but the final digits only when it was
            // solved.
            while (const auto s = applyNextStep(g, cap)) {
                ++uses[static_cast<int>(s->technique)];
                ++steps;
            }
            EXPECT_EQ(whole.uses, uses);
            EXPECT_EQ(whole.steps, steps);
            if (whole.status == GradeStatus::Solved) {
                EXPECT_EQ(whole.solution, g.digits);
            }
            ++compared;
        }
    }
    // At most 480 comparisons are possible, 120 rounds times 4 caps, so this floor keeps the skips
    // above from hollowing out the test.
    EXPECT_GT(compared, 200);
}

}  // namespace
}  // namespace ninesquare
