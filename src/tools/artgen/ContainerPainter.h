#pragma once
#include <cairo.h>

#include <string>

#include "tools/artgen/ItemLook.h"

namespace artgen {

// Containers and hiding places: a chest of drawers, a cupboard, a wardrobe
// and a kitchen bin, each closed and full, open, empty, primed and tricked.
class ContainerPainter {
public:
    static bool Has(const std::string& drawing);
    static bool HasLook(const std::string& drawing, const std::string& look);
    static void Paint(cairo_t* cr, const ItemLook& look);
};

}  // namespace artgen
