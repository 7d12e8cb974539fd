// The plain-text form of a puzzle bank: one puzzle per line, as checked in under data/banks.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sudoku_grid.h"

namespace ninesquare {

// One stored puzzle: its complete solution and which cells are shown from the start.
struct BankPuzzle {
    Grid solution{};
    std::array<bool, 81> givens{};

    Grid puzzle() const;  // the givens with every other cell empty
    int givenCount() const;
    bool operator==(const BankPuzzle&) const = default;
};

// A line is the 81 solution digits, one space and 81 flags ('1' given, '0' not), cells in the
// flat order X = 1..9 with Y = 1..9 inside each X. Lines starting with '#' are comments.
std::string bankLine(const BankPuzzle& p);

// The whole file: a comment line naming the bank and the seed, then one line per puzzle.
std::string bankFileText(int bank, std::uint64_t seed, const std::vector<BankPuzzle>& puzzles);

// Reads a bank file. Comment and blank lines are skipped, a trailing '\r' is ignored. Returns
// nullopt and an error that names the line when a line is malformed or a grid is invalid.
std::optional<std::vector<BankPuzzle>> parseBankText(std::string_view text, std::string* error = nullptr);

}  // namespace ninesquare
