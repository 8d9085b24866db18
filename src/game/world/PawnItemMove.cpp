// Arriving at an item: walking up (or down) to it and waiting for its use.
#include <cmath>

#include "game/animation/PawnAnimationController.h"
#include "game/world/Pawn.h"
#include "game/world/Item.h"
#include "game/nav/Path.h"

namespace zdr {

// Returns true while the item holds the pawn, false when there is nothing to hold it or the use is
// over. ItemMove marks that the item was reached, MovingUp the vertical approach, and UseCompleted
// the end of the use.
bool Pawn::MoveToItem() {
    const Step* step = CurrentStep();
    if (!step) return false;
    Item* item = step->IsItem ? step->Target.get() : nullptr;
    // A pawn that stepped past the target is put back on its x; during the vertical approach x is
    // left alone.
    if (!MovingUp && HasPassedTarget() && CanPassTarget()) {
        engine::Vector3 p = position();
        p.x = MoveLocation.x;
        SetPosition(p);
    }
    if (step->IsItem && !ItemMove) {
        if (!item) return false;  // the item is gone: nothing to use
        ItemMove = true;
        if (item->ShouldWalkUp)
            MovingUp = true;
        else
            TryUseItem();
        // A completion left over from an earlier item would end this use on the next call.
        UseCompleted = false;
        return true;
    }
    if (!step->IsItem && !ItemMove) return false;
    if (UseCompleted) {
        ItemMove = false;
        return false;
    }
    if (!MovingUp) return true;  // the use is running
    // The item vanished during the approach, so the move flags are cleared.
    if (!item) {
        EndItemMove();
        return false;
    }
    const bool down = item->ShouldWalkDown;
    if (AnimController) AnimController->PlayLoopingAnimation(down ? GetPortalDownAnimation() : GetPortalUpAnimation(), true);
    Velocity = {0, (down ? -1.0f : 1.0f) * UpDownForce(), 0};
    if (IsAtUseLocation(item)) {
        TryUseItem();
        MovingUp = false;
    }
    return true;
}

bool Pawn::IsAtUseLocation(Item* item) {
    if (!item) return false;
    // With 0.05, 0.1 and 0.02 Pranko's limit is 0.17, another pawn's 0.15; a height difference of
    // 0.16 is near enough only for him.
    float threshold = ItemUseHeightThreshold + item->DeltaUseHeight;
    if (Role() == PawnRole::Pranko) threshold += item->PrankoDeltaUseHeight;
    return std::fabs(position().y - item->position().y) < threshold;
}

void Pawn::EndItemMove() { MovingUp = MovingDown = ItemMove = false; }

}  // namespace zdr
