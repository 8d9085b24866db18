#pragma once
#include <cairo.h>

#include <string>

namespace artgen {

// The holiday levels' own objects and things, drawn in a 64 x 64 box centred
// on the origin like the others.
class HolidayObjects {
public:
    // Objects Pranko carries (inventory icons, also thoughts).
    static bool HasObject(const std::string& drawing);
    // Things only Grumbold thinks of.
    static bool HasThing(const std::string& drawing);
    static void Paint(cairo_t* cr, const std::string& drawing);
};

}  // namespace artgen
