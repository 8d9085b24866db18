#pragma once
#include <cairo.h>

#include "tools/artgen/MenuPicture.h"

namespace artgen {

// Draws a menu picture's shapes in one of its states.
class MenuPainter {
public:
    static void Paint(cairo_t* cr, const MenuPicture& picture, const MenuVariant& variant);
};

}  // namespace artgen
