// The text form of a grid and its validity checks.
#include "tools/sudoku_grid.h"

namespace ninesquare {

// Converts grids to and from 81-character text and checks them, with isCompleteSolution adding a
// test for empty cells on top of isConsistent.
std::optional<Grid> parseGrid(std::string_view text) {
    if (text.size() != 81) return std::nullopt;
    Grid g{};
    for (int i = 0; i < 81; ++i) {
        const char c = text[i];
        if (c == '.' || c == '0') g[i] = 0;
        else if (c >= '1' && c <= '9') g[i] = static_cast<std::uint8_t>(c - '0');
        else return std::nullopt;
    }
    return g;
}

std::string gridToString(const Grid& grid, char empty) {
    std::string s(81, empty);
    for (int i = 0; i < 81; ++i)
        if (grid[i] != 0) s[i] = static_cast<char>('0' + grid[i]);
    return s;
}

int countGivens(const Grid& grid) {
    int n = 0;
    for (auto d : grid) n += d != 0;
    return n;
}

bool isConsistent(const Grid& grid) {
    unsigned cols[9] = {}, boxes[9] = {};
    for (int r = 0; r < 9; ++r) {
        unsigned row = 0;
        // Points at the first box of this band, so box[c / 3] is the cell's box: row 4, column 7
        // gives boxes[3 + 2].
        unsigned* const box = &boxes[(r / 3) * 3];
        for (int c = 0; c < 9; ++c) {
            const int d = grid[9 * r + c];
            if (d == 0) continue;
            if (d > 9) return false;
            const unsigned bit = 1u << d;
            if ((row | cols[c] | box[c / 3]) & bit) return false;
            row |= bit;
            cols[c] |= bit;
            box[c / 3] |= bit;
        }
    }
    return true;
}

bool isCompleteSolution(const Grid& grid) {
    // Needed because isConsistent skips empty cells; nine filled cells without a repeat must then
    // hold 1..9 once each.
    for (auto d : grid)
        if (d < 1 || d > 9) return false;
    return isConsistent(grid);
}

}  // namespace ninesquare
