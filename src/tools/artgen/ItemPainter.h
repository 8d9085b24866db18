#pragma once
#include <cairo.h>

#include <string>

#include "tools/artgen/ItemLook.h"

namespace artgen {

// Furniture and household things with their normal and tricked looks; doors
// are handed on to DoorPainter.
class ItemPainter {
public:
    static bool Has(const std::string& drawing);
    static bool HasLook(const std::string& drawing, const std::string& look);
    static void Paint(cairo_t* cr, const ItemLook& look);
};

}  // namespace artgen
