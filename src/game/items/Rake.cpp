#include "game/items/Rake.h"

#include "game/animation/AnimationRoutineLink.h"
#include "game/world/Pawn.h"

namespace zdr {

bool Rake::PlayAnimation(Pawn* pawn) {
    if (Tricked && CompoundTricked) return TrickItem::PlayAnimation(pawn);
    // He steps round it: his action ends now.
    if (pawn && pawn->Role() == PawnRole::Grumbold)
        if (auto* routine = dynamic_cast<AnimationRoutineLink*>(pawn->GetActionManager()))
            routine->StopCurrentAction(false);
    return true;
}

}  // namespace zdr
