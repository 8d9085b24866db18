#pragma once
#include <cairo.h>

#include "tools/artgen/FigureStyle.h"
#include "tools/artgen/Pose.h"

namespace artgen {

// Cartoon signs around a figure: sweat, steam, anger marks, sparkles, impact stars, ! and ?.
class EffectPainter {
public:
    static void Paint(cairo_t* cr, const FigureStyle& style, const Pose& pose, double headX, double headY,
                      double headRadius, double handX, double handY);
};

}  // namespace artgen
