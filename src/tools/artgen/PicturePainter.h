#pragma once
#include <cairo.h>

#include <string>

#include "tools/artgen/PictureSpec.h"

namespace artgen {

// Inventory icons (three states each), pointer pictures and thought-bubble icons.
// The cairo space is a square of `size` reference pixels.
class PicturePainter {
public:
    enum class State { Normal, Hovered, Pressed };
    static bool Has(PictureSpec::Kind kind, const std::string& drawing);
    static void Paint(cairo_t* cr, const PictureSpec& spec, State state);
};

}  // namespace artgen
