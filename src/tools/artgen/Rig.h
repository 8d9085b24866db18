#pragma once
#include "tools/artgen/FigureGeometry.h"
#include "tools/artgen/FigureStyle.h"
#include "tools/artgen/Pose.h"

namespace artgen {

// Poses a small 3-D skeleton (x to the figure's side A, y up, z forwards) and
// projects it for the facing, so one set of joint angles reads in every view.
class Rig {
public:
    static FigureGeometry Solve(const FigureStyle& style, const Pose& pose);
};

}  // namespace artgen
