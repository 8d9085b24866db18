#include "game/characters/Pranko.h"

#include "game/items/Inventory.h"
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
