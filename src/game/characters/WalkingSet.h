#pragma once
#include "engine/math/Vector3.h"
#include "game/animation/AnimationState.h"

namespace zdr {

// Mother's and Zorna's walk: the walking set, or the running set in an
// urgent move, turned to the larger part of `direction` (x wins a tie).
struct WalkingSet {
    static AnimationState For(const engine::Vector3& direction, bool running);
};

}  // namespace zdr
