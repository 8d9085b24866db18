#pragma once
#include "engine/math/Vector3.h"

namespace engine {

// A half line in world space. Picking rays run along the view direction (+z).
struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    Vector3 GetPoint(float distance) const { return origin + direction.Normalized() * distance; }
};

}  // namespace engine
