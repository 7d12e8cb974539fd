// The four puzzle banks as built into the game, generated at build time from data/banks and kept
// packed (board/bank_packing.h); they are unpacked once, at the first read.
#pragma once

#include <cstdint>
#include <span>

namespace ninesquare::bank_tables {

inline constexpr int kBanks = 4;
inline constexpr int kPuzzles = 100;
inline constexpr int kCells = 81;
inline constexpr int kRun = kPuzzles * kCells;  // one bank's cells in flat order

// values(b): the solution digits '1'..'9' of bank b (1..4), cell (puzzle p, X, Y) at
// ((p - 1) * 9 + (X - 1)) * 9 + (Y - 1), kRun characters and a NUL. givens(b): '1' where that
// cell is a given, else '0'. Both stay valid for the whole run.
const char* values(int bank);
const char* givens(int bank);

// The packed bytes of bank b (1..4) as the program holds them (generated).
std::span<const std::uint8_t> packed(int bank);

}  // namespace ninesquare::bank_tables
