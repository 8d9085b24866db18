#pragma once
#include <cairo.h>

#include <string>

#include "tools/artgen/ItemLook.h"

namespace artgen {

// Back doors and side doors, idle, locked, and with a character going in or
// coming out (the character is hidden meanwhile, so the door draws him).
class DoorPainter {
public:
    static bool Has(const std::string& drawing);
    static bool HasLook(const std::string& look);
    static void Paint(cairo_t* cr, const ItemLook& look);
};

}  // namespace artgen
