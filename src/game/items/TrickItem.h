#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/world/Item.h"

namespace zdr {

// An item on which Pranko prepares a trick; the pawn who uses it later
// falls for it. It chooses its own looks and the pawn's sequences by its
// trick state, and counts each trick once.
class TrickItem : public Item {
public:
    using ItemSequence = std::shared_ptr<std::vector<ItemAnimationState>>;

    bool Compound = false;
    bool CompoundTricked = false;
    InventoryType CompoundRequiredInventory = InventoryType::IT_NONE;
    ItemAnimationState CompoundTrickedAnim = ItemAnimationState::NONE;
    ItemAnimationState CompoundDoubleTrickedAnim = ItemAnimationState::NONE;
    PawnSequence GrumboldCompoundUseTricked, ZornaCompoundUseTricked;
    engine::Ref<engine::GameObject> TrickedObject;
    bool NoticeWhenEnterZone = false;
    bool NoticeWhenWalkNearby = false;
    bool DestroyAfterUseTricked = false;
    bool RemoveFromRoutineAfterUseTricked = false;
    bool RemoveFromRoutineAfterFirstUse = false;
    bool KeepAfterUse = false;
    bool UseAtOtherPlace = false;
    bool ShouldReturn = false;
    bool AtHome = true;
    engine::Ref<Item> DependsOn;
    engine::Ref<TrickItem> DependsOnZDR2;
    bool UseDependsOnWhenTricked = false;
    bool FixDependsOn = false;
    bool AnimateDependant = false;
    engine::Ref<Item> Dependant;
    bool Neutral = false;
    bool Animating = false;
    bool Looping = false;
    bool HideWhenNotAnimating = false;
    bool UseAnimationType = false;
    ItemAnimationState IdleNormal = ItemAnimationState::NONE;
    ItemAnimationState IdleTricked = ItemAnimationState::NONE;
    ItemAnimationState IdleLinkedTricked = ItemAnimationState::NONE;
    ItemAnimationState SecondIdleTricked = ItemAnimationState::NONE;
    ItemAnimationState IdleFuckedUp = ItemAnimationState::NONE;
    bool PlayIdleNormalSequence = false;
    ItemSequence IdleNormalSequence;
    bool PlayIdleTrickedSequence = false;
    ItemSequence IdleTrickedSequence;
    ItemAnimationState UseNormal = ItemAnimationState::NONE;
    ItemAnimationState UseTricked = ItemAnimationState::NONE;
    ItemAnimationState UseFuckedUp = ItemAnimationState::NONE;
    bool PlayUseNormalSequence = false;
    ItemSequence UseNormalSequence;
    bool PlayUseTrickedSequence = false;
    ItemSequence UseTrickedSequence;
    ItemAnimationState PrimedNormal = ItemAnimationState::NONE;
    ItemAnimationState PrimedTricked = ItemAnimationState::NONE;
    ItemAnimationState PrimedFuckedUp = ItemAnimationState::NONE;
    ItemAnimationState AlarmAnimation = ItemAnimationState::NONE;
    ItemAnimationState HoverAnim = ItemAnimationState::NONE;
    ItemAnimationState AlertAnimation = ItemAnimationState::NONE;
    ItemAnimationState EnterZone = ItemAnimationState::NONE;
    ItemAnimationState LeaveZone = ItemAnimationState::NONE;
    ItemAnimationState Ready = ItemAnimationState::NONE;
    ItemAnimationState BeforeAngry = ItemAnimationState::NONE;
    bool FuckedUp = false;
    bool AnimateAfterUse = false;
    bool DontPlayIdleOnStart = false;
    bool ForceFuckedUpAnimWhenTricked = false;
    bool IgnoreDependsOnWhenFixed = false;
    bool ForcePrimedAnimationOnStart = false;
    bool IsBed = false;
    bool IsGrumboldSleeping = false;
    std::string ItemInUseString;
    bool GiveBowlingBallWhenTricked = false;
    bool RemoveBowlingBall = false;
    bool EnableColliderWhenAlerted = false;
    bool DisableColliderAfterUse = false;
    bool LetUntrickTrickedItem = false;
    engine::Ref<Item> SetTrickedOnItem;
    bool UseMultipleTimes = false;
    engine::Ref<engine::GameObject> TrickProgressBar;
    bool IdleAnimationInProcess = false;
    // Trick toggles of the item placed with the scene.
    bool ExtraCoinLinkedTrick = false;
    bool PlayCustomTrickedSequence = false;
    bool ShouldPlayGrumboldFuckedUpAnim = false;
    bool CheckDependsOnTricked = false;
    bool RushToToilet = false;
    engine::Ref<Item> ActivateItemTrick;
    // A basket whose priming makes this item's linked trick anger him more.
    engine::Ref<Item> DogBasketBehavior210;
    // Repair toggles.
    bool BlockValveAfterFix = false;
    bool DependsPigKeys = false;
    engine::Ref<Item> PigKeys;
    bool FixAll = false;
    bool TakeOffIronPrimed = false;
    // The pig's milk: while it is untricked, primed and tricked keys only surprise him.
    engine::Ref<Item> PigMilk;
    // The beach: an item whose use follows the sun shade and the deck chair
    // (found by their rules each use), and the kid's sand sculpture.
    bool DependsOnWhenShadeTricked = false;
    engine::Ref<TrickItem> SunShade;
    engine::Ref<TrickItem> Shezlong;
    engine::Ref<TrickItem> Kid;
    // Grumbold fell for the linked harpoon on a plain use of this item.
    bool harpoonAux = false;

