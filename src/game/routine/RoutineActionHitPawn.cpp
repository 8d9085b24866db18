/*
 * Plays the hitting of a target pawn, which is hidden while the owner's sequence shows the blow,
 * unless a delayed reaction takes over. Stopping the action shows the target again and lets its
 * angry animation continue.
 */
#include "game/routine/RoutineActionHitPawn.h"

#include <cmath>

#include "game/core/IGameInfo.h"
#include "game/world/Pawn.h"
#include "game/world/Item.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineCharacter.h"

namespace zdr {

RoutineActionHitPawn::RoutineActionHitPawn() {
    MaximumPawnDistanceToAction = 0.03f;
    MoveThreshold = 0.03f;
}

// Arrival is measured against the target's present position, not a fixed place, so it follows a
// target that moves.
bool RoutineActionHitPawn::IsAtActionLocation(Pawn* pawn) {
    Pawn* target = Target.get();
    return pawn && target && target->Zone.get() == pawn->Zone.get() &&
           std::fabs(pawn->position().x - target->position().x) < MaximumPawnDistanceToAction;
}

void RoutineActionHitPawn::OnActionStarted(RoutineAction*) {
    Pawn* target = Target.get();
    if (!target) {
        Warn("it has no pawn to hit; it ends");
        SetFinished(true);
        return;
    }
    IGameInfo* game = IGameInfo::Current();
    Pawn* zorna = game ? game->GetZorna() : nullptr;
    auto* zornaRoutine = zorna ? dynamic_cast<zdr::ActionManager*>(zorna->GetActionManager()) : nullptr;
    // Only a target in the Zorna role can react with a delay; for the others this stays null and
    // they are hidden.
    RoutineCharacter* character = target->Role() == PawnRole::Zorna ? RoutineCharacter::Of(target) : nullptr;
    if (character && character->StartDelayedHitReaction(target)) {
        if (zdr::Item* first = zornaRoutine ? zornaRoutine->ItemOfAction(0) : nullptr) first->SetObjectHidden(false);
    } else {
        target->SetHidden(true);
    }
    if (zornaRoutine) {
        // Zorna's place in her routine is noted whoever the target is, and her current item is
        // shown if it asks for that.
        ItemIndex = zornaRoutine->ActiveActionIndex;
        if (zdr::Item* item = zornaRoutine->ItemOfAction(ItemIndex); item && item->ShowItemWhenAffected)
            item->SetObjectHidden(false);
    }
    PlayOwnerSequence(HitPawnSequence);
}

void RoutineActionHitPawn::OnActionStopped(RoutineAction*) {
    if (Pawn* target = Target.get()) {
        target->SetHidden(false);
        target->ContinueAngryAnimation();
    }
}

void RoutineActionHitPawn::Reflect(engine::Reflector& r) {
    RoutineAction::Reflect(r);
    r.Field("HitPawnSequence", HitPawnSequence);
}

}  // namespace zdr
