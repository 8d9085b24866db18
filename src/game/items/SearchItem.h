#pragma once
#include <memory>
#include <vector>

#include "game/world/Item.h"

namespace zdr {

// A container (drawer, box, cupboard) or a single object lying about:
// Pranko opens or examines it and takes the objects inside.
class SearchItem : public Item {
public:
    std::vector<std::shared_ptr<Inventory>> InventoryItems;
    int AcquiredInventoryCount = 0;
    engine::Ref<engine::GameObject> OpenObject;
    engine::Ref<engine::GameObject> OpenRenderObject;
    bool TrickAfterPrankoUse = false;
    ItemAnimationState FullAnimation = ItemAnimationState::NONE;
    ItemAnimationState EmptyAnimation = ItemAnimationState::NONE;
    ItemAnimationState PrimedAnimation = ItemAnimationState::NONE;
    ItemAnimationState TrickedAnimation = ItemAnimationState::NONE;
    bool Looping = false;
    bool HideWhenNotAnimating = false;
    bool KeepFull = false;
    float CloseInterval = 1.5f;
    float CloseIntervalShort = 1.0f;
    float CloseTime = 0;
    bool AssignFirstInventoryOnly = false;
    bool DontRemoveInventoryItem = false;
    bool DisableColliderAfterUse = false;
    ItemAnimationState EnterZone = ItemAnimationState::NONE;
    ItemAnimationState LeaveZone = ItemAnimationState::NONE;
    bool LeaveToolBoxOpen = false;
    // The look state machine: a look may be entered while its flag is set.
    bool Aux1 = true, Aux2 = true, Aux3 = true, Aux4 = true;

    SearchItem();

    void PlayItemAnimation(ItemAnimationState anim);
    void PlaySpecialAnimation(ItemAnimationState anim) { PlayItemAnimation(anim); }
    void StateSwitcher(bool aux1, bool aux2, bool aux3, bool aux4);
    bool HasInventoryItems() const override;
    void SetInventoryItems(std::vector<std::shared_ptr<Inventory>> items) override { InventoryItems = std::move(items); }
    void PlayFullanimationZoneEnter() override;
    void PlayFullanimationZoneLeave() override;
    bool IsSearchItem() const override { return true; }
    // Open now (the open object shows, or its picture).
    bool IsOpen() const;

    std::shared_ptr<Inventory> FirstInventoryItem() const override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
    bool ShouldUseAfterAnimationFinishes() override { return true; }
    void PreUse() override;
    void InternalUse() override;
    void OnFinishAnimationCompelted() override;
    void Reflect(engine::Reflector& r) override;

private:
    void UpdateLook();
    void SetOpenShown(bool shown);
};

}  // namespace zdr
