#pragma once
#include <cstdint>
#include <vector>

#include "tools/artgen/CellPainter.h"
#include "tools/artgen/SheetSet.h"

namespace artgen {

// One labelled picture of every animation of every sheet set, plus the whole
// walk cycle of each character, to review the art at a glance.
class PreviewSheet {
public:
    static std::vector<uint8_t> Render(const std::vector<SheetSet>& sets, const CellPainter& painter);
};

}  // namespace artgen
