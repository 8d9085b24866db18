/*
 * Handles what follows when a pawn goes from one zone to another. ChangeZone calls
 * PlayZoneChangeItems so that items of both zones react, while UpdateZoneChange compares lastZone2
 * with Zone and then gives up the stairs claim. FlagAux, set here, is read when a path is built
 * and cleared after its first step.
 */
#include "game/world/Pawn.h"
#include "game/world/Item.h"
#include "game/world/Transition.h"
#include "game/nav/Zone.h"

namespace zdr {

void Pawn::ReleaseTransitionClaim() {
    if (Transition* stairs = TransitionEnter.get()) {
        if (Door* partner = stairs->LinkTo.get()) partner->PassingPawnTransitionZDR2.reset();
        stairs->PassingPawnTransitionZDR2.reset();
    }
    TransitionEnter.reset();
}

void Pawn::PlayZoneChangeItems(zdr::Zone* oldZone, zdr::Zone* newZone) {
    // Copies: a reaction may change the lists.
    if (newZone)
        for (const auto& item : std::vector<engine::Ref<Item>>(newZone->ZoneEnterSearch))
            if (item) item->PlayFullanimationZoneEnter();
    if (oldZone)
        for (const auto& item : std::vector<engine::Ref<Item>>(oldZone->ZoneLeaveSearch))
            if (item) item->PlayFullanimationZoneLeave();
    const Pawn* pranko = FindPranko(this);
    // The reactions above happen in either edition; the two lists below are only for the second,
    // and skip items that are already primed.
    if (!pranko || !pranko->IsZDR2Path()) return;
    if (oldZone)
        for (const auto& item : std::vector<engine::Ref<Item>>(oldZone->ZoneLeave))
            if (item && !item->Primed) item->PlayZoneLeave();
    if (newZone)
        for (const auto& item : std::vector<engine::Ref<Item>>(newZone->ZoneEnter))
            if (item && !item->Primed) item->PlayZoneEnter();
}

void Pawn::UpdateZoneChange() {
    if (lastZone2 == Zone) return;
    // Has to read PassingComplexMove before the next line clears it.
    if (Role() == PawnRole::Pranko && PassingComplexMove) CheckForNeighbour = true;
    PassingComplexMove = false;
    ReleaseTransitionClaim();
}

void Pawn::UpdateWalkUpFlag() {
    Item* item = ItemAux.get();
    // While set, the flag lets BuildPathToTarget lead Pranko back to the floor line first, and it
    // suspends UpdateStairTracking.
    if (item && item->ShouldWalkUp && Role() == PawnRole::Pranko && item->Zone == Zone) FlagAux = true;
}

void Pawn::ReflectWorldFields(engine::Reflector& r) { r.Field("Toilet", Toilet); }

}  // namespace zdr
