// Random grids, symmetric removal while unique, grading, and the fixed cells of the banks.
#include "tools/generator.h"

#include <cassert>

#include "tools/grader.h"
#include "tools/prng.h"
#include "tools/solver.h"

namespace ninesquare {
namespace {

const BankRule kRules[4] = {
    {1, "easy", 30, 42, 1},
    {2, "medium", 27, 32, 2},
    {3, "hard", 22, 27, 3},
    {4, "expert", 17, 41, 4},
};

// The given count a candidate aims for: the removal stops at or below it.
int targetGivens(const BankRule& rule, Prng& rng) {
    switch (rule.bank) {
        case 1: return rng.between(32, 38);
        case 2: return rng.between(27, 32);
        case 3: return rng.between(22, 27);
        default: return rule.minGivens;  // expert: take away everything that can go
    }
}

Technique hardestFor(int difficulty) {
    switch (difficulty) {
        case 1: return Technique::HiddenSingle;
        case 2: return Technique::HiddenTriple;
        case 3: return Technique::XYZWing;
        default: return Technique::Guess;
    }
}

// Constraints of a fixed slot of a bank.
struct Slot {
    int keepGiven = -1;   // this cell is never taken away
    int keepOpen = -1;    // this cell must not be a given
    int cell = -1;        // relabel so that the solution holds `digit` here
    int digit = 0;
};

Slot slotRule(int bank, int number) {
    if (bank == 1 && number == 100) return {80, -1, 80, 6};
    if (bank == 2 && number == 1) return {0, -1, 0, 6};
    if (bank == 3 && number == 1) return {-1, 1, 1, 4};
    return {};
}

// Swaps two digits everywhere so that `cell` holds `digit`.
void relabel(BankPuzzle& p, int cell, int digit) {
    const int from = p.solution[cell];
    for (auto& d : p.solution) {
        if (d == from) d = static_cast<std::uint8_t>(digit);
        else if (d == digit) d = static_cast<std::uint8_t>(from);
    }
}

bool tryCandidate(const BankRule& rule, const Slot& slot, Prng& rng, BankPuzzle& out) {
    const Grid full = randomCompleteGrid(rng);
    // Removal units: cell u together with its mirror 80 - u; unit 40 is the centre alone.
    int order[41];
    for (int u = 0; u < 41; ++u) order[u] = u;
    rng.shuffle(order, order + 41);
    const int target = targetGivens(rule, rng);
    const bool staged = rule.difficulty < 4;
    const GradeOptions capped{hardestFor(rule.difficulty)};

    Grid puzzle = full;
    int givens = 81;
    int difficulty = 0;
    for (const int u : order) {
        const int mirror = 80 - u;
        if (slot.keepGiven == u || slot.keepGiven == mirror) continue;
        const int n = u == mirror ? 1 : 2;
        if (givens - n < rule.minGivens) continue;
        puzzle[u] = puzzle[mirror] = 0;
        bool keep = hasUniqueSolution(puzzle);
        if (keep && staged) {
            const Grade g = gradePuzzle(puzzle, capped);
            keep = g.status == GradeStatus::Solved;
            if (keep) difficulty = g.difficulty();
        }
        if (!keep) {
            puzzle[u] = full[u];
            puzzle[mirror] = full[mirror];
            continue;
        }
        givens -= n;
        if (staged && givens <= target && difficulty == rule.difficulty) break;
    }
    if (!staged) difficulty = gradePuzzle(puzzle).difficulty();
    if (difficulty != rule.difficulty || givens < rule.minGivens || givens > rule.maxGivens) return false;
    if (slot.keepOpen >= 0 && puzzle[slot.keepOpen] != 0) return false;
    out.solution = full;
    for (int i = 0; i < 81; ++i) out.givens[i] = puzzle[i] != 0;
    if (slot.cell >= 0) relabel(out, slot.cell, slot.digit);
    return true;
}

}  // namespace

const BankRule& bankRule(int bank) {
    assert(bank >= 1 && bank <= 4);
    return kRules[bank - 1];
}

BankPuzzle firstEasyPuzzle() {
    static const char* const solution =
        "831729465259634178647851293796215384318476529425983617962348751574192836183567942";
    static const char* const givens =
        ".31.2.4...5.6.41.8..7.5.2...9...53.4.1..76.2.4.5..3.1...2.4.7..5.41.2.3...3.6.94.";
    BankPuzzle p;
    p.solution = *parseGrid(solution);
    for (int i = 0; i < 81; ++i) p.givens[i] = givens[i] != '.';
    return p;
}

GeneratedBank generateBank(int bank, std::uint64_t seed, int count) {
    const BankRule& rule = bankRule(bank);
    GeneratedBank result;
    result.bank = bank;
    result.seed = seed;
    Prng rng(seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(bank));
    for (int number = 1; number <= count; ++number) {
        if (bank == 1 && number == 1) {
            result.puzzles.push_back(firstEasyPuzzle());
            continue;
        }
        const Slot slot = slotRule(bank, number);
        BankPuzzle p;
        do {
            ++result.candidates;
        } while (!tryCandidate(rule, slot, rng, p));
        result.puzzles.push_back(p);
    }
    return result;
}

}  // namespace ninesquare