    TrickItem();

    // Trick state.
    bool IsTricked() const override;
    bool IsNeutral() const override { return Neutral; }
    bool IsTrickItem() const override { return true; }
    bool IsAway() const { return UseAtOtherPlace && !AtHome; }
    int GetTrickScore() const override;
    bool ShouldUseAfterAnimationFinishes() override { return true; }
    bool ShouldDestroy() const override { return DestroyAfterUseTricked || RemoveFromRoutineAfterUseTricked; }
    Item* GetTrickedItemToFix() override;
    bool CauseRushToToilet() const;
    // After Grumbold's anger: repairs it when it may be repaired, else
    // sends him for its tool, else it stays spoiled (TrickItemRepair.cpp).
    virtual void TryFix();
    void Fix() override;
    bool CauseSicknessWhenTricked = false;

    // Pranko prepares the trick; a pawn falls for it.
    bool CanPrankoUse(Pawn* pawn) override;
    void DoubleRequiredItemsBehavior() override;
    void OnUseAnimationCompleted() override;
    bool GrumboldUse(Pawn* pawn) override;
    bool PlayAnimation(Pawn* pawn) override;
    virtual void PlayUseAnimation(std::function<bool()> onEnd);
    bool PlayZornaAnimation(Pawn* zorna) override;
    bool MotherUse(Pawn* mother) override;
    void OnUseEnded(Pawn* pawn) override;
    bool GrumboldUnprime(Pawn* pawn) override;
    void CheckDestroyWhenTricked() override;

    // Counting.
    void OnTrickDone(Pawn* grumbold) override;
    void OnCompoundTrickDone() override;

    // Looks.
    void PlayItemAnimation(ItemAnimationState anim);
    void PlayItemSequence(const ItemSequence& sequence);
    void ReturnToIdleAnimation();
    void SetPrimed(bool primed) override;
    // The primed look by its state, leaving the priming itself alone.
    void PlayPrimedLook();
    void PlayReady();
    void PlayZoneEnter() override;
    void PlayZoneLeave() override;
    void PlayBeforeAngry() { PlayItemAnimation(BeforeAngry); }
    void PlayAlarmAnimation() override { PlayItemAnimation(AlarmAnimation); }
    void PlayAlertAnimation() override;
    void OnMouseHover() override;
    bool OnItemAnimationCompleted(ItemAnimationState anim) override;
    void SetActiveObjectHidden(bool hidden) override;
    void SetTrickedObjectHidden(bool hidden);

    // Texts by state.
    std::string GetNameString() const override;
    std::string GetWithString() const override;
    std::string GetDescriptionString() const override;
    void CheckDescriptionTooltip() override;

    void Start() override;
    void Update() override;
    void LoadLocalizationData() override;
    void Reflect(engine::Reflector& r) override;

    // The pawn's sequence, ending with this item's sequence-completed rule.
    void PlayWithCallback(Pawn* pawn, const PawnSequence& sequence);
    // The tricked look of the item while `pawn` falls for it.
    void PlayTrickedAnimation(Pawn* pawn);

protected:
    // The second edition's companion item plays along.
    void PlayCompanion();
    bool CompoundDone() const { return Compound && CompoundTricked; }

private:
    void ActivateAfterUsingObject();
    // The sun shade and deck chair of the scene, by their rules.
    void FindShade();
    bool ShadeRuleApplies() const;
    bool PlayUnderTheShade(Pawn* pawn);
};

}  // namespace zdr
