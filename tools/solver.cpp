// The cell-mask solver, the reference backtracking solver and the random grid filler.
#include "tools/solver.h"

#include <bit>

namespace ninesquare {
namespace {

// Counts the completions of a puzzle with two separate searches, and fills random grids with the
// first of them. In the mask search a Board holds each cell's candidates, bit d-1 for digit d:
// start loads the givens, propagate forces singles until nothing changes, and search branches on
// what is left. The reference search keeps only the digits and works out candidates again at every
// state. Both carry one Search through the recursion, with the limit, the counters and the first
// solution, and unwind once count reaches limit.
constexpr std::uint16_t kAll = 0x1FF;

struct Board {
    std::uint16_t cand[81];  // a placed cell keeps its single digit bit
    std::uint8_t placed[81];
    int remaining;
};

struct Search {
    int limit = 1;
    int count = 0;
    Grid solution{};
    std::uint64_t nodes = 0;
    std::uint64_t guesses = 0;
    std::uint64_t branches = 0;
    Prng* rng = nullptr;  // set when filling a random grid
};

// Also true for an empty mask, so propagate tests for zero before it calls this.
inline bool single(std::uint16_t m) { return (m & (m - 1)) == 0; }

// Set bits of a mask (the x86-64 baseline has no population count instruction).
inline int count(unsigned m) {
    // Adds bits up in pairs, then nibbles, then bytes; the multiplication sums the bytes into the
    // top one. 0x1FF becomes 0x1AA, 0x144, 0x108, then 8 + 1 = 9.
    m -= (m >> 1) & 0x55555555u;
    m = (m & 0x33333333u) + ((m >> 2) & 0x33333333u);
    m = (m + (m >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int>((m * 0x01010101u) >> 24);
}

// Places every cell on the stack (each holds a single candidate), clears that digit from its
// peers, then looks for hidden singles, until nothing changes. False on a contradiction.
bool propagate(Board& b, std::uint8_t* stack, int n) {
    const auto& peers = sudoku::peers();
    const auto& units = sudoku::units();
    for (;;) {
        while (n > 0) {
            const int cell = stack[--n];
            // A cell can be stacked twice, say as the hidden single of its row and of its box;
            // placing it again would decrement remaining twice.
            if (b.placed[cell]) continue;
            const std::uint16_t bit = b.cand[cell];
            b.placed[cell] = 1;
            --b.remaining;
            for (const auto p : peers[cell]) {
                if (b.cand[p] & bit) {
                    const std::uint16_t c = b.cand[p] &= static_cast<std::uint16_t>(~bit);
                    // Placed peers keep their digit bit, so two equal digits in one unit end here
                    // with an empty mask.
                    if (c == 0) return false;
                    if (single(c)) stack[n++] = p;
                }
            }
        }
        if (b.remaining == 0) return true;
        for (const auto& unit : units) {
            std::uint16_t once = 0, twice = 0;
            for (const auto cell : unit) {
                const std::uint16_t c = b.cand[cell];
                // The order matters: twice must see once before this cell joins it. Masks 011 and
                // 110 give once 111 and twice 010, leaving 101 as the digits with exactly one
                // place.
                twice |= once & c;
                once |= c;
            }
            if (once != kAll) return false;
            std::uint16_t exact = once & static_cast<std::uint16_t>(~twice);
            while (exact) {
                const std::uint16_t bit = exact & static_cast<std::uint16_t>(-exact);
                exact ^= bit;
                // When one cell is the only place for two digits, the first narrows it and the
                // second finds no cell here. The unit then lacks a digit, which a later
                // elimination or unit check reports as a contradiction.
                for (const auto cell : unit) {
                    if (b.cand[cell] & bit) {
                        if (!b.placed[cell]) {
                            b.cand[cell] = bit;
                            stack[n++] = cell;
                        }
                        break;
                    }
                }
            }
        }
        if (n == 0) return true;
    }
}

bool start(const Grid& puzzle, Board& b) {
    // Four slots per cell: one push when it is a given or eliminations leave one candidate, and up
    // to one from each of its three units.
    std::uint8_t stack[81 * 4];
    int n = 0;
    for (int i = 0; i < 81; ++i) {
        b.placed[i] = 0;
        b.cand[i] = kAll;
    }
    b.remaining = 81;
    for (int i = 0; i < 81; ++i) {
        if (puzzle[i] == 0) continue;
        if (puzzle[i] > 9) return false;
        b.cand[i] = static_cast<std::uint16_t>(1u << (puzzle[i] - 1));
        stack[n++] = static_cast<std::uint8_t>(i);
    }
    return propagate(b, stack, n);
}

void record(const Board& b, Search& s) {
    if (s.count == 0)
        for (int i = 0; i < 81; ++i)
            s.solution[i] = static_cast<std::uint8_t>(std::countr_zero(b.cand[i]) + 1);
    ++s.count;
}

// Expects a board that propagate has accepted, so every unplaced cell has at least two candidates.
// The board may be overwritten, and callers must not reuse it.
void search(Board& b, Search& s) {
    ++s.nodes;
    if (b.remaining == 0) {
        record(b, s);
        return;
    }
    int best = -1, bestCount = 10;
    for (int i = 0; i < 81; ++i) {
        if (b.placed[i]) continue;
        const int pc = count(b.cand[i]);
        if (pc < bestCount) {
            best = i;
            bestCount = pc;
            // No unplaced cell can have fewer than two, so the scan can stop.
            if (pc == 2) break;
        }
    }
    std::uint16_t order[9];
    int k = 0;
    for (std::uint16_t m = b.cand[best]; m; m &= static_cast<std::uint16_t>(m - 1))
        order[k++] = m & static_cast<std::uint16_t>(-m);
    if (s.rng) s.rng->shuffle(order, order + k);
    ++s.branches;
    for (int j = 0; j < k; ++j) {
        ++s.guesses;
        std::uint8_t stack[81 * 4];
        stack[0] = static_cast<std::uint8_t>(best);
        if (j + 1 < k) {
            Board child = b;
            child.cand[best] = order[j];
            if (propagate(child, stack, 1)) search(child, s);
        } else {
            // Earlier candidates ran on copies, so b is still unchanged at this point.
            b.cand[best] = order[j];  // last candidate: no copy needed
            if (propagate(b, stack, 1)) search(b, s);
        }
        if (s.count >= s.limit) return;
    }
}

// ---- reference path -----------------------------------------------------------------------

unsigned allowed(const Grid& g, int cell) {
    // Here digit d is bit d, not d-1; empty peers set bit 0, which the mask drops.
    unsigned used = 0;
    for (const auto p : sudoku::peers()[cell]) used |= 1u << g[p];
    return ~used & 0x3FEu;  // bits 1..9
}

void searchReference(Grid& g, Search& s) {
    ++s.nodes;
    // A cell without candidates wins with count 0, so the loop below tries nothing and the branch
    // dies.
    int best = -1, bestCount = 10;
    unsigned bestMask = 0;
    for (int i = 0; i < 81; ++i) {
        if (g[i] != 0) continue;
        const unsigned m = allowed(g, i);
        const int pc = count(m);
        if (pc < bestCount) {
            best = i;
            bestCount = pc;
            bestMask = m;
        }
    }
    if (best < 0) {
        if (s.count == 0) s.solution = g;
        ++s.count;
        return;
    }
    ++s.branches;
    for (int d = 1; d <= 9; ++d) {
        if (!(bestMask & (1u << d))) continue;
        ++s.guesses;
        g[best] = static_cast<std::uint8_t>(d);
        searchReference(g, s);
        g[best] = 0;
        if (s.count >= s.limit) return;
    }
}

}  // namespace

SolveResult solveBitmask(const Grid& puzzle, int limit) {
    Search s;
    s.limit = limit < 1 ? 1 : limit;
    Board b;
    ++s.nodes;
    if (start(puzzle, b)) {
        if (b.remaining == 0) record(b, s);
        else search(b, s);
    }
    return {s.count, s.solution, s.nodes, s.guesses, s.branches};
}

SolveResult solveReference(const Grid& puzzle, int limit) {
    Search s;
    s.limit = limit < 1 ? 1 : limit;
    for (auto d : puzzle)
        if (d > 9) return {};
    if (!isConsistent(puzzle)) return {0, {}, 1, 0, 0};
    Grid g = puzzle;
    searchReference(g, s);
    return {s.count, s.solution, s.nodes, s.guesses, s.branches};
}

const std::array<SolverPath, 3>& solverPaths() {
    static const std::array<SolverPath, 3> paths{
        {{"fast", &solveFast}, {"bitmask", &solveBitmask}, {"reference", &solveReference}}};
    return paths;
}

bool hasUniqueSolution(const Grid& puzzle) { return solveFast(puzzle, 2).count == 1; }

Grid randomCompleteGrid(Prng& rng) {
    Search s;
    s.limit = 1;
    s.rng = &rng;
    Board b;
    // With no givens nothing is forced, so the first choice falls to search and its shuffled
    // order.
    start(Grid{}, b);
    search(b, s);
    return s.solution;
}

}  // namespace ninesquare
