/*
 * Rearranges Zorna's routine when the search item TargetBra is used. It removes the mat's action,
 * gives the shower a new animation list, and then moves her on to the next action.
 */
#include "game/scripts/BraSearchBehavior.h"

#include <memory>
#include <vector>

#include "game/items/SearchItem.h"
#include "game/items/TrickItem.h"
#include "game/routine/ActionManager.h"
#include "game/world/Pawn.h"

namespace zdr {

void BraSearchBehavior::OnSearchItemUsed(SearchItem* searchItem) {
    SearchItem* bra = TargetBra.get();
    // The null test comes first because an unset TargetBra would otherwise match a null search
    // item.
    if (!searchItem || searchItem != bra) return;
    Pawn* zorna = TargetZorna.get();
    auto* manager = zorna ? dynamic_cast<ActionManager*>(zorna->GetActionManager()) : nullptr;
    // The removal and the new list both come before StartNextAction, so the action it starts can
    // neither be the removed one nor find the old shower list. Without a manager the shower and
    // the collider are still changed.
    if (manager && TargetMat) manager->RemoveActionByItem(TargetMat.get());
    if (TargetShower) TargetShower->ZornaUseAnimation = std::make_shared<std::vector<AnimationState>>(1, TargetLoopAnimation);
    if (manager) manager->StartNextAction();
    bra->SetColliderEnabled(false);
}

void BraSearchBehavior::Reflect(engine::Reflector& r) {
    SearchBehavior::Reflect(r);
    r.Field("TargetZorna", TargetZorna);
    r.Field("TargetBra", TargetBra);
    r.Field("TargetMat", TargetMat);
    r.Field("TargetShower", TargetShower);
    r.Field("TargetLoopAnimation", TargetLoopAnimation);
}

}  // namespace zdr
