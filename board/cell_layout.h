// The board's fixed cell scheme: ids and block numbers of the 81 cells. The scene gives every
// cell its place through assignCellPlace; nothing else computes ids or blocks.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "board/records.h"

namespace ninesquare {

struct CellPlace {
    std::int32_t buttonId;
    std::int32_t buttonX;
    std::int32_t buttonY;
    std::int32_t buttonPanel;
};

// buttonId = 10 * X + Y (11..99: never 0, unique, readable in logs and saved-game keys; it must
// never change, saved games depend on it). buttonPanel = 3 * ((X - 1) / 3) + (Y - 1) / 3 + 1
// (1..9, row-major over the blocks). X and Y must be 1..9 (std::out_of_range otherwise).
CellPlace cellPlace(int x, int y);

// The 81 places in the flat order of the puzzle banks (X = 1..9, Y = 1..9 within each X).
const std::array<CellPlace, 81>& boardCells();

// The place of a cell id, or nullopt for an id that is no cell (0 included).
std::optional<CellPlace> cellPlaceOfId(std::int32_t buttonId);

// Writes the place of (x, y) into the record's id, X, Y and block; the rest stays untouched.
void assignCellPlace(ButtonRakam& cell, int x, int y);

}  // namespace ninesquare
