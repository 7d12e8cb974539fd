// Every solver path against the shared table, against each other, and the random grid filler.
#include "tools/solver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "puzzle_cases.h"

namespace ninesquare {
namespace {

using testing::loadPuzzleCases;

// True when `solution` is complete, valid and keeps every given of `puzzle`.
bool completes(const Grid& puzzle, const Grid& solution) {
    if (!isCompleteSolution(solution)) return false;
    for (int i = 0; i < 81; ++i)
        if (puzzle[i] && puzzle[i] != solution[i]) return false;
    return true;
}

TEST(SolverPaths, CountEveryPuzzleOfTheSharedTable) {
    const auto cases = loadPuzzleCases();
    for (const auto& path : solverPaths()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(path.name) + " " + c.text);
            const int limit = c.atLeast ? c.count : c.count + 1;
            const SolveResult r = path.solve(c.puzzle, limit);
            EXPECT_EQ(r.count, c.count);
            if (r.count > 0) {
                EXPECT_TRUE(completes(c.puzzle, r.solution));
            } else {
                EXPECT_EQ(r.solution, Grid{});
            }
            if (c.solution) {
                EXPECT_EQ(r.solution, *c.solution);
            }
        }
    }
}

TEST(SolverPaths, StopAtTheLimit) {
    const auto cases = loadPuzzleCases();
    for (const auto& path : solverPaths())
        for (const auto& c : cases) {
            if (c.count < 3) continue;
            SCOPED_TRACE(std::string(path.name) + " " + c.text);
            EXPECT_EQ(path.solve(c.puzzle, 1).count, 1);
            EXPECT_EQ(path.solve(c.puzzle, 2).count, 2);
            EXPECT_EQ(path.solve(c.puzzle, 0).count, 1) << "a limit below 1 counts as 1";
        }
}

// Random grids thinned to a random number of givens, some with one given changed (often
// leaving no solution): both paths must give the same count and a true completion.
TEST(SolverPaths, AgreeOnRandomPuzzles) {
    Prng rng(4242);
    int unique = 0, none = 0, many = 0;
    for (int round = 0; round < 300; ++round) {
        const Grid full = randomCompleteGrid(rng);
        Grid puzzle{};
        int cells[81];
        for (int i = 0; i < 81; ++i) cells[i] = i;
        rng.shuffle(cells, cells + 81);
        const int givens = rng.between(22, 40);
        for (int i = 0; i < givens; ++i) puzzle[cells[i]] = full[cells[i]];
        if (round % 3 == 0) puzzle[cells[0]] = static_cast<std::uint8_t>(puzzle[cells[0]] % 9 + 1);
        const SolveResult fast = solveFast(puzzle, 20);
        const SolveResult bitmask = solveBitmask(puzzle, 20);
        const SolveResult ref = solveReference(puzzle, 20);
        ASSERT_EQ(fast.count, ref.count) << gridToString(puzzle);
        ASSERT_EQ(bitmask.count, ref.count) << gridToString(puzzle);
        if (fast.count > 0) {
            EXPECT_TRUE(completes(puzzle, fast.solution)) << gridToString(puzzle);
            EXPECT_TRUE(completes(puzzle, bitmask.solution)) << gridToString(puzzle);
            EXPECT_TRUE(completes(puzzle, ref.solution)) << gridToString(puzzle);
        }
        if (fast.count == 1) {
            EXPECT_EQ(fast.solution, ref.solution);
            EXPECT_EQ(bitmask.solution, ref.solution);
        }
        unique += fast.count == 1;
        none += fast.count == 0;
        many += fast.count > 1;
    }
    // The sample must exercise all three outcomes to mean anything.
    EXPECT_GT(unique, 10);
    EXPECT_GT(none, 10);
    EXPECT_GT(many, 10);
}

// The benchmark's puzzles have one solution each and are hard to search (few givens, long
// chains of deductions). The propagating paths check the whole sample; the plain backtracker,
// far slower on them, the first puzzle of each set.
TEST(SolverPaths, SolveTheBenchmarkSetsSample) {
    const auto cases = loadPuzzleCases("bench_sets_sample.txt");
    ASSERT_EQ(cases.size(), 90u);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.text);
        const SolveResult fast = solveFast(c.puzzle, 2);
        ASSERT_EQ(fast.count, 1);
        EXPECT_TRUE(completes(c.puzzle, fast.solution));
        const SolveResult bitmask = solveBitmask(c.puzzle, 2);
        EXPECT_EQ(bitmask.count, 1);
        EXPECT_EQ(bitmask.solution, fast.solution);
        if (i % 30 == 0) {
            const SolveResult ref = solveReference(c.puzzle, 2);
            EXPECT_EQ(ref.count, 1);
            EXPECT_EQ(ref.solution, fast.solution);
        }
    }
}

