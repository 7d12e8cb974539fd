// The four puzzle banks as built into the game, generated at build time from data/banks.
#pragma once

namespace ninesquare::bank_tables {

inline constexpr int kBanks = 4;
inline constexpr int kPuzzles = 100;
inline constexpr int kCells = 81;
inline constexpr int kRun = kPuzzles * kCells;  // one bank's cells in flat order

// kValues[b]: the solution digits '1'..'9' of bank b + 1, cell (puzzle p, X, Y) at
// ((p - 1) * 9 + (X - 1)) * 9 + (Y - 1). kGivens[b]: '1' where that cell is a given, else '0'.
extern const char kValues[kBanks][kRun + 1];
extern const char kGivens[kBanks][kRun + 1];

}  // namespace ninesquare::bank_tables
