/*
 * Draws sample cells of the animations as labelled rows and returns the picture as bytes. Render
 * first collects tiles and row titles in two parallel lists, because the canvas height depends on
 * the number of rows, and then has the CellPainter draw each tile. Tiles point into the given sets
 * rather than copying them.
 */
#include "tools/artgen/PreviewSheet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/artgen/Canvas.h"

namespace artgen {

namespace {

constexpr double kTileW = 150, kTileH = 210, kLabel = 16;
constexpr int kPerRow = 12;

struct Tile {
    const SheetSet* set;
    const AnimationEntry* anim;
    int cell;
    std::string label;
};

void label(cairo_t* cr, const std::string& text, double x, double y, double size, bool bold) {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Centres the inked width on x by cancelling the bearing, the gap between the pen position and
    // the ink; y is the baseline.
    cairo_move_to(cr, x - e.width / 2 - e.x_bearing, y);
    cairo_show_text(cr, text.c_str());
}

}  // namespace

std::vector<uint8_t> PreviewSheet::Render(const std::vector<SheetSet>& sets, const CellPainter& painter) {
    // Rows: per sheet set, its animations; then the walk cycles.
    std::vector<std::vector<Tile>> rows;
    std::vector<std::string> titles;
    for (const auto& set : sets) {
        std::vector<Tile> row;
        for (const auto& a : set.animations) {
            // Picks a telling moment: with 8 frames, cell 2 of a looping animation or cell 4 of a
            // single one. One frame leaves only cell 0.
            int cell = a.frames > 1 ? (a.looping ? a.frames / 4 : a.frames / 2) : 0;
            row.push_back({&set, &a, cell, a.state});
            if (static_cast<int>(row.size()) == kPerRow) {
                rows.push_back(row);
                // The row has just been added, so a size above 1 means titles already has an entry
                // and back() is valid.
                titles.push_back(rows.size() > 1 && titles.back().rfind(set.name, 0) == 0 ? "" : set.name);
                row.clear();
            }
        }
        if (!row.empty()) {
            rows.push_back(row);
            titles.push_back(set.name);
        }
    }
    for (const auto& set : sets) {
        if (set.kind != SheetSet::Kind::Character) continue;
        for (const auto& a : set.animations) {
            if (a.state != "Walk_Right" && a.state != "Run_Right") continue;
            std::vector<Tile> row;
            // A cycle longer than one row is cut at kPerRow cells.
            for (int c = 0; c < a.frames && c < kPerRow; ++c) row.push_back({&set, &a, c, a.state + " " + std::to_string(c)});
            rows.push_back(row);
            titles.push_back(set.name);
        }
    }
    const double titleW = 120;
    int width = static_cast<int>(titleW + kPerRow * kTileW);
    int height = static_cast<int>(rows.size() * (kTileH + kLabel) + 10);
    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgb(cr, 0.93, 0.89, 0.8);
    cairo_paint(cr);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        double y0 = 5 + r * (kTileH + kLabel);
        cairo_set_source_rgb(cr, 0.25, 0.2, 0.18);
        label(cr, titles[r], titleW / 2, y0 + kTileH / 2, 14, true);
        for (std::size_t i = 0; i < rows[r].size(); ++i) {
            const Tile& t = rows[r][i];
            double x0 = titleW + i * kTileW;
            cairo_set_source_rgb(cr, (i + r) % 2 ? 0.86 : 0.83, 0.81, 0.72);
            cairo_rectangle(cr, x0 + 2, y0, kTileW - 4, kTileH);
            cairo_fill(cr);
            // Shrinks large cells to the tile less a margin but never enlarges small ones: 280 by
            // 200 gives min(1, 0.5, 1) = 0.5.
            double fit = std::min({1.0, (kTileW - 10) / t.set->cellWidth, (kTileH - 10) / t.set->cellHeight});
            cairo_save(cr);
            // The clip keeps a drawing from spilling over its neighbours; the restore drops it,
            // with the shift and scale, before the label is drawn.
            cairo_rectangle(cr, x0 + 2, y0, kTileW - 4, kTileH);
            cairo_clip(cr);
            // Moves the origin to where the set's anchor falls when the scaled cell is centred
            // across the tile with its bottom 6 pixels above the tile's edge.
            cairo_translate(cr, x0 + kTileW / 2 + (t.set->anchorX - t.set->cellWidth / 2) * fit,
                            y0 + kTileH - 6 - (t.set->cellHeight - t.set->anchorY) * fit);
            cairo_scale(cr, fit, fit);
            painter.paint(cr, *t.set, *t.anim, t.cell);
            cairo_restore(cr);
            cairo_set_source_rgb(cr, 0.2, 0.16, 0.14);
            label(cr, t.label, x0 + kTileW / 2, y0 + kTileH + 12, 11, false);
        }
    }
    return canvas.png();
}

}  // namespace artgen
