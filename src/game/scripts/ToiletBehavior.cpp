/*
 * Hides the toilet roll and shows it again at fixed frames of two animations.
 */
#include "game/scripts/ToiletBehavior.h"

#include "game/scripts/BehaviorTargets.h"
#include "game/world/Item.h"

namespace zdr {

void ToiletBehavior::OnAdvanceFrame(int frameIndex) {
    // Other animations leave both at -1, so no ordinary frame matches.
    int hideAt = -1, showAt = -1;
    if (CurrentAnimation == "RiceToiletPaper") hideAt = 100, showAt = 120;
    else if (CurrentAnimation == "RiceToiletPaperChili") hideAt = 120, showAt = 180;
    // The roll is gone from frame 100 to 120 in the plain animation and from 120 to 180 in the
    // chili one.
    if (frameIndex == hideAt) BehaviorTargets::ShowWithCollider(Paper.get(), false);
    else if (frameIndex == showAt) BehaviorTargets::ShowWithCollider(Paper.get(), true);
}

void ToiletBehavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("Paper", Paper);
}

}  // namespace zdr
