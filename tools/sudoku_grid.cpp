// The text form of a grid and its validity checks.
#include "tools/sudoku_grid.h"

namespace ninesquare {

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
    for (const auto& unit : sudoku::units()) {
        unsigned seen = 0;
        for (auto cell : unit) {
            const int d = grid[cell];
            if (d == 0) continue;
            if (d > 9 || (seen & (1u << d))) return false;
            seen |= 1u << d;
        }
    }
    return true;
}

bool isCompleteSolution(const Grid& grid) {
    for (auto d : grid)
        if (d < 1 || d > 9) return false;
    return isConsistent(grid);
}

}  // namespace ninesquare
