/*
 * Gives the routine its questions and orders to an item, with a null item answered by false, null
 * or no action instead of a crash. The calls forward to the item or read its fields, and the
 * pawn's animation controller tells whether a use is playing. TakeGoNextAction also writes to the
 * item, so asking it twice in a row gives different answers.
 */
#include "game/routine/RoutineItemCalls.h"

#include "game/animation/PawnAnimationController.h"
#include "game/world/Pawn.h"
#include "game/world/Item.h"

namespace zdr {

bool RoutineItemCalls::IsAtUseRange(Item* item, Pawn* pawn) { return item && item->IsAtUseRange(pawn); }

bool RoutineItemCalls::Use(Item* item, Pawn* pawn) { return item && pawn && item->Use(pawn); }

void RoutineItemCalls::LoadGrumboldAnimations(Item* item) {
    if (item) item->LoadGrumboldAnimations();
}

void RoutineItemCalls::UnloadGrumboldAnimations(Item* item) {
    if (item) item->UnloadGrumboldAnimations();
}

void RoutineItemCalls::PlaySurpriseSequenceLeft(Item* item, Pawn* pawn) {
    if (!item || !pawn || !pawn->AnimController) return;
    if (PawnSequence s = item->GetSurpriseSequenceLeft(); s && !s->empty()) pawn->AnimController->PlayAnimationSequence(s);
}

// The item's own call is not asked for a result; success is read from the pawn's controller
// afterwards, so the answer is true when the current animation is of type Single.
bool RoutineItemCalls::PlaySurpriseAnimation(Item* item, Pawn* pawn) {
    if (!item || !pawn) return false;
    item->PlaySurpriseAnimation(pawn);
    return OwnerIsPlayingUse(pawn);
}

bool RoutineItemCalls::OwnerIsPlayingUse(Pawn* pawn) {
    const PawnAnimationController* c = pawn ? pawn->AnimController.get() : nullptr;
    return c && c->CurrentAnimation && c->CurrentAnimation->Type == AnimationType::Single;
}

engine::TexturePtr RoutineItemCalls::AlerterMadIcon(Item* item) { return item ? item->AlerterBubbleIcon() : nullptr; }

bool RoutineItemCalls::SkipAction(Item* item) { return item && item->SkipAction; }

// The mark is used up by the call that returns true. While marblesNextAction holds, it stays set
// and a later call can still take it.
bool RoutineItemCalls::TakeGoNextAction(Item* item, bool marblesNextAction) {
    if (!item || !item->GoNextAction || marblesNextAction) return false;
    item->GoNextAction = false;
    return true;
}

bool RoutineItemCalls::LinkedTrickIsTricked(Item* item) {
    return item && item->LinkedItemTrick && item->LinkedItemTrick->Tricked;
}

}  // namespace zdr
