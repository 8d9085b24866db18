#pragma once
#include <cairo.h>

#include <string>

#include "tools/artgen/PictureEntry.h"

namespace artgen {

// Inventory icons (three states each), pointer pictures and thought-bubble icons.
// The cairo space is a square of `size` reference pixels.
class PicturePainter {
public:
    enum class State { Normal, Hovered, Pressed };
    static bool Has(PictureEntry::Kind kind, const std::string& drawing);
    static void Paint(cairo_t* cr, const PictureEntry& picture, State state);
};

}  // namespace artgen
