// Puzzle content benchmarks: the uniqueness check on every bank puzzle and on the shipped hard
// set, grading, and generation per bank. Prints median and p99 with machine-independent
// counters (search nodes, guesses, grading steps) beside the times.
//   bench_board                       all figures
//   bench_board --write-hard-set FILE rebuilds the hard set (the slowest puzzles to check and
//                                     the hardest to grade among random minimal ones)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tools/banks_command.h"
#include "tools/generator.h"
#include "tools/grader.h"
#include "tools/solver.h"

using namespace ninesquare;
using Clock = std::chrono::steady_clock;

namespace {

double secondsSince(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

struct Stats {
    double median, p99;
};

Stats percentiles(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const auto at = [&](double q) { return v[std::min(v.size() - 1, static_cast<std::size_t>(q * (v.size() - 1) + 0.5))]; };
    return {at(0.5), at(0.99)};
}

// Time of one call, from enough repeats to lie well above the clock's resolution.
template <typename F>
double perCall(F&& f) {
    // Batches grow as 1, 4, 16 and so on until one lasts over 200 us, and only that last batch
    // counts. A call of 1 us ends at 256 repeats, since 64 take just 64 us. The cap of 1 << 20 is
    // a power of 4, so it is hit exactly and ends the loop for calls too short to measure.
    int reps = 1;
    for (;;) {
        const auto t0 = Clock::now();
        for (int i = 0; i < reps; ++i) f();
        const double s = secondsSince(t0);
        if (s > 200e-6 || reps >= 1 << 20) return s / reps;
        reps *= 4;
    }
}

// Timed calls add their result here. A volatile write must really happen, so the compiler cannot
// drop the call as unused work.
volatile int sink = 0;

// A limit of 2 is enough to tell one solution from several, so count must be exactly 1. The first
// puzzle that fails this ends the whole group, and no figures are printed for it.
void benchUniqueness(const char* label, const std::vector<Grid>& puzzles) {
    std::vector<double> times;
    double nodes = 0, guesses = 0;
    for (const Grid& p : puzzles) {
        const SolveResult r = solveFast(p, 2);  // warm-up that also validates
        if (r.count != 1) {
            std::printf("  %s: a puzzle is not unique: %s\n", label, gridToString(p).c_str());
            return;
        }
        // The counters come from the single untimed solve above, so they do not depend on how many
        // repeats perCall chose.
        nodes += static_cast<double>(r.nodes);
        guesses += static_cast<double>(r.guesses);
        // One sample per puzzle, already averaged over the repeats. The median and p99 therefore
        // describe the spread between puzzles, not between runs of the same one.
        times.push_back(perCall([&] { sink = sink + solveFast(p, 2).count; }));
    }
    const Stats s = percentiles(times);
    std::printf("  %-9s %3zu puzzles  median %7.2f us  p99 %8.2f us  nodes %6.1f  guesses %6.1f per puzzle\n", label,
                puzzles.size(), s.median * 1e6, s.p99 * 1e6, nodes / puzzles.size(), guesses / puzzles.size());
}

void benchGrading(const char* label, const std::vector<Grid>& puzzles) {
    std::vector<double> times;
    double steps = 0;
    int guessed = 0;
    for (const Grid& p : puzzles) {
        const Grade g = gradePuzzle(p);
        steps += g.steps;
        // The comparison adds 0 or 1, so a puzzle that needed several guesses still counts once.
        guessed += g.uses[static_cast<int>(Technique::Guess)] > 0;
        times.push_back(perCall([&] { sink = sink + gradePuzzle(p).score; }));
    }
    const Stats s = percentiles(times);
    std::printf("  %-9s %3zu puzzles  median %7.1f us  p99 %8.1f us  steps %5.1f per puzzle, %d needed a guess\n",
                label, puzzles.size(), s.median * 1e6, s.p99 * 1e6, steps / puzzles.size(), guessed);
}

std::vector<Grid> bankPuzzles(int bank) {
    std::vector<Grid> out;
    for (const auto& p : builtInBank(bank)) out.push_back(p.puzzle());
    return out;
}

std::vector<Grid> readHardSet(const std::string& path) {
    std::vector<Grid> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        // Only the first 81 characters are parsed, so anything after the grid on a line is
        // ignored. A line that parseGrid rejects is left out without a message.
        if (const auto g = parseGrid(line.substr(0, 81))) out.push_back(*g);
    }
    return out;
}

int writeHardSet(const std::string& path) {
    // The fixed seed repeats the same grids and shuffles on each rebuild. It is also quoted in the
    // header written below, so the two must change together.
    Prng rng(20240611);
    struct Found {
        std::uint64_t nodes;
        int score;
        Grid puzzle;
    };
    std::vector<Found> found;
    for (int i = 0; i < 20000; ++i) {
        const Grid full = randomCompleteGrid(rng);
        Grid p = full;
        int cells[81];
        for (int c = 0; c < 81; ++c) cells[c] = c;
        rng.shuffle(cells, cells + 81);
        // Each clue is tried once, in shuffled order, and goes back if the puzzle would lose its
        // single solution. One pass is enough for a minimal puzzle: a clue that was needed while
        // more clues were present is still needed once others are gone.
        for (int c : cells) {
            const auto keep = p[c];
            p[c] = 0;
            if (!hasUniqueSolution(p)) p[c] = keep;
        }
        // The cell-mask solver chose this set; the fast one would pick other puzzles.
        found.push_back({solveBitmask(p, 2).nodes, gradePuzzle(p).score, p});
    }
    std::ofstream out(path);
    out << "# Hard puzzles of our own, from 20000 random minimal puzzles (seed 20240611).\n"
           "# Rebuild: bench_board --write-hard-set FILE\n"
           "# The 20 that took the fast solver the most search nodes to prove unique:\n";
    // A stable sort keeps puzzles with equal node counts in the order they were made, so ties do
    // not change the file between rebuilds.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.nodes > b.nodes; });
    for (int i = 0; i < 20; ++i) out << gridToString(found[i].puzzle) << '\n';
    // The order is descending, so index 19 is the lowest count written and index 0 the highest.
    std::printf("wrote %s: nodes %llu..%llu", path.c_str(), static_cast<unsigned long long>(found[19].nodes),
                static_cast<unsigned long long>(found[0].nodes));
    // The 20 puzzles already written leave the pool, so the score list cannot pick the same
    // entries again.
    found.erase(found.begin(), found.begin() + 20);
    out << "# The 20 with the highest grader scores (most chain and guess steps):\n";
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.score > b.score; });
    for (int i = 0; i < 20; ++i) out << gridToString(found[i].puzzle) << '\n';
    std::printf(", scores %d..%d\n", found[19].score, found[0].score);
    return out ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--write-hard-set") return writeHardSet(argv[2]);
    if (argc != 1) {
        std::fprintf(stderr, "usage: bench_board [--write-hard-set FILE]\n");
        return 2;
    }
    const std::vector<Grid> hard = readHardSet(NINESQUARE_HARD_SET);
    const char* names[4] = {"bank 1", "bank 2", "bank 3", "bank 4"};

    std::printf("uniqueness check (solveFast, limit 2)\n");
    std::vector<Grid> all;
    for (int b = 1; b <= 4; ++b) {
        const auto puzzles = bankPuzzles(b);
        // The puzzles are pooled, so the "all banks" percentiles are taken over every single
        // puzzle rather than averaged from the four medians.
        all.insert(all.end(), puzzles.begin(), puzzles.end());
        benchUniqueness(names[b - 1], puzzles);
    }
    benchUniqueness("all banks", all);
    benchUniqueness("hard set", hard);

    std::printf("grading (gradePuzzle, every technique)\n");
    for (int b = 1; b <= 4; ++b) benchGrading(names[b - 1], bankPuzzles(b));
    benchGrading("hard set", hard);

    std::printf("generation (seed 1, 100 puzzles per bank, one core)\n");
    double total = 0;
    for (int b = 1; b <= 4; ++b) {
        const auto t0 = Clock::now();
        const GeneratedBank g = generateBank(b, 1, 100);
        const double s = secondsSince(t0);
        // Sums only the time spent in generateBank; printing falls outside it.
        total += s;
        std::printf("  %-9s %6.2f s  %7.1f puzzles/s  %5d candidates (%.0f per second)\n", names[b - 1], s,
                    g.puzzles.size() / s, g.candidates, g.candidates / s);
    }
    std::printf("  all four  %6.2f s\n", total);
    return 0;
}
