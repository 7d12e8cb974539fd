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

namespace detail {

struct Tables {
    std::array<std::array<std::uint8_t, 9>, 27> units{};
    std::array<std::array<std::uint8_t, 3>, 81> unitsOfCell{};
    std::array<std::array<std::uint8_t, 20>, 81> peers{};
    std::array<std::array<bool, 81>, 81> sees{};
};

// Built at compile time: the solvers and the grader read these in their innermost loops.
constexpr Tables makeTables() {
    Tables t;
    std::array<int, 27> fill{};
    for (int cell = 0; cell < 81; ++cell) {
        const int u[3] = {rowOf(cell), 9 + colOf(cell), 18 + boxOf(cell)};
        for (int k = 0; k < 3; ++k) {
            t.units[u[k]][fill[u[k]]++] = static_cast<std::uint8_t>(cell);
            t.unitsOfCell[cell][k] = static_cast<std::uint8_t>(u[k]);
        }
    }
    for (int a = 0; a < 81; ++a) {
        int n = 0;
        for (int b = 0; b < 81; ++b) {
            const bool shared = a != b && (rowOf(a) == rowOf(b) || colOf(a) == colOf(b) ||
                                           boxOf(a) == boxOf(b));
            t.sees[a][b] = shared;
            if (shared) t.peers[a][n++] = static_cast<std::uint8_t>(b);
        }
    }
    return t;
}

inline constexpr Tables kTables = makeTables();

}  // namespace detail

// The 27 units: rows 0..8, columns 9..17, boxes 18..26, each listing its cells in flat order.
inline const std::array<std::array<std::uint8_t, 9>, 27>& units() { return detail::kTables.units; }
// The three units of a cell: its row, column and box unit numbers.
inline const std::array<std::array<std::uint8_t, 3>, 81>& unitsOfCell() { return detail::kTables.unitsOfCell; }
// The 20 peers of every cell, in ascending order.
inline const std::array<std::array<std::uint8_t, 20>, 81>& peers() { return detail::kTables.peers; }
// Whether two distinct cells share a unit.
inline bool sees(int a, int b) { return detail::kTables.sees[a][b]; }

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
