/*
 * Switches the target item's collider and visibility together when the put or take animation is
 * named. There is no enabled() test or one-time flag here, so the pair can repeat.
 */
#include "game/scripts/ZornaBraBehavior.h"

#include "game/animation/ItemAnimationController.h"
#include "game/animation/StateName.h"
#include "game/items/SearchItem.h"

namespace zdr {

void ZornaBraBehavior::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    SearchItem* bra = TargetItem.get();
    // An unset target makes both animations do nothing here.
    if (!bra) return;
    if (name == StateNameView(PutAnimation)) {
        bra->SetColliderEnabled(true);
        // The controller is optional; the collider has already been switched without it.
        if (bra->AnimController) bra->AnimController->Hidden = false;
        bra->PlaySpecialAnimation(ItemAnimationState::N2TrickItemIdleNormal);
    } else if (name == StateNameView(TakeAnimation)) {
        bra->SetColliderEnabled(false);
        if (bra->AnimController) bra->AnimController->Hidden = true;
    }
}

void ZornaBraBehavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("PutAnimation", PutAnimation);
    r.Field("TakeAnimation", TakeAnimation);
    r.Field("TargetItem", TargetItem);
}

}  // namespace zdr
