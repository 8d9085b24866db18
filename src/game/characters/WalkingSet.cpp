/*
 * Picks one of eight walking or running animations by the sign of the larger axis; a zero vector
 * ends in the left-hand one.
 */
#include "game/characters/WalkingSet.h"

#include <cmath>

namespace zdr {

AnimationState WalkingSet::For(const engine::Vector3& v, bool running) {
    using S = AnimationState;
    if (std::fabs(v.x) >= std::fabs(v.y)) {
        if (v.x > 0) return running ? S::Run_Right : S::Walk_Right;
        return running ? S::Run_Left : S::Walk_Left;
    }
    if (v.y > 0) return running ? S::Run_Up : S::Walk_Up;
    return running ? S::Run_Down : S::Walk_Down;
}

}  // namespace zdr
