#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/resources/AudioClip.h"
#include "game/world/Pawn.h"
#include "game/characters/PrankoState.h"
#include "game/world/IItemPlayer.h"
#include "game/world/InventoryType.h"

namespace zdr {

class HideItem;
class Inventory;
class InventoryManager;
class SearchBehavior;

// The pawn the player controls. He carries the inventory, hides in hiding
// places and uses items by their rules.
class Pranko : public Pawn, public IItemPlayer {
public:
    static constexpr float MinSlowMoveTouchTime = 0.3f;

    engine::Ref<InventoryManager> InvManager;
    engine::Ref<zdr::SearchBehavior> SearchBehavior;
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
    // The stored tap waits for the foot of the stairs he is walking down.
    bool TapAfterStairs = false;
    // Once true, the end of a blocking animation is reported to the game as the end of the finish,
    // and a stored tap is no longer replayed.
    bool IsPlayingFinish = false;
    // A finish asked for while he warps or hides waits here. The end of a blocking animation or of
    // a door entry calls PlayFinishAnimation again, which clears the flag once he is free.
    bool ShouldPlayFinish = false;
    // OnBlockingAnimationEnded tests for FearRightShort and FearLeftShort themselves, so a
    // different value placed here plays but is not followed by the repeating fear.
    AnimationState ShortFearAnimationRight = AnimationState::FearRightShort;
    AnimationState ShortFearAnimationLeft = AnimationState::FearLeftShort;
    AnimationState FearLeftRepeat = AnimationState::FearLeftRepeat;
    AnimationState FearRightRepeat = AnimationState::FearRightRepeat;
    // The walk before the last tap, restored when the tap leads nowhere.
    bool LastMoveLocationChanged = false;
    int LastMoveIndex = -1;
    bool LastPortalMove = false;
    bool LastItemMove = false;
    // Shares ownership, so the old path stays alive while MoveToLocation tries the new one.
    std::shared_ptr<zdr::Path> LastMovePath;
    engine::Vector3 LastMoveLocation;
    bool WasHiding = false;
    float EntranceTimer = 0.5f;
    engine::Ref<Item> ItemToShowAfterAnim;
    // Set by the fright, which replaces his walk animation; PostWalk chooses the walk again once
    // he has a velocity, and clears this.
    bool ShouldUpdateWalkingAnimation = false;
    bool SignalScriptOnLocation = false;
    engine::Vector2 ScriptLocation;
    float ScriptLocationThreshold = 0;
    engine::Ref<Door> SignalScriptDoor;
    engine::Ref<zdr::Zone> SignalScriptZone;
    bool TouchStarted = false;
    // Negative when there is no press to time. A long press puts it back to -1, a short one leaves
    // it for the next press to overwrite.
    float TouchStartedTime = -1;
    engine::Vector3 DeltaDescriptionLocation;
    bool PostponeAlert = false;
    engine::Ref<Actor> Alerter;  // the alerter that frightened him
    // Overrides the sneak choice: ToggleSneak and StartMoveToLocation both keep Sneaking false
    // while this is set, and a started move is urgent.
    bool ZDR2Path = false;
    bool DexterityDone = false;
    bool DexterityAux = false;
    engine::Ref<Item> ItemBehavior;
    engine::Ref<Item> HideItemToChangeLayer;
    // True while UpdateUseAnimationHiding keeps the item hidden, so that it hides once and shows
    // again only what it hid itself.
    bool HideAux = false;
    engine::Ref<Item> itemAux;
    // The player's choice, kept apart from Sneaking, which is derived from it and can be false
    // while this is true.
    bool MbSneakToggle = false;
    bool MouseClickAfterDexterity = false;
    bool InDexterity = false;
    // Remembered by TryUseItem so that the input lock can be released later, when the path has
    // finished.
    engine::Ref<Item> BlockWhenPickupSpecialItemRef;
    bool UnlockOneTime = false;

    PawnRole Role() const override { return PawnRole::Pranko; }
    bool IsHiding() const override { return Hiding; }
    bool IsZDR2Path() const override { return ZDR2Path; }

    // Operations other parts use.
    void SetCurrentInventory(std::shared_ptr<Inventory> inventory);
    bool IsUsingInventory(InventoryType type) const;
    void Freeze() override;
    void UnFreeze() override;
    // Sneaking, or standing still.
    bool IsSneaking() const override;
    void SeeAlerter(Actor* alerter);
    void PlayShortFearAnimation(Actor* alerter);
    void PlayFinishAnimation() override;
    void ToggleMenu();
    void ToggleSneak();
    bool HasAnyMenuOpen() const;
    bool IsAtLocation(float x, float y) const;
    void CheckForTheBlockWhenUsedItem() override;
    bool UsedInventoryBlocksDoors() const override;

