#pragma once
#include <cairo.h>

#include <string>

namespace artgen {

// The jungle temple's objects and things, in the 64 x 64 box of the others.
class TempleObjects {
public:
    static bool HasObject(const std::string& drawing);
    static bool HasThing(const std::string& drawing);
    static void Paint(cairo_t* cr, const std::string& drawing);
};

}  // namespace artgen
