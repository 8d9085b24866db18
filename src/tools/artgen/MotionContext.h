#pragma once
#include "tools/artgen/Facing.h"
#include "tools/artgen/FigureStyle.h"

namespace artgen {

// What a motion is asked for: a cell of an animation for one figure.
struct MotionContext {
    Facing facing = Facing::Down;
    int frame = 0;
    int frames = 1;
    bool looping = false;
    const FigureStyle* style = nullptr;

    // 0..1 through the cells: a loop never reaches 1, a single animation ends on it.
    double phase() const {
        if (frames <= 1) return 0;
        return looping ? static_cast<double>(frame) / frames : static_cast<double>(frame) / (frames - 1);
    }
    bool heavy() const { return style && style->kind == "grumbold"; }
    // +1 when the figure looks to the right of the screen, -1 to the left, 0 otherwise.
    double screenDir() const { return facing == Facing::Right ? 1 : facing == Facing::Left ? -1 : 0; }
};

}  // namespace artgen