    // Taps.
    void CheckMouseClick(int button);
    // True when the tap started a walk (otherwise the walk before it goes on).
    bool ProcessMoveInput(engine::Vector2 screenPosition);
    bool StartMoveToLocation();
    // The frame's pointer position, y up from the bottom.
    static engine::Vector2 PointerPosition();

    // Pawn
    void Start() override;
    void LoadLocalizationData() override;
    void Update() override;
    bool OnSingleAnimationEnded(AnimationState anim) override;
    bool OnBlockingAnimationEnded(AnimationState anim);
    void FindInput() override;
    bool ShouldAbortMove(Item*& item, Door*& door, zdr::Zone*& zone, bool& stopAtExitDoor,
                         engine::Vector3& location) override;
    using Pawn::MoveToGoal;
    void MoveToGoal(Item* item, zdr::Zone* zone, engine::Vector3 location, bool stopAtExitDoor) override;
    void CheckTargetItem(Item*& item, zdr::Zone*& zone) override;
    void PlayWontGoAnimation() override;
    bool ShouldGoToItem(Item* item) override;
    bool ShouldExitDoorNow(zdr::Path* path) override;
    void AddItemStep(zdr::Path* path, Item* item) override;
    void PostWalk() override;
    bool IsUsingItem() override;
    bool IsInUrgentMove() override { return !Sneaking; }
    void OnFinishedEntrance() override { InputLocked = false; }
    void CheckMoveLocationY() override;
    void OnPathFinished() override;
    void UpdateWalkingAnimation() override;
    void ShowExitConfirmation() override;
    AnimationState GetPortalDownAnimation() override;
    AnimationState GetPortalUpAnimation() override;
    void OnDoorEnterAnimationFinished(Door* door) override;
    bool IsAtUseLocation(Item* item) override;
    void TryUseItem() override;
    void OnChangeZoneHooks(zdr::Zone* zone) override;
    bool OnChangeZone() override;

    // Selects `inventory` for use (none: nothing) and sets the cursor state.
    void SetUsedInventory(std::shared_ptr<Inventory> inventory);
    void Hide(HideItem* hideItem);
    void Unhide();
    void SetHidden(bool hidden) override;

    // IItemPlayer
    std::shared_ptr<Inventory> UsedInventory() const override;
    bool HasInventory(InventoryType type) const override;
    void RemoveInventory(InventoryType type) override;
    void AddInventory(const std::vector<std::shared_ptr<Inventory>>& items) override;
    void ClearTooltip() override;
    void PlayCantUseAnimation() override;
    // Back to standing / the single `WhatsUp` shrug.
    void Stand() override;
    void PlayWhatsUp() override;
    void PlaySingleAnimation(AnimationState anim) override;
    void LockInput() override { InputLocked = true; }
    void UnlockInput() override { InputLocked = false; }
    void ClearStoreBlockedInput() override { HasMouseInputStored = false; }
    void SetItemToShowAfterAnim(Item* item) override;
    void HideIn(Item* hideItem) override;
    void OnSearchItemUsed(Item* searchItem) override;
    float GetExtraDeltaHeight() const override { return ExtraDeltaHeight; }
    bool IsInDexterity() const override { return InDexterity; }
    void SetInDexterity(bool on) override { InDexterity = on; }
    bool IsDexterityDone() const override { return DexterityDone; }
    void ClearDexterity() override { InDexterity = DexterityDone = DexterityAux = false; }
    bool TakeMouseClickAfterDexterity() override;

    void PlayDoorLeaveAnimation(Door* door) override;
    void PlayDoorEnterAnimation(Door* door) override;
    void Reflect(engine::Reflector& r) override;

private:
    // The entrance countdown of the update.
    void UpdateEntrance();
    void UpdateIdle();
    void UpdateUseAnimationHiding();
    // Movement goes on after a blocking animation unless the game is ending.
    void ContinueUnlessEnding();
    void ReplayStoredTap();
    void RestoreLastMove();
    // The hiding place he was last in, as an item.
    Item* LastHidingPlace() const;
    // A hiding place that moved another pawn's drawing gives its depth back.
    void RestoreHideLayer();
};

}  // namespace zdr
