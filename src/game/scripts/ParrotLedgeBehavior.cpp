/*
 * Puts Grumbold up on the ledge when his routine sends him to it, and down again when it sends him
 * from there to the throne. Position, height delta and the depths of Grumbold and the fence change
 * together on the way up and are all set again on the way down.
 */
#include "game/scripts/ParrotLedgeBehavior.h"

#include "common/GUIDepth.h"
#include "engine/core/GameObject.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/routine/RoutineAction.h"
#include "game/scripts/BehaviorTargets.h"
#include "game/world/Item.h"
#include "game/world/Pawn.h"

namespace zdr {

void ParrotLedgeBehavior::OnStartRoutineAction(RoutineAction* action) {
    // The next action to start overwrites this, so the move to the throne has to be reported
    // before the throne's own action starts.
    IsJumpingFromLedge = action && ParrotLedge && action->Item.get() == ParrotLedge.get();
}

void ParrotLedgeBehavior::OnMoveToRoutineAction(RoutineAction* action) {
    Item* item = action ? action->Item.get() : nullptr;
    Pawn* g = Grumbold.get();
    // With item known to be set, an unset ParrotLedge or AztecThrone can't match below.
    if (!item || !g) return;
    if (item == ParrotLedge.get()) {
        g->SetPosition(LedgeStartLocation);
        // Must be read before the next line overwrites it, as the way down restores this value.
        OriginalHeightDelta = g->PlayerHeightDelta;
        g->PlayerHeightDelta = LedgeHeightDelta;
        BehaviorTargets::SetDepth(g, GUIDepth::Pranko);
        BehaviorTargets::SetDepth(Fence.get(), GUIDepth::Grumbold);
        item->SetPrimed(true);
        if (item->Tricked && ParrotCrap) ParrotCrap->gameObject().SetActive(true);
    } else if (item == AztecThrone.get() && IsJumpingFromLedge) {
        g->SetPosition(LedgeEndLocation);
        g->PlayerHeightDelta = OriginalHeightDelta;
        BehaviorTargets::SetDepth(g, GUIDepth::Grumbold);
        BehaviorTargets::SetDepth(Fence.get(), GUIDepth::LevelFence);
        if (ParrotLedge) ParrotLedge->SetPrimed(false);
    }
}

void ParrotLedgeBehavior::Reflect(engine::Reflector& r) {
    RoutineBehavior::Reflect(r);
    r.Field("ParrotLedge", ParrotLedge);
    r.Field("ParrotCrap", ParrotCrap);
    r.Field("AztecThrone", AztecThrone);
    r.Field("Fence", Fence);
    r.Field("LedgeStartLocation", LedgeStartLocation);
    r.Field("LedgeEndLocation", LedgeEndLocation);
    r.Field("Grumbold", Grumbold);
    r.Field("LedgeHeightDelta", LedgeHeightDelta);
    r.Field("IsJumpingFromLedge", IsJumpingFromLedge);
    r.Field("OriginalHeightDelta", OriginalHeightDelta);
}

}  // namespace zdr
