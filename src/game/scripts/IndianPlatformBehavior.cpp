/*
 * Ties the kid, the rake and the magician to the names of the animations that begin. A crash sets
 * a flag, and the next call to PlayAnimation clears it and shows the hidden item again, whatever
 * that next animation is. This restoring comes before the new name is looked at, so a flag set in
 * one call lasts until the next.
 */
#include "game/scripts/IndianPlatformBehavior.h"

#include "game/animation/ItemAnimationController.h"
#include "game/items/TrickItem.h"
#include "game/world/Item.h"

namespace zdr {

void IndianPlatformBehavior::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    if (IsFallingPlatform) {
        IsFallingPlatform = false;
        if (Kid) Kid->SetObjectHidden(false);
    }
    if (RakeAux) {
        RakeAux = false;
        if (Rake) Rake->SetObjectHidden(false);
    }
    const Item* platform = IndianPlatform.get();
    const Item* linked = platform ? platform->LinkedItemTrick.get() : nullptr;
    // The platform and the item linked to it must both be tricked; with one alone the magician
    // stays as he is.
    if (platform && platform->Tricked && linked && linked->Tricked && name == "PlatformHover") {
        TrickItem* magician = Magician.get();
        if (magician && magician->AnimController && magician->UseTrickedSequence)
            magician->AnimController->PlayAnimationSequence(magician->UseTrickedSequence);
    }
    // The kid is not hidden here, just marked to be shown at the next animation.
    if (name == "SeesawCrash" || name == "SeesawShovelCrash") IsFallingPlatform = true;
    if (name == "RakeBazarCrash") {
        if (Rake) Rake->SetObjectHidden(true);
        RakeAux = true;
    }
}

void IndianPlatformBehavior::OnAdvanceFrame(int frameIndex) {
    if (frameIndex == 3 && CurrentAnimation == "TakeSnake" && ArmsBowl && ArmsBowl->AnimController)
        ArmsBowl->AnimController->PlayLoopingAnimation(ItemAnimationState::N2TrickItemIdleNormal);
}

void IndianPlatformBehavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("Kid", Kid);
    r.Field("IndianPlatform", IndianPlatform);
    r.Field("ArmsBowl", ArmsBowl);
    r.Field("Rake", Rake);
    r.Field("Magician", Magician);
    r.Field("IsFallingPlatform", IsFallingPlatform);
    r.Field("RakeAux", RakeAux);
}

}  // namespace zdr
