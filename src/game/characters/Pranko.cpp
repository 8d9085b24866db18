#include "game/characters/Pranko.h"

#include "game/animation/PawnAnimationController.h"
#include "game/items/HideItem.h"
#include "game/world/IItemHud.h"
#include "game/world/Inventory.h"
#include "game/items/InventoryManager.h"
#include "game/world/Door.h"

namespace zdr {

std::shared_ptr<Inventory> Pranko::UsedInventory() const {
    const InventoryManager* manager = InvManager.get();
    return manager ? manager->UsedInventory : nullptr;
}

void Pranko::SetUsedInventory(std::shared_ptr<Inventory> inventory) {
    State = inventory ? PrankoState::Action : PrankoState::Hover;
    if (InventoryManager* manager = InvManager.get()) manager->UsedInventory = std::move(inventory);
}

void Pranko::AddInventory(const std::vector<std::shared_ptr<Inventory>>& items) {
    if (InventoryManager* manager = InvManager.get()) manager->AddInventory(items);
}

bool Pranko::HasInventory(InventoryType type) const {
    const InventoryManager* manager = InvManager.get();
    return manager && manager->HasInventory(type);
}

void Pranko::RemoveInventory(InventoryType type) {
    if (InventoryManager* manager = InvManager.get()) manager->RemoveInventory(type);
}

void Pranko::SetItemToShowAfterAnim(Item* item) { ItemToShowAfterAnim = item; }

void Pranko::HideIn(Item* hideItem) {
    if (auto* place = dynamic_cast<HideItem*>(hideItem)) Hide(place);
}

bool Pranko::TakeMouseClickAfterDexterity() {
    const bool was = MouseClickAfterDexterity;
    MouseClickAfterDexterity = false;
    return was;
}

void Pranko::ClearTooltip() {
    if (IItemHud* hud = IItemHud::Current()) hud->ClearPermanentTooltip();
}

void Pranko::Hide(HideItem* hideItem) {
    SetHidden(true);
    HidingItem = hideItem;
    LastHidingItem = hideItem;
}

void Pranko::Unhide() {
    SetHidden(false);
    if (AnimController) AnimController->Hidden = false;
    LastHidingItem = HidingItem;
    if (HideItem* place = HidingItem.get()) {
        HidingItem.reset();
        place->Leave();
    }
    WasHiding = true;
}

void Pranko::SetHidden(bool hidden) { Hiding = hidden; }

void Pranko::PlayCantUseAnimation() { PlaySingleAnimation(AnimationState::NoNo); }

void Pranko::Stand() {
    if (AnimController) AnimController->SwitchToStandAnimation();
}

void Pranko::PlayWhatsUp() { PlaySingleAnimation(AnimationState::WhatsUp); }

void Pranko::PlaySingleAnimation(AnimationState anim) {
    if (AnimController) AnimController->PlaySingleAnimation(anim);
}

void Pranko::PlayDoorLeaveAnimation(Door* door) {
    InputLocked = true;
    Pawn::PlayDoorLeaveAnimation(door);
    if (door) door->PlayPrankoLeaveAnimation(this);
}

void Pranko::PlayDoorEnterAnimation(Door* door) {
    Pawn::PlayDoorEnterAnimation(door);
    if (door) door->PlayPrankoEnterAnimation(this);
}

void Pranko::Reflect(engine::Reflector& r) {
    Pawn::Reflect(r);
    r.Field("InvManager", InvManager);
    r.Field("State", State);
    r.Field("IdleAnimations", IdleAnimations);
    r.Field("IdleThreshold", IdleThreshold);
    r.Field("UseString", UseString);
    r.Field("WithString", WithString);
    r.Field("EmptyUseString", EmptyUseString);
    r.Field("LookAtString", LookAtString);
    r.Field("OpenString", OpenString);
    r.Field("ExamineString", ExamineString);
    r.Field("HideString", HideString);
    r.Field("GoToString", GoToString);
    r.Field("EndString", EndString);
    r.Field("ExtraDeltaHeight", ExtraDeltaHeight);
    r.Field("ExitConfirmMessage", ExitConfirmMessage);
    r.Field("EntranceClap", EntranceClap);
    r.Field("WinAnimation", WinAnimation);
    r.Field("LoseAnimation", LoseAnimation);
    r.Field("PortalSneakUpAnimation", PortalSneakUpAnimation);
    r.Field("PortalSneakDownAnimation", PortalSneakDownAnimation);
    r.Field("Frozen", Frozen);
    r.Field("InputLocked", InputLocked);
    r.Field("Sneaking", Sneaking);
    r.Field("Hiding", Hiding);
    r.Field("ShortFearAnimationRight", ShortFearAnimationRight);
    r.Field("ShortFearAnimationLeft", ShortFearAnimationLeft);
    r.Field("FearLeftRepeat", FearLeftRepeat);
    r.Field("FearRightRepeat", FearRightRepeat);
    r.Field("EntranceTimer", EntranceTimer);
    r.Field("DeltaDescriptionLocation", DeltaDescriptionLocation);
    r.Field("ZDR2Path", ZDR2Path);
    r.Field("ItemBehavior", ItemBehavior);
    r.Field("HideItemToChangeLayer", HideItemToChangeLayer);
    r.Field("InDexterity", InDexterity);
    r.Field("DexterityDone", DexterityDone);
}

}  // namespace zdr
