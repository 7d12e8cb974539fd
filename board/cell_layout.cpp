// Cell ids and block numbers.
#include "board/cell_layout.h"

#include <stdexcept>
#include <string>

namespace ninesquare {

CellPlace cellPlace(int x, int y) {
    if (x < 1 || x > 9 || y < 1 || y > 9)
        throw std::out_of_range("no board cell (" + std::to_string(x) + ", " + std::to_string(y) + ")");
    // Integer division groups the coordinates in threes: (5, 7) has id 57 and block 3 * 1 + 2 + 1
    // = 6.
    return {10 * x + y, x, y, 3 * ((x - 1) / 3) + (y - 1) / 3 + 1};
}

const std::array<CellPlace, 81>& boardCells() {
    static const std::array<CellPlace, 81> cells = [] {
        std::array<CellPlace, 81> a{};
        for (int x = 1; x <= 9; ++x)
            for (int y = 1; y <= 9; ++y) a[(x - 1) * 9 + (y - 1)] = cellPlace(x, y);
        return a;
    }();
    return cells;
}

std::optional<CellPlace> cellPlaceOfId(std::int32_t buttonId) {
    const int x = buttonId / 10, y = buttonId % 10;
    // 20 fails on y = 0, 100 on x = 10, and zero or negative ids on the first test, so cellPlace
    // below cannot throw.
    if (buttonId < 11 || x > 9 || y < 1) return std::nullopt;
    return cellPlace(x, y);
}

void assignCellPlace(ButtonRakam& cell, int x, int y) {
    // Computed first, so coordinates out of range throw before the record is touched.
    const CellPlace p = cellPlace(x, y);
    cell.buttonId = p.buttonId;
    cell.buttonX = p.buttonX;
    cell.buttonY = p.buttonY;
    cell.buttonPanel = p.buttonPanel;
}

}  // namespace ninesquare
