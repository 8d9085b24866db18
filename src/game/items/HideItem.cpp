/*
 * Runs a hiding place: InternalUse puts the player in and plays the item's hiding animation, Leave
 * brings him out and restores the idle one. PrankoLeaving links Leave to OnUseAnimationCompleted,
 * which would otherwise take the end of the leaving animation for a new use. An item animation of
 * NONE is not played.
 */
#include "game/items/HideItem.h"

#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/world/Pawn.h"
#include "game/world/IItemPlayer.h"

namespace zdr {

void HideItem::Start() {
    Item::Start();
    if (AnimController && IdleAnim != ItemAnimationState::NONE) AnimController->PlayAnimationDirectly(IdleAnim);
}

void HideItem::InternalUse() {
    Item::InternalUse();
    Pawn* pranko = Pranko.get();
    if (IItemPlayer* player = IItemPlayer::Of(pranko)) {
        player->HideIn(this);
        // A successful cast means pranko is not null, so only its controller is tested.
        if (HidePranko && pranko->AnimController) pranko->AnimController->Hidden = true;
    }
    if (AnimController && HideAnim != ItemAnimationState::NONE) AnimController->PlayAnimationDirectly(HideAnim);
}

void HideItem::OnUseAnimationCompleted() {
    // The first completion after Leave only clears the flag; without that, UseAfterAnimation would
    // use the item again at once.
    if (PrankoLeaving)
        PrankoLeaving = false;
    else if (UseAfterAnimation)
        UseItem();
}

void HideItem::Leave() {
    Pawn* pranko = Pranko.get();
    IItemPlayer* player = IItemPlayer::Of(pranko);
    if (HideDuringPrankoAnim) {
        if (player) player->SetItemToShowAfterAnim(this);
        SetActiveObjectHidden(true);
    }
    if (HidePranko && pranko && pranko->AnimController) pranko->AnimController->Hidden = false;
    if (AnimController && IdleAnim != ItemAnimationState::NONE) AnimController->PlayAnimationDirectly(IdleAnim);
    if (player) player->PlaySingleAnimation(LeaveAnimation);
    PrankoLeaving = true;
}

void HideItem::Reflect(engine::Reflector& r) {
    Item::Reflect(r);
    r.Field("IdleAnim", IdleAnim);
    r.Field("HideAnim", HideAnim);
    r.Field("LeaveAnimation", LeaveAnimation);
    r.Field("HidePranko", HidePranko);
    r.Field("UseAfterAnimation", UseAfterAnimation);
}

}  // namespace zdr