// The same puzzles with givens taken away (many completions) or one given changed (often
// none): the propagating paths agree on every count up to the limit, and on limits 1 and 2.
TEST(SolverPaths, AgreeOnTheBenchmarkSetsLoosenedAndBroken) {
    Prng rng(1106);
    int none = 0, many = 0;
    for (const auto& c : loadPuzzleCases("bench_sets_sample.txt")) {
        int given[81], n = 0;
        for (int i = 0; i < 81; ++i)
            if (c.puzzle[i]) given[n++] = i;
        for (int variant = 0; variant < 3; ++variant) {
            Grid p = c.puzzle;
            if (variant == 0) {
                p[given[rng.below(static_cast<std::uint32_t>(n))]] = 0;
            } else if (variant == 1) {
                for (int k = 0; k < 3; ++k) p[given[rng.below(static_cast<std::uint32_t>(n))]] = 0;
            } else {
                const int cell = given[rng.below(static_cast<std::uint32_t>(n))];
                p[cell] = static_cast<std::uint8_t>(p[cell] % 9 + 1);
            }
            SCOPED_TRACE(gridToString(p));
            const SolveResult fast = solveFast(p, 40);
            const SolveResult bitmask = solveBitmask(p, 40);
            ASSERT_EQ(fast.count, bitmask.count);
            if (fast.count > 0) {
                EXPECT_TRUE(completes(p, fast.solution));
            }
            for (const int limit : {1, 2}) {
                EXPECT_EQ(solveFast(p, limit).count, std::min(fast.count, limit));
            }
            none += fast.count == 0;
            many += fast.count > 1;
        }
    }
    EXPECT_GT(none, 20);
    EXPECT_GT(many, 20);
}

TEST(SolverPaths, UniquenessHelperFollowsTheCount) {
    for (const auto& c : loadPuzzleCases()) EXPECT_EQ(hasUniqueSolution(c.puzzle), c.count == 1 && !c.atLeast) << c.text;
}

// The generator's output depends on these exact sequences on every platform.
TEST(Prng, GivesTheSameSequenceEverywhere) {
    Prng a(0);
    EXPECT_EQ(a.next(), 11091344671253066420ull);
    EXPECT_EQ(a.next(), 13793997310169335082ull);
    Prng b(12345);
    int values[8];
    for (auto& v : values) v = b.between(1, 9);
    EXPECT_EQ((std::vector<int>(values, values + 8)), (std::vector<int>{7, 5, 9, 4, 5, 5, 6, 4}));
    Prng c(7);
    int order[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    c.shuffle(order, order + 9);
    EXPECT_EQ((std::vector<int>(order, order + 9)), (std::vector<int>{1, 6, 5, 8, 3, 2, 4, 7, 9}));
    Prng d(99);
    for (int i = 0; i < 1000; ++i) {
        const auto x = d.below(7);
        ASSERT_LT(x, 7u);
    }
}

TEST(RandomGrid, IsCompleteAndFollowsTheSeed) {
    Prng a(1), b(1), c(2);
    const Grid first = randomCompleteGrid(a);
    EXPECT_TRUE(isCompleteSolution(first));
    EXPECT_EQ(gridToString(first), "271936548964758213538421967785612394426389175319574826142865739657193482893247651");
    EXPECT_EQ(randomCompleteGrid(b), first);
    EXPECT_NE(randomCompleteGrid(c), first);
    EXPECT_NE(randomCompleteGrid(a), first) << "the next grid of the same stream differs";
}

TEST(GridText, ParsesAndWritesTheFlatForm) {
    const std::string text = ".31.2.4...5.6.41.8..7.5.2...9...53.4.1..76.2.4.5..3.1...2.4.7..5.41.2.3...3.6.94.";
    const auto g = parseGrid(text);
    ASSERT_TRUE(g);
    EXPECT_EQ((*g)[1], 3);   // X = 1, Y = 2
    EXPECT_EQ((*g)[45], 4);  // X = 6, Y = 1
    EXPECT_EQ(countGivens(*g), 36);
    EXPECT_EQ(gridToString(*g), text);
    EXPECT_EQ(gridToString(*g, '0').substr(0, 9), "031020400");
    EXPECT_FALSE(parseGrid(text.substr(1)));
    EXPECT_FALSE(parseGrid("x" + text.substr(1)));
    EXPECT_TRUE(parseGrid(std::string(81, '0')));
}

}  // namespace
}  // namespace ninesquare
