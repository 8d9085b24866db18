/*
 * Works out the grid of an animation's sheet and the pixel sizes that follow from it. ForCells
 * checks its input and fixes the grid, and cell positions are then derived from the rounded cell
 * size, so cells meet without gaps.
 */
#include "tools/artgen/SheetLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace artgen {

SheetLayout SheetLayout::ForCells(int cells, double cellWidth, double cellHeight, int maxColumns, double scale) {
    if (cells < 1 || maxColumns < 1 || cellWidth <= 0 || cellHeight <= 0 || scale <= 0)
        throw std::invalid_argument("sheet needs at least one cell, a column and a positive size");
    SheetLayout l;
    l.cells_ = cells;
    // Both divisions round up: 9 cells with at most 8 columns need 2 rows, and then 5 columns
    // suffice.
    l.rows_ = (cells + maxColumns - 1) / maxColumns;
    l.columns_ = (cells + l.rows_ - 1) / l.rows_;
    l.cellWidth_ = cellWidth;
    l.cellHeight_ = cellHeight;
    l.scale_ = scale;
    return l;
}

double SheetLayout::SheetScale(double asked, double cellWidth, double cellHeight) {
    if (asked <= kMaxScale) return asked;
    // Scales t * asked with t * w and t * h whole are the multiples of 1/gcd(w, h).
    const long w = std::lround(cellWidth * asked), h = std::lround(cellHeight * asked);
    const long g = std::gcd(w, h);
    if (g <= 0) return asked;
    // Asking 2 for a 100 by 150 cell gives g = 100 and 62 steps, so 1.24 and 124 by 186 pixels.
    // With no step under the cap, the asked scale stays.
    const long steps = static_cast<long>(std::floor(kMaxScale / asked * static_cast<double>(g)));
    return steps >= 1 ? asked * static_cast<double>(steps) / static_cast<double>(g) : asked;
}

int SheetLayout::cellPixelWidth() const { return static_cast<int>(std::lround(cellWidth_ * scale_)); }
int SheetLayout::cellPixelHeight() const { return static_cast<int>(std::lround(cellHeight_ * scale_)); }

SheetLayout::PixelRect SheetLayout::cell(int index) const {
    if (index < 0 || index >= columns_ * rows_) throw std::out_of_range("cell outside the sheet");
    int w = cellPixelWidth(), h = cellPixelHeight();
    return PixelRect{(index % columns_) * w, (index / columns_) * h, w, h};
}

}  // namespace artgen
