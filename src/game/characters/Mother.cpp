/*
 * Runs Mother's routine and her catch of Pranko. Start looks up the game's Pranko, Update counts
 * down a delay and then starts the ActionManager, and a catch goes to HitPranko.
 * IsPlayingPrankoHit links the hit to its end: while it is set, the end of an animation sequence
 * is reported to the game. The door and stair overrides run the Pawn step first and then add her
 * own animation or offset.
 */
#include "game/characters/Mother.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/animation/PawnAnimationController.h"
#include "game/characters/Pranko.h"
#include "game/characters/PrankoCatch.h"
#include "game/core/IGameInfo.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionMotherHitPranko.h"
#include "game/routine/RoutinePawnFields.h"
#include "game/characters/WalkingSet.h"
#include "game/world/Door.h"

namespace zdr {

void Mother::Start() {
    Pawn::Start();
    FinishedEntrance = true;  // only Pranko walks in and greets
    IsSleeping = false;
    // If there is no game or the cast fails, the reference she already had is kept.
    if (IGameInfo* game = IGameInfo::Current())
        if (auto* pranko = dynamic_cast<zdr::Pranko*>(game->GetPranko())) Pranko = pranko;
}

void Mother::Update() {
    Pawn::Update();
    // A delay placed at 0 or below never starts her routine from here.
    if (!CanStart || DelayStart <= 0) return;
    // With a delay of 1.5 and frames of 0.5, the third frame reaches 0 and starts the routine. The
    // test above then returns on later frames, so it starts once.
    DelayStart -= engine::Time::deltaTime;
    if (DelayStart <= 0 && ActionManager) ActionManager->StartFirstAction();
}

Actor* Mother::GetActionManager() { return ActionManager.get(); }

bool Mother::OnAnimationSequenceEnded() {
    if (IsPlayingPrankoHit)
        if (IGameInfo* game = IGameInfo::Current()) game->FinishAnimationEnded();
    return false;
}

void Mother::OnCaughtPranko() {
    Pawn::OnCaughtPranko();
    HitPranko();
}

void Mother::HitPranko() {
    if (PrankoCatch::StartHit(ActionManager.get(), HitPrankoAction.get(), Pranko.get())) return;
    engine::Log::Warning(gameObject().path(), ": Mother: no ActionManager or HitPrankoAction; the catch ends at once");
    // OnAnimationSequenceEnded tests this flag, so it must be set first; otherwise the game would
    // not hear that the catch is over.
    IsPlayingPrankoHit = true;
    OnAnimationSequenceEnded();
}

void Mother::Freeze() {
    if (AnimController) AnimController->SwitchToStandAnimation();
    Pawn::Freeze();
}

// Hands over a pointer to the member, so the shared step code reads her own offset from the item.
void Mother::AddItemStep(zdr::Path* path, Item* item) { AddItemStepWithDelta(path, item, &Item::DeltaMotherLocation); }

void Mother::CheckMoveLocationY() {
    Pawn::CheckMoveLocationY();
    AddStairOffset(&Item::DeltaMotherLocation);
}

void Mother::UpdateWalkingAnimation() {
    // The one-argument play: a running sequence is dropped, the same walk goes on.
    if (AnimController) AnimController->PlayLoopingAnimation(WalkingSet::For(DirectionToMoveLocation(), InUrgentMove));
}

void Mother::PlayDoorLeaveAnimation(Door* door) {
    Pawn::PlayDoorLeaveAnimation(door);
    if (door) door->PlayMotherLeaveAnimation(this);
}

void Mother::PlayDoorEnterAnimation(Door* door) {
    Pawn::PlayDoorEnterAnimation(door);
    if (door) door->PlayMotherEnterAnimation(this);
}

void Mother::OnDoorEnterAnimationFinished(Door* door) {
    Pawn::OnDoorEnterAnimationFinished(door);
    // Set from the door's position, so it replaces whatever place the Pawn step left her in.
    if (door) SetPosition(door->position() + door->DeltaMotherExitLocation);
}

void Mother::Reflect(engine::Reflector& r) {
    Pawn::Reflect(r);
    ReflectPawnRoutineFields(r, *this);
    r.Field("ActionManager", ActionManager);
    r.Field("HitPrankoAction", HitPrankoAction);
    r.Field("Pranko", Pranko);
    r.Field("IgnorePranko", IgnorePranko);
    r.Field("DelayStart", DelayStart);
    r.Field("IsPlayingPrankoHit", IsPlayingPrankoHit);
}

}  // namespace zdr
