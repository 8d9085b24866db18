// Pranko at an item: the use, the animations that follow it, hiding places.
#include "game/animation/PawnAnimationController.h"
#include "game/characters/Pranko.h"
#include "game/items/Item.h"

namespace zdr {

bool Pranko::ShouldGoToItem(Item*) { return true; }

void Pranko::TryUseItem() { Pawn::TryUseItem(); }

bool Pranko::OnSingleAnimationEnded(AnimationState) { return false; }

Item* Pranko::LastHidingPlace() const { return nullptr; }

void Pranko::RestoreHideLayer() {}

void Pranko::UpdateUseAnimationHiding() {}

void Pranko::CheckForTheBlockWhenUsedItem() {}

}  // namespace zdr
