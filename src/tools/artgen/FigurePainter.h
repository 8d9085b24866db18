#pragma once
#include <cairo.h>

#include "tools/artgen/FigureStyle.h"
#include "tools/artgen/Pose.h"

namespace artgen {

// Draws a posed figure with its feet centre at the cairo origin (reference
// pixels, y down): limbs and body in depth order, then the head and effects.
class FigurePainter {
public:
    static void Paint(cairo_t* cr, const FigureStyle& style, const Pose& pose);
};

}  // namespace artgen
