// The cell scheme: ids unique, non-zero and fixed; blocks equal exactly within a 3x3 block.
#include "board/cell_layout.h"

#include <gtest/gtest.h>

#include <set>

namespace ninesquare {
namespace {

// Checks the numbering that ties a cell's row and column to its id and its 3x3 block, in both
// directions: cellPlace goes from coordinates to a place, cellPlaceOfId from an id back to one.
// assignCellPlace then copies such a place into a cell that already holds a digit.
TEST(CellLayout, IdsAreUniqueNonZeroAndStable) {
    std::set<int> ids;
    for (const CellPlace& c : boardCells()) {
        EXPECT_NE(c.buttonId, 0);
        ids.insert(c.buttonId);
        EXPECT_EQ(cellPlaceOfId(c.buttonId)->buttonX, c.buttonX);
        EXPECT_EQ(cellPlaceOfId(c.buttonId)->buttonY, c.buttonY);
    }
    EXPECT_EQ(ids.size(), 81u);
    // Saved games hold these ids: they never change.
    EXPECT_EQ(cellPlace(1, 1).buttonId, 11);
    EXPECT_EQ(cellPlace(3, 7).buttonId, 37);
    EXPECT_EQ(cellPlace(9, 9).buttonId, 99);
    EXPECT_EQ(boardCells()[1].buttonY, 2);  // flat order: Y runs fastest
    // An id is 10 * x + y with both from 1 to 9, so 10 and 20 fall in the gaps where y would be 0.
    for (int bad : {0, 10, 20, 100, 101, -11, 19 + 1})
        EXPECT_FALSE(cellPlaceOfId(bad)) << bad;
}

TEST(CellLayout, BlocksMatchExactlyWhenBothThirdsMatch) {
    for (const CellPlace& a : boardCells())
        for (const CellPlace& b : boardCells()) {
            const bool sameThirds = (a.buttonX - 1) / 3 == (b.buttonX - 1) / 3 && (a.buttonY - 1) / 3 == (b.buttonY - 1) / 3;
            ASSERT_EQ(a.buttonPanel == b.buttonPanel, sameThirds) << a.buttonId << " " << b.buttonId;
        }
    // Blocks count along y first: (5, 9) has thirds 1 and 2, so 1 * 3 + 2 + 1 = 6.
    EXPECT_EQ(cellPlace(1, 1).buttonPanel, 1);
    EXPECT_EQ(cellPlace(5, 9).buttonPanel, 6);
    EXPECT_EQ(cellPlace(9, 9).buttonPanel, 9);
}

TEST(CellLayout, AssignSetsThePlaceOnlyAndRejectsOffBoard) {
    ButtonRakam cell;
    cell.buttonDeger = 4;
    assignCellPlace(cell, 4, 2);
    EXPECT_EQ(cell.buttonId, 42);
    EXPECT_EQ(cell.buttonX, 4);
    EXPECT_EQ(cell.buttonY, 2);
    EXPECT_EQ(cell.buttonPanel, 4);
    EXPECT_EQ(cell.buttonDeger, 4);
    EXPECT_THROW(assignCellPlace(cell, 0, 1), std::out_of_range);
    EXPECT_THROW(cellPlace(1, 10), std::out_of_range);
    // The rejected call must leave the earlier place whole.
    EXPECT_EQ(cell.buttonId, 42);
}

}  // namespace
}  // namespace ninesquare
