#include "game/scripts/LedgeLanding.h"

#include "game/world/Pawn.h"

namespace zdr {

void LedgeLanding::Step(Pawn* grumbold, const engine::Vector3& point, double sinceAnimationStart) {
    if (!grumbold) return;
    const engine::Vector3 at = grumbold->position();
    const engine::Vector3 d = point - at;
    const float distance = d.Magnitude();
    const float step = static_cast<float>(sinceAnimationStart);
    if (distance <= step || distance == 0) {
        grumbold->SetPosition(point);
        return;
    }
    grumbold->SetPosition(at + d * (step / distance));
}

}  // namespace zdr
