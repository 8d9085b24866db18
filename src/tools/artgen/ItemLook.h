#pragma once
#include <map>
#include <string>

#include "tools/artgen/FigureStyle.h"
#include "tools/artgen/Rgb.h"

namespace artgen {

// What an item painter is asked to draw in one cell. The cairo origin is the
// item's anchor (reference pixels, y down).
struct ItemLook {
    std::string drawing;
    std::string look;
    int frame = 0;
    int frames = 1;
    std::map<std::string, Rgb> colors;     // overrides of the painter's own colours
    const FigureStyle* actor = nullptr;    // the figure passing a door
    std::string actorName;

    double phase() const { return frames <= 1 ? 0 : static_cast<double>(frame) / (frames - 1); }
    Rgb color(const std::string& name, const char* fallback) const;
};

}  // namespace artgen
