#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <stdexcept>

#include "tools/artgen/SheetLayout.h"

using artgen::SheetLayout;

namespace {

struct LayoutCase {
    const char* name;
    int cells;
    double cellW, cellH;
    int maxColumns;
    double scale;
    int columns, rows;
    double originalW, originalH;
    int lastCellX, lastCellY;  // pixel position of the last cell
};

// Test lists show the case's name, not its bytes (which change every run).
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class SheetLayoutCases : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SheetLayoutCases, GridSizesAndCells) {
    const LayoutCase& c = GetParam();
    SheetLayout l = SheetLayout::ForCells(c.cells, c.cellW, c.cellH, c.maxColumns, c.scale);
    EXPECT_EQ(l.columns(), c.columns);
    EXPECT_EQ(l.rows(), c.rows);
    EXPECT_DOUBLE_EQ(l.originalWidth(), c.originalW);
    EXPECT_DOUBLE_EQ(l.originalHeight(), c.originalH);
    // The picture is exactly the grid, so the game's 1/columns texture slices hit cell borders.
    EXPECT_EQ(l.pixelWidth(), static_cast<int>(c.originalW * c.scale));
    EXPECT_EQ(l.pixelHeight(), static_cast<int>(c.originalH * c.scale));
    SheetLayout::PixelRect last = l.cell(c.cells - 1);
    EXPECT_EQ(last.x, c.lastCellX);
    EXPECT_EQ(last.y, c.lastCellY);
    EXPECT_EQ(last.width, static_cast<int>(c.cellW * c.scale));
    EXPECT_EQ(last.height, static_cast<int>(c.cellH * c.scale));
    EXPECT_GE(l.columns() * l.rows(), c.cells);
    EXPECT_LT((l.rows() - 1) * l.columns(), c.cells) << "a whole row would stay empty";
}

INSTANTIATE_TEST_SUITE_P(
    Artgen, SheetLayoutCases,
    ::testing::Values(
        LayoutCase{"single", 1, 100, 100, 8, 2, 1, 1, 100, 100, 0, 0},
        LayoutCase{"walk_in_one_row", 8, 130, 210, 8, 2, 8, 1, 1040, 210, 1820, 0},
        LayoutCase{"ten_cells_two_even_rows", 10, 130, 210, 8, 2, 5, 2, 650, 420, 1040, 420},
        LayoutCase{"twelve_in_three_rows", 12, 50, 40, 5, 1, 4, 3, 200, 120, 150, 80},
        LayoutCase{"half_scale", 3, 120, 60, 8, 0.5, 3, 1, 360, 60, 120, 0},
        LayoutCase{"seventeen_leave_one_short", 17, 10, 10, 8, 1, 6, 3, 60, 30, 40, 20}),
    [](const ::testing::TestParamInfo<LayoutCase>& i) { return std::string(i.param.name); });

TEST(SheetLayout, CellsRunRowByRowFromTheTopLeft) {
    SheetLayout l = SheetLayout::ForCells(6, 10, 20, 3, 1);
    EXPECT_EQ(l.cell(2).x, 20);
    EXPECT_EQ(l.cell(2).y, 0);
    EXPECT_EQ(l.cell(3).x, 0);
    EXPECT_EQ(l.cell(3).y, 20);
}

TEST(SheetLayout, RefusesEmptySheetsAndCellsOutsideTheGrid) {
    EXPECT_THROW(SheetLayout::ForCells(0, 10, 10, 4, 1), std::invalid_argument);
    EXPECT_THROW(SheetLayout::ForCells(3, 10, 10, 0, 1), std::invalid_argument);
    EXPECT_THROW(SheetLayout::ForCells(3, -1, 10, 4, 1), std::invalid_argument);
    SheetLayout l = SheetLayout::ForCells(3, 10, 10, 4, 1);
    EXPECT_THROW(l.cell(3), std::out_of_range);
    EXPECT_THROW(l.cell(-1), std::out_of_range);
}

}  // namespace

// The sheet scale a description gets: what it asks up to the cap, else the
// largest below the cap that keeps both cell sides whole.
TEST(SheetLayout, SheetScaleKeepsWholePixelsUnderTheCap) {
    struct Case {
        double asked, w, h, want;
    };
    const Case cases[] = {
        {1, 150, 210, 1},             // under the cap: as asked
        {2, 150, 210, 37.0 / 30.0},   // 185 x 259 pixels
        {2, 140, 150, 1.2},           // 168 x 180
        {2, 100, 140, 1.25},          // at the cap exactly
        {2, 130, 84, 1},              // 1.25 would give 162.5 x 105
        {2, 84.5, 100, 2},            // 169 x 200 share no factor: only the asked scale is whole
    };
    for (const Case& c : cases) {
        double s = SheetLayout::SheetScale(c.asked, c.w, c.h);
        EXPECT_DOUBLE_EQ(s, c.want) << c.w << "x" << c.h << " at " << c.asked;
        if (c.asked > SheetLayout::kMaxScale && s != c.asked) {
            EXPECT_LE(s, SheetLayout::kMaxScale);
        }
        EXPECT_NEAR(c.w * s, std::round(c.w * s), 1e-9);
        EXPECT_NEAR(c.h * s, std::round(c.h * s), 1e-9);
    }
}
