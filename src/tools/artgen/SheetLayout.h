#pragma once

namespace artgen {

// Where the cells of one animation sit in its sheet. Cells run row by row from
// the top-left; sizes are in reference pixels (600-pixel screen height) and
// `scale` sheet pixels stand for one reference pixel.
class SheetLayout {
public:
    struct PixelRect { int x, y, width, height; };

    // Sheet pixels per reference pixel are never more than this: a cell is
    // drawn at its reference size on the 800x600 reference screen, and a
    // sheet much finer than that only costs memory (decoded sheets are
    // most of what the running game holds).
    static constexpr double kMaxScale = 1.25;
    // The scale a description's sheets are drawn at: the one it asks for, or
    // the largest below kMaxScale that still gives whole pixels both ways (a
    // cell must keep its exact aspect; the game draws sheets by their height).
    // `asked` gives whole pixels (the reader checks).
    static double SheetScale(double asked, double cellWidth, double cellHeight);

    // Rows first (as few as `maxColumns` allows), then as few columns as fill them.
    static SheetLayout ForCells(int cells, double cellWidth, double cellHeight, int maxColumns, double scale);

    int cells() const { return cells_; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    double cellWidth() const { return cellWidth_; }
    double cellHeight() const { return cellHeight_; }
    double scale() const { return scale_; }
    double originalWidth() const { return columns_ * cellWidth_; }
    double originalHeight() const { return rows_ * cellHeight_; }
    int cellPixelWidth() const;
    int cellPixelHeight() const;
    int pixelWidth() const { return columns_ * cellPixelWidth(); }
    int pixelHeight() const { return rows_ * cellPixelHeight(); }
    PixelRect cell(int index) const;

private:
    int cells_ = 0, columns_ = 0, rows_ = 0;
    double cellWidth_ = 0, cellHeight_ = 0, scale_ = 1;
};

}  // namespace artgen
