/*
 * Builds paths and paints them in a few fixed styles. Circle, Ellipse, RoundRect and Star at most
 * add a closed subpath, so the caller sets a colour and then fills or strokes. Shaded, Outlined
 * and Limb start a new path, paint it and use it up.
 */
#include "tools/artgen/Ink.h"

#include <cmath>

namespace artgen {

void Ink::Color(cairo_t* cr, const Rgb& c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void Ink::Circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void Ink::Ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    // A scale of zero would put the cairo context into an error state, so a flat ellipse adds
    // nothing.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    // The path outlives the restore, so a later stroke keeps an even width instead of one
    // stretched by rx and ry.
    cairo_restore(cr);
}

void Ink::RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Caps r at half the shorter side so the corner arcs can't overlap: a 72 by 10 box asked for 7
    // gets 5.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void Ink::Shaded(cairo_t* cr, const Shape& shape, const Rgb& fill, double rim, const Rgb& outline, double width) {
    cairo_new_path(cr);
    shape(cr);
    Color(cr, fill.darker(0.22));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    // The clip stays put while the second, lighter fill moves up and left, so the dark fill shows
    // along the lower right. Rim 2.5 shifts it 2.5 left and 2 up. The shape runs again because a
    // path already built would not follow the translation.
    cairo_translate(cr, -rim, -rim * 0.8);
    cairo_new_path(cr);
    shape(cr);
    Color(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
    if (width > 0) {
        cairo_new_path(cr);
        shape(cr);
        Color(cr, outline);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
}

void Ink::Outlined(cairo_t* cr, const Shape& shape, const Rgb& fill, const Rgb& outline, double width) {
    cairo_new_path(cr);
    shape(cr);
    Color(cr, fill);
    cairo_fill_preserve(cr);
    Color(cr, outline);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Ink::Limb(cairo_t* cr, const std::vector<Pt>& pts, double width, const Rgb& fill, const Rgb& outline,
               double ow) {
    if (pts.empty()) return;
    auto path = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, pts[0].x, pts[0].y);
        for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
        // A lone move_to strokes nothing; this tiny line lets the round caps make a dot.
        if (pts.size() == 1) cairo_line_to(cr, pts[0].x + 0.01, pts[0].y);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    path();
    Color(cr, outline);
    cairo_set_line_width(cr, width + 2 * ow);
    cairo_stroke(cr);
    path();
    Color(cr, fill);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Ink::Star(cairo_t* cr, double x, double y, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate, half a tip apart: 36 degrees for 5 points. The last term
        // puts the first tip straight up when turn is 0.
        double a = turn + M_PI * i / points - M_PI / 2;
        double r = i % 2 ? inner : outer;
        if (i == 0) cairo_move_to(cr, x + r * std::cos(a), y + r * std::sin(a));
        else cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_close_path(cr);
}

}  // namespace artgen
