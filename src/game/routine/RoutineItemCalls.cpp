#include "game/routine/RoutineItemCalls.h"

#include <cmath>

#include "game/animation/PawnAnimationController.h"
#include "game/characters/Pawn.h"
#include "game/items/Item.h"

namespace zdr {

bool RoutineItemCalls::IsAtUseRange(Item* item, Pawn* pawn) {
    if (!item || !pawn || pawn->Zone.get() != item->Zone.get()) return false;
    const engine::Vector3 m = item->GetMoveLocation(pawn);
    if (item->ShouldWalkUp) {
        const float tolerance = pawn->ItemUseHeightThreshold + item->DeltaUseHeight;
        if (!(std::fabs(pawn->position().y - m.y) < tolerance)) return false;
    }
    return std::fabs(pawn->position().x - m.x) < item->UseDistance;
}

bool RoutineItemCalls::Use(Item* item, Pawn* pawn) { return item && pawn && false; }

void RoutineItemCalls::LoadGrumboldAnimations(Item*) {}

void RoutineItemCalls::UnloadGrumboldAnimations(Item*) {}

}  // namespace zdr

namespace zdr {

void RoutineItemCalls::PlaySurpriseSequenceLeft(Item*, Pawn*) {}

bool RoutineItemCalls::PlaySurpriseAnimation(Item*, Pawn*) { return false; }

bool RoutineItemCalls::OwnerIsPlayingUse(Pawn* pawn) {
    const PawnAnimationController* c = pawn ? pawn->AnimController.get() : nullptr;
    return c && c->CurrentAnimation && c->CurrentAnimation->Type == AnimationType::Single;
}

engine::TexturePtr RoutineItemCalls::AlerterMadIcon(Item*) { return nullptr; }

bool RoutineItemCalls::SkipAction(Item*) { return false; }

bool RoutineItemCalls::TakeGoNextAction(Item*, bool) { return false; }

bool RoutineItemCalls::LinkedTrickIsTricked(Item*) { return false; }

}  // namespace zdr
