#pragma once
#include <cairo.h>

#include "tools/artgen/FigureStyle.h"
#include "tools/artgen/Pose.h"

namespace artgen {

// The faces: Pranko's cap, freckles and grin; Grumbold's bald dome, bushy
// brows and moustache; each from the front, the side and the back.
class HeadPainter {
public:
    // (x, y) is the head centre in cairo coordinates, r its radius.
    static void Paint(cairo_t* cr, const FigureStyle& style, const Pose& pose, double x, double y, double r);
};

}  // namespace artgen
