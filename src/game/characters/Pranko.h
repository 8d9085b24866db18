#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/resources/AudioClip.h"
#include "game/characters/Pawn.h"
#include "game/characters/PrankoState.h"

namespace zdr {

class HideItem;
class Inventory;
class InventoryManager;

// The pawn the player controls. He carries the inventory, hides in hiding
// places and uses items by their rules.
class Pranko : public Pawn {
public:
    static constexpr float MinSlowMoveTouchTime = 0.3f;

    engine::Ref<InventoryManager> InvManager;
    PrankoState State = PrankoState::Hover;
    engine::Ref<Item> HoverItem;
    bool MouseOverHUD = false;
    std::vector<AnimationState> IdleAnimations;
    float IdleThreshold = 30;
    std::string UseString, WithString, EmptyUseString, LookAtString, OpenString, ExamineString, HideString,
        GoToString, EndString;
    float ExtraDeltaHeight = 0;
    std::string ExitConfirmMessage;
    engine::AudioClipPtr EntranceClap;
    AnimationState WinAnimation = AnimationState::WinGame;
    AnimationState LoseAnimation = AnimationState::LoseGame;
    float LastInputTime = 0;
    AnimationState PortalSneakUpAnimation = AnimationState::Walk_Up;
    AnimationState PortalSneakDownAnimation = AnimationState::Walk_Down;
    bool Frozen = false;
    bool InputLocked = true;  // until the entrance is finished
    bool Sneaking = false;
    bool Hiding = false;
    engine::Ref<HideItem> HidingItem;
    engine::Ref<HideItem> LastHidingItem;
    engine::Vector2 StoredMousePosition;
    int StoredMouseButton = 0;
    bool HasMouseInputStored = false;
    bool IsPlayingFinish = false;
    bool ShouldPlayFinish = false;
    AnimationState ShortFearAnimationRight = AnimationState::FearRightShort;
    AnimationState ShortFearAnimationLeft = AnimationState::FearLeftShort;
    AnimationState FearLeftRepeat = AnimationState::FearLeftRepeat;
    AnimationState FearRightRepeat = AnimationState::FearRightRepeat;
    // The walk before the last tap, restored when the tap leads nowhere.
    bool LastMoveLocationChanged = false;
    int LastMoveIndex = -1;
    bool LastPortalMove = false;
    bool LastItemMove = false;
    std::shared_ptr<zdr::Path> LastMovePath;
    engine::Vector3 LastMoveLocation;
    bool WasHiding = false;
    float EntranceTimer = 0.5f;
    engine::Ref<Item> ItemToShowAfterAnim;
    bool ShouldUpdateWalkingAnimation = false;
    bool SignalScriptOnLocation = false;
    engine::Vector2 ScriptLocation;
    float ScriptLocationThreshold = 0;
    engine::Ref<Door> SignalScriptDoor;
    engine::Ref<zdr::Zone> SignalScriptZone;
    bool TouchStarted = false;
    float TouchStartedTime = -1;
    engine::Vector3 DeltaDescriptionLocation;
    bool PostponeAlert = false;
    bool ZDR2Path = false;
    bool DexterityDone = false;
    bool DexterityAux = false;
    engine::Ref<Item> ItemBehavior;
    engine::Ref<Item> HideItemToChangeLayer;
    bool HideAux = false;
    engine::Ref<Item> itemAux;
    bool MbSneakToggle = false;
    bool MouseClickAfterDexterity = false;
    bool InDexterity = false;
    engine::Ref<Item> BlockWhenPickupSpecialItemRef;
    bool UnlockOneTime = false;

    PawnRole Role() const override { return PawnRole::Pranko; }
    bool IsHiding() const override { return Hiding; }
    bool IsZDR2Path() const override { return ZDR2Path; }

    // His inventory's object in use, or none.
    std::shared_ptr<Inventory> UsedInventory() const;
    // Selects `inventory` for use (none: nothing) and sets the cursor state.
    void SetUsedInventory(std::shared_ptr<Inventory> inventory);
    void AddInventory(const std::vector<std::shared_ptr<Inventory>>& items);
    // The HUD's sneak button: flips `MbSneakToggle`; he sneaks while it is
    // on (never in the second edition).
    void ToggleSneak();

    void PlayDoorLeaveAnimation(Door* door) override;
    void PlayDoorEnterAnimation(Door* door) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
