#include "game/items/HideItem.h"

#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/characters/Pranko.h"

namespace zdr {

void HideItem::Start() {
    Item::Start();
    if (AnimController && IdleAnim != ItemAnimationState::NONE) AnimController->PlayAnimationDirectly(IdleAnim);
}

void HideItem::InternalUse() {
    Item::InternalUse();
    if (zdr::Pranko* pranko = Pranko.get()) {
        pranko->Hide(this);
        if (HidePranko && pranko->AnimController) pranko->AnimController->Hidden = true;
    }
    if (AnimController && HideAnim != ItemAnimationState::NONE) AnimController->PlayAnimationDirectly(HideAnim);
}

void HideItem::OnUseAnimationCompleted() {
    if (PrankoLeaving)
        PrankoLeaving = false;
    else if (UseAfterAnimation)
        UseItem();
}

void HideItem::Leave() {
    zdr::Pranko* pranko = Pranko.get();
    if (HideDuringPrankoAnim) {
        if (pranko) pranko->ItemToShowAfterAnim = this;
        SetActiveObjectHidden(true);
    }
    if (HidePranko && pranko && pranko->AnimController) pranko->AnimController->Hidden = false;
    if (AnimController && IdleAnim != ItemAnimationState::NONE) AnimController->PlayAnimationDirectly(IdleAnim);
    if (pranko) pranko->PlaySingleAnimation(LeaveAnimation);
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
