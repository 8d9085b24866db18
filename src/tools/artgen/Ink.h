#pragma once
#include <cairo.h>

#include <functional>
#include <vector>

#include "tools/artgen/Rgb.h"

namespace artgen {

// The house style: flat fills, a darker rim on the side away from the light
// (top left) and a dark outline. Coordinates are cairo's (y down).
class Ink {
public:
    using Shape = std::function<void(cairo_t*)>;
    struct Pt { double x, y; };

    static void Color(cairo_t* cr, const Rgb& c, double alpha = 1);
    static void Circle(cairo_t* cr, double x, double y, double r);
    static void Ellipse(cairo_t* cr, double x, double y, double rx, double ry);
    static void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
    // Fill, rim shade towards the lower right, outline.
    static void Shaded(cairo_t* cr, const Shape& shape, const Rgb& fill, double rim, const Rgb& outline,
                       double width);
    static void Outlined(cairo_t* cr, const Shape& shape, const Rgb& fill, const Rgb& outline, double width);
    // A rounded stroke through the points with an outline around it.
    static void Limb(cairo_t* cr, const std::vector<Pt>& pts, double width, const Rgb& fill, const Rgb& outline,
                     double outlineWidth);
    static void Star(cairo_t* cr, double x, double y, double outer, double inner, int points, double turn = 0);
};

}  // namespace artgen
