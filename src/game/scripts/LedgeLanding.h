#pragma once
#include "engine/math/Vector3.h"

namespace zdr {

class Pawn;

// Where Grumbold comes down after a jump or fall from the ledge, and how:
// he moves towards the landing point by as far as the seconds since the
// animation began, so the drop starts slow and quickens, whenever in the
// game it happens.
class LedgeLanding {
public:
    static inline const engine::Vector3 DefaultPoint{5.7f, -4.25f, -0.05f};
    static void Step(Pawn* grumbold, const engine::Vector3& point, double sinceAnimationStart);
};

}  // namespace zdr
