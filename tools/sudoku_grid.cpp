// Cell geometry tables and the text form of a grid.
#include "tools/sudoku_grid.h"

namespace ninesquare {
namespace sudoku {
namespace {

struct Tables {
    std::array<std::array<std::uint8_t, 9>, 27> units{};
    std::array<std::array<std::uint8_t, 3>, 81> unitsOfCell{};
    std::array<std::array<std::uint8_t, 20>, 81> peers{};
    std::array<std::array<bool, 81>, 81> sees{};
};

Tables makeTables() {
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

const Tables& tables() {
    static const Tables t = makeTables();
    return t;
}

}  // namespace

const std::array<std::array<std::uint8_t, 9>, 27>& units() { return tables().units; }
const std::array<std::array<std::uint8_t, 3>, 81>& unitsOfCell() { return tables().unitsOfCell; }
const std::array<std::array<std::uint8_t, 20>, 81>& peers() { return tables().peers; }
bool sees(int a, int b) { return tables().sees[a][b]; }

}  // namespace sudoku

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
