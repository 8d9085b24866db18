#pragma once
#include <cairo.h>

#include <string>

namespace artgen {

// The island ferry's things, in the 64 x 64 box of the others.
class FerryObjects {
public:
    static bool HasThing(const std::string& drawing);
    static void Paint(cairo_t* cr, const std::string& drawing);
};

}  // namespace artgen
