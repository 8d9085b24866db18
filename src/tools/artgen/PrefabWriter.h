#pragma once
#include <string>
#include <vector>

#include "tools/artgen/SheetLayout.h"
#include "tools/artgen/SheetSet.h"

namespace artgen {

// The animation list of a character or item as prefab YAML: one animation
// controller with every animation's sheet, grid, frames, rate, flags and sounds,
// named as the game's fields are.
class PrefabWriter {
public:
    // `layouts` holds the sheet layout of each animation, in the same order.
    static std::string Write(const SheetSet& set, const std::vector<SheetLayout>& layouts);
    static std::string Number(double v);
};

}  // namespace artgen
