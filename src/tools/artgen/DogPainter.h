#pragma once
#include <cairo.h>

#include <string>

#include "tools/artgen/ItemLook.h"

namespace artgen {

// The watch dog: sitting up, lying down to sleep and asleep, waking, barking
// to either side, and cowering to either side when it is scolded.
class DogPainter {
public:
    static bool Has(const std::string& drawing);
    static bool HasLook(const std::string& look);
    static void Paint(cairo_t* cr, const ItemLook& look);
};

}  // namespace artgen
