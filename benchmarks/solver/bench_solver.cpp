// The uniqueness check (solution limit 2) on three public puzzle sets: the fast solver and the
// cell-mask solver it replaced, timed interleaved in one process, with the published figures of
// the fastest open solver (its DPLL solver with band triads, x86-64 baseline build) beside them.
// Prints median and p99 time per puzzle and the machine-independent counters per puzzle.
//   bench_solver [DIR] [--passes N] [--count N]
// DIR holds 17clue_5k.txt, magictour_top1465.txt and forum_hardest_1106.txt (default: the copies
// checked in beside this file); --count takes the first N puzzles of each (default 600, as the
// reference figures did); every puzzle is timed once per pass and its median over the passes
// (default 5) counts.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tools/solver.h"

using namespace ninesquare;
using Clock = std::chrono::steady_clock;

namespace {

struct Reference {
    const char* set;
    double median, p99;  // microseconds
    double guesses;      // its branch decisions per puzzle
    double bitmaskMedian;  // the cell-mask solver's median, timed beside it
};

// Measured on these machines on 2026-12-24 (-O3 -march=x86-64, no AVX), first 600 puzzles,
// interleaved with the cell-mask solver in one process; that solver's median then, beside its
// median now, shows how far this run's machine and load differ from that one.
const Reference kReference[] = {
    {"forum_hardest_1106", 201, 604, 110, 558},
    {"magictour_top1465", 22.4, 100, 11.8, 37.9},
    {"17clue_5k", 7.4, 14.7, 0.3, 2.6},
};

struct Path {
    const char* name;
    SolverFunction solve;
};
const Path kPaths[] = {{"fast", &solveFast}, {"bitmask", &solveBitmask}};
constexpr int kPathCount = 2;

std::vector<Grid> readSet(const std::string& path, std::size_t count) {
    std::vector<Grid> out;
    std::ifstream in(path);
    for (std::string line; out.size() < count && std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (const auto g = parseGrid(line.substr(0, 81))) out.push_back(*g);
    }
    return out;
}

double at(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5))];
}

volatile int sink = 0;

bool benchSet(const Reference& ref, const std::string& dir, std::size_t count, int passes) {
    const std::vector<Grid> puzzles = readSet(dir + "/" + ref.set + ".txt", count);
    if (puzzles.empty()) {
        std::printf("%s: no puzzles in %s/%s.txt\n", ref.set, dir.c_str(), ref.set);
        return false;
    }
    const std::size_t n = puzzles.size();
    // Warm-up that also validates: one solution, the same for every path.
    double branches[kPathCount] = {}, guesses[kPathCount] = {}, nodes[kPathCount] = {};
    for (const Grid& p : puzzles) {
        Grid first{};
        for (int k = 0; k < kPathCount; ++k) {
            const SolveResult r = kPaths[k].solve(p, 2);
            if (r.count != 1 || (k > 0 && r.solution != first)) {
                std::printf("%s: %s gives %d solutions or another one for %s\n", ref.set, kPaths[k].name, r.count,
                            gridToString(p).c_str());
                return false;
            }
            first = r.solution;
            branches[k] += static_cast<double>(r.branches);
            guesses[k] += static_cast<double>(r.guesses);
            nodes[k] += static_cast<double>(r.nodes);
        }
    }
    // times[k][i][pass]; the paths take turns first from pass to pass.
    std::vector<std::vector<std::vector<double>>> times(
        kPathCount, std::vector<std::vector<double>>(n, std::vector<double>(static_cast<std::size_t>(passes))));
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t i = 0; i < n; ++i)
            for (int j = 0; j < kPathCount; ++j) {
                const int k = (j + pass) % kPathCount;
                const auto t0 = Clock::now();
                sink = sink + kPaths[k].solve(puzzles[i], 2).count;
                times[k][i][pass] = std::chrono::duration<double>(Clock::now() - t0).count() * 1e6;
            }
    std::printf("%s, %zu puzzles\n", ref.set, n);
    double medians[kPathCount] = {};
    for (int k = 0; k < kPathCount; ++k) {
        std::vector<double> perPuzzle(n);
        for (std::size_t i = 0; i < n; ++i) perPuzzle[i] = at(times[k][i], 0.5);
        const double median = at(perPuzzle, 0.5), p99 = at(perPuzzle, 0.99);
        medians[k] = median;
        std::printf("  %-10s median %8.1f us  p99 %8.1f us   branch points %7.1f  guesses %7.1f  nodes %7.1f\n",
                    kPaths[k].name, median, p99, branches[k] / n, guesses[k] / n, nodes[k] / n);
    }
    std::printf("  %-10s median %8.1f us  p99 %8.1f us   branch points %7.1f   (published, first 600)\n",
                "reference", ref.median, ref.p99, ref.guesses);
    std::printf("  fast / reference median %.2f   (the bitmask median beside the reference then: %.1f us, now %.2f times that)\n",
                medians[0] / ref.median, ref.bitmaskMedian, medians[1] / ref.bitmaskMedian);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir = NINESQUARE_SOLVER_SETS;
    int passes = 5;
    std::size_t count = 600;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--passes" || a == "--count") && i + 1 < argc) {
            const long v = std::strtol(argv[++i], nullptr, 10);
            if (v < 1) {
                std::fprintf(stderr, "%s wants a positive number\n", a.c_str());
                return 2;
            }
            if (a == "--passes") passes = static_cast<int>(v);
            else count = static_cast<std::size_t>(v);
        } else if (!a.empty() && a[0] != '-') {
            dir = a;
        } else {
            std::fprintf(stderr, "usage: bench_solver [DIR] [--passes N] [--count N]\n");
            return 2;
        }
    }
    std::printf("uniqueness check (solution limit 2), every puzzle once per pass, %d passes, median over them\n"
                "branch points: states where the search chose; guesses: sides tried there; nodes: states visited\n",
                passes);
    bool ok = true;
    for (const Reference& ref : kReference) ok = benchSet(ref, dir, count, passes) && ok;
    return ok ? 0 : 1;
}
