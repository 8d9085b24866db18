/*
 * Takes the mug off the tray from frame 25 until frame 57 of the normal idle animation, and from
 * frame 15 of the tricked one, which has no frame that brings it back.
 */
#include "game/scripts/MugBehavior.h"

#include "game/scripts/BehaviorTargets.h"
#include "game/world/Item.h"

namespace zdr {

void MugBehavior::OnAdvanceFrame(int frameIndex) {
    if (CurrentAnimation == "N2TrickItemIdleNormal") {
        if (frameIndex == 25) BehaviorTargets::ShowWithCollider(Mug.get(), false);
        else if (frameIndex == 57) BehaviorTargets::ShowWithCollider(Mug.get(), true);
    } else if (CurrentAnimation == "N2TrickItemIdleTricked" && frameIndex == 15) {
        BehaviorTargets::ShowWithCollider(Mug.get(), false);
    }
}

void MugBehavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("Mug", Mug);
}

}  // namespace zdr
