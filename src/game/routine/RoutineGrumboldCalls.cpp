/*
 * Passes the routine's requests on to the characters that can answer them. Calls given a pawn look
 * for the RoutineCharacter interface on it; calls without one go to the Grumbold of the current
 * game. When the pawn, the game or the interface is absent, the call does nothing or returns null
 * or false, so callers need no checks of their own.
 */
#include "game/routine/RoutineGrumboldCalls.h"

#include "game/core/IGameInfo.h"
#include "game/world/Pawn.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineCharacter.h"

namespace zdr {

// The cast goes sideways, from Pawn to an interface that the pawn's concrete class may also
// implement. It yields null for a null pawn and for a class without the interface.
RoutineCharacter* RoutineCharacter::Of(Pawn* pawn) { return dynamic_cast<RoutineCharacter*>(pawn); }

namespace {

// Looked up afresh on each call, so no pointer is kept from one level to the next.
RoutineCharacter* LevelGrumbold() {
    IGameInfo* game = IGameInfo::Current();
    return game ? RoutineCharacter::Of(game->GetGrumbold()) : nullptr;
}

}  // namespace

Item* RoutineGrumboldCalls::FixingItem(Pawn* pawn) {
    RoutineCharacter* c = RoutineCharacter::Of(pawn);
    return c ? c->GetFixingItem() : nullptr;
}

void RoutineGrumboldCalls::SetFixingItem(Pawn* pawn, Item* tool) {
    if (RoutineCharacter* c = RoutineCharacter::Of(pawn)) c->SetFixingItem(tool);
}

void RoutineGrumboldCalls::MoveToEmptySpace(Pawn* pawn) {
    if (RoutineCharacter* c = RoutineCharacter::Of(pawn)) c->MoveToEmptySpace();
}

void RoutineGrumboldCalls::SetPlayingPrankoHit(Pawn* pawn) {
    if (RoutineCharacter* c = RoutineCharacter::Of(pawn)) c->SetPlayingPrankoHit();
}

void RoutineGrumboldCalls::CheckPendingAlarm(Pawn* pawn, RoutineAction* nextAction) {
    // The bool answer of the hook is dropped; a caller here cannot learn whether an alarm was
    // pending.
    if (RoutineCharacter* c = RoutineCharacter::Of(pawn)) c->CheckPendingAlarm(nextAction);
}

void RoutineGrumboldCalls::CheckSurpriseActionFar(Pawn* pawn, RoutineAction* nextAction) {
    if (RoutineCharacter* c = RoutineCharacter::Of(pawn)) c->CheckSurpriseActionFar(nextAction);
}

void RoutineGrumboldCalls::ToggleHoldCake(Pawn* pawn) {
    if (RoutineCharacter* c = RoutineCharacter::Of(pawn)) c->ToggleHoldCake();
}

void RoutineGrumboldCalls::SetHasFifi(Pawn* pawn, bool on) {
    if (RoutineCharacter* c = RoutineCharacter::Of(pawn)) c->SetHasFifi(on);
}

void RoutineGrumboldCalls::SetHasSkates(Pawn* pawn, bool on) {
    if (RoutineCharacter* c = RoutineCharacter::Of(pawn)) c->SetHasSkates(on);
}

bool RoutineGrumboldCalls::MovingToHitPranko() {
    RoutineCharacter* g = LevelGrumbold();
    return g && g->IsMovingToHitPranko();
}

// The manager is not used: whichever one ended its urgent action, the level's Grumbold is told.
void RoutineGrumboldCalls::OnUrgentActionEnded(ActionManager&) {
    if (RoutineCharacter* g = LevelGrumbold()) g->OnUrgentActionEnded();
}

void RoutineGrumboldCalls::PostponedToiletAnger(Item* item) {
    if (!item) return;
    if (RoutineCharacter* g = LevelGrumbold()) g->PlayPostponedToiletAnger(item);
}

void RoutineGrumboldCalls::StartTrickCamera() {
    if (IGameInfo* game = IGameInfo::Current()) game->RequestTrickCamera();
}

}  // namespace zdr
