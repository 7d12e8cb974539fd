// A 9x9 Sudoku grid as 81 digits, with the cell geometry every puzzle tool shares.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ninesquare {

// Cells are numbered 0..80 in the flat order of the puzzle banks: cell = 9 * (X - 1) + (Y - 1),
// so a "row" below is a line of equal X and a "column" a line of equal Y. 0 is an empty cell.
using Grid = std::array<std::uint8_t, 81>;

namespace sudoku {

inline constexpr int rowOf(int cell) { return cell / 9; }
inline constexpr int colOf(int cell) { return cell % 9; }
inline constexpr int boxOf(int cell) { return (cell / 27) * 3 + (cell % 9) / 3; }

// The 27 units: rows 0..8, columns 9..17, boxes 18..26, each listing its cells in flat order.
const std::array<std::array<std::uint8_t, 9>, 27>& units();
// The three units of a cell: its row, column and box unit numbers.
const std::array<std::array<std::uint8_t, 3>, 81>& unitsOfCell();
// The 20 peers of every cell, in ascending order.
const std::array<std::array<std::uint8_t, 20>, 81>& peers();
// Whether two distinct cells share a unit.
bool sees(int a, int b);

}  // namespace sudoku

// Reads 81 characters: '1'..'9' a digit, '0' or '.' an empty cell. Anything else fails.
std::optional<Grid> parseGrid(std::string_view text);
// Writes 81 characters, digits and `empty` for empty cells.
std::string gridToString(const Grid& grid, char empty = '.');
// Number of non-empty cells.
int countGivens(const Grid& grid);
// True when no unit holds a digit twice (empty cells allowed).
bool isConsistent(const Grid& grid);
// True when every cell holds a digit and every unit holds 1..9 once.
bool isCompleteSolution(const Grid& grid);

}  // namespace ninesquare
