// The bank generator: deterministic from a seed, every puzzle unique and graded for its bank.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/bank_text.h"

namespace ninesquare {

// What a bank asks of its puzzles: the given range and the difficulty (see
// techniqueDifficulty) of the hardest technique a person needs.
struct BankRule {
    int bank;
    const char* name;  // "easy", "medium", "hard", "expert"
    int minGivens;
    int maxGivens;
    int difficulty;
};
// bank 1..4; anything else is a programming error.
const BankRule& bankRule(int bank);

struct GeneratedBank {
    int bank = 0;
    std::uint64_t seed = 0;
    std::vector<BankPuzzle> puzzles;
    int candidates = 0;  // puzzles built and graded, kept or not
};

// Builds `count` puzzles for `bank` from `seed`. Each candidate is a random complete grid whose
// givens are taken away in pairs symmetric about the centre while the solution stays unique
// (and, for banks 1..3, while the grader needs nothing harder than the bank allows), down to a
// random given count of the bank's range; it is kept when its grade and given count fit.
// Puzzle n depends only on the seed and n: a shorter run is a prefix of a longer one.
// Fixed puzzles: bank 1 puzzle 1 is the game's first easy puzzle as it has always been; bank 1
// puzzle 100 has a given 6 in its last cell (9, 9); bank 2 puzzle 1 has a given 6 at (1, 1);
// bank 3 puzzle 1 has a 4 at (1, 2) that is not a given. The digits of a generated puzzle are
// relabelled to meet these, which changes neither its uniqueness nor its grade.
GeneratedBank generateBank(int bank, std::uint64_t seed, int count);

// The puzzle that bank 1 starts with.
BankPuzzle firstEasyPuzzle();

}  // namespace ninesquare
