/*
 * Turns a picture's shape list into cairo drawing for one state. Paint walks the shapes in order,
 * so later ones cover earlier ones. Most kinds build a path and hand it to FillAndStroke, which
 * colours it and leaves the path empty for the next shape; stripes and text do their own filling.
 * Colours pass through Lit, so a state changes the brightness of the whole picture without
 * touching its description.
 */
#include "tools/artgen/MenuPainter.h"

#include <cmath>

#include "tools/artgen/Ink.h"

namespace artgen {
namespace {

Rgb Lit(const Rgb& c, const MenuVariant& v) { return v.light >= 0 ? c.lighter(v.light) : c.darker(-v.light); }

// Two or more colours give a gradient between the first two; further ones are ignored here. The
// top and bottom are in the same coordinates as the shape, so the gradient moves with the
// variant's shift.
void SetFill(cairo_t* cr, const MenuShape& s, const MenuVariant& v, double top, double bottom) {
    if (s.fill.size() >= 2) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
        const Rgb a = Lit(s.fill[0], v), b = Lit(s.fill[1], v);
        cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, s.alpha);
        cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, s.alpha);
        cairo_set_source(cr, p);
        // The context holds its own reference to the pattern after cairo_set_source, so this drops
        // only the local one.
        cairo_pattern_destroy(p);
    } else if (!s.fill.empty()) {
        Ink::Color(cr, Lit(s.fill[0], v), s.alpha);
    }
}

// Both drawing calls keep the path, since fill and stroke share it. The stroke comes second and
// lies half inside the shape, over the fill. The final cairo_new_path is what keeps this outline
// out of the next shape.
void FillAndStroke(cairo_t* cr, const MenuShape& s, const MenuVariant& v, double top, double bottom) {
    if (!s.fill.empty()) {
        SetFill(cr, s, v, top, bottom);
        cairo_fill_preserve(cr);
    }
    if (s.hasStroke && s.line > 0) {
        Ink::Color(cr, Lit(s.stroke, v), s.alpha);
        cairo_set_line_width(cr, s.line);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
}

void PathOf(cairo_t* cr, const std::vector<std::vector<double>>& pts, bool close) {
    for (std::size_t i = 0; i < pts.size(); ++i) {
        if (i == 0) cairo_move_to(cr, pts[i][0], pts[i][1]);
        else cairo_line_to(cr, pts[i][0], pts[i][1]);
    }
    if (close && !pts.empty()) cairo_close_path(cr);
}

void Text(cairo_t* cr, const MenuShape& s, const MenuVariant& v) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           s.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, s.size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, s.text.c_str(), &ext);
    // Centres the visible ink, not the advance width: with at x 100, width 40 and bearing 2, the
    // text starts at 78 and its ink spans 80 to 120. The y value is the baseline.
    const double x = s.center ? s.at[0] - ext.width / 2 - ext.x_bearing : s.at[0];
    cairo_move_to(cr, x, s.at[1]);
    cairo_text_path(cr, s.text.c_str());
    // The outline goes under the fill, so thick outlines do not eat the letters.
    if (s.hasStroke && s.line > 0) {
        Ink::Color(cr, Lit(s.stroke, v), s.alpha);
        cairo_set_line_width(cr, s.line);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    SetFill(cr, s, v, s.at[1] - s.size, s.at[1]);
    cairo_fill(cr);
}

}  // namespace

void MenuPainter::Paint(cairo_t* cr, const MenuPicture& p, const MenuVariant& v) {
    cairo_save(cr);
    cairo_translate(cr, v.shiftX, v.shiftY);
    const double w = p.width, h = p.height;
    for (const MenuShape& s : p.shapes) {
        switch (s.kind) {
            case MenuShape::Kind::Fill:
                // Undoes the shift so the background stays put: with a shift of 2, 3 the rectangle
                // starts at -2, -3 and lands on 0, 0.
                cairo_rectangle(cr, -v.shiftX, -v.shiftY, w, h);
                FillAndStroke(cr, s, v, 0, h);
                break;
            case MenuShape::Kind::Rect:
                Ink::RoundRect(cr, s.at[0], s.at[1], s.at[2], s.at[3], s.radius);
                FillAndStroke(cr, s, v, s.at[1], s.at[1] + s.at[3]);
                break;
            case MenuShape::Kind::Circle:
                Ink::Circle(cr, s.at[0], s.at[1], s.radius);
                FillAndStroke(cr, s, v, s.at[1] - s.radius, s.at[1] + s.radius);
                break;
            case MenuShape::Kind::Star:
                Ink::Star(cr, s.at[0], s.at[1], s.radius, s.radius * s.inner, s.corners);
                FillAndStroke(cr, s, v, s.at[1] - s.radius, s.at[1] + s.radius);
                break;
            case MenuShape::Kind::Polygon:
                PathOf(cr, s.points, true);
                FillAndStroke(cr, s, v, 0, h);
                break;
            case MenuShape::Kind::Line: {
                PathOf(cr, s.points, false);
                MenuShape stroke = s;
                // FillAndStroke would fill even an open path, so the copy loses its colours and
                // only the stroke remains.
                stroke.fill.clear();
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                FillAndStroke(cr, stroke, v, 0, h);
                break;
            }
            case MenuShape::Kind::Stripes: {
                const std::size_t n = s.fill.size();
                for (std::size_t i = 0; i < n; ++i) {
                    const double t0 = static_cast<double>(i) / static_cast<double>(n);
                    // Each band is half a pixel too long to hide seams, and the next one paints
                    // over the excess: three bands across 300 start at 0, 100 and 200, each 100.5
                    // wide.
                    if (s.vertical) cairo_rectangle(cr, t0 * w, 0, w / static_cast<double>(n) + 0.5, h);
                    else cairo_rectangle(cr, 0, t0 * h, w, h / static_cast<double>(n) + 0.5);
                    Ink::Color(cr, Lit(s.fill[i], v), s.alpha);
                    cairo_fill(cr);
                }
                break;
            }
            case MenuShape::Kind::Text: Text(cr, s, v); break;
        }
    }
    cairo_restore(cr);
}

}  // namespace artgen
