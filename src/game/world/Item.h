#pragma once
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/GUIDepth.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Texture.h"
#include "game/world/AnimationSequenceControl.h"
#include "game/animation/AnimationSequenceState.h"
#include "game/animation/AnimationState.h"
#include "game/animation/ItemAnimationState.h"
#include "game/core/Actor.h"
#include "game/world/Inventory.h"
#include "game/world/InventoryType.h"
#include "game/world/NamedRules.h"

namespace engine {
class BoxCollider;
class SpriteRenderer;
}

namespace zdr {

class ItemAnimationController;
class Pawn;

// A pawn's use sequence: shared, as the behaviours rely on.
using PawnSequence = std::shared_ptr<std::vector<AnimationState>>;

// An interactive object of a level: anything Pranko, Grumbold, Mother or
// Zorna walk to and use. It holds the texts, animations, priming and use
// points placed with the scene, and decides what a use does.
class Item : public Actor {
public:
    static inline const std::string MouseOverBasePath = "Textures/GUI/cursor/";

    // State.
    bool Primed = false;
    bool IsUsing = false;
    bool Tricked = false;
    bool GotTricked = false;
    bool Used = false;
    bool Locked = false;
    bool WrongTrick = false;
    bool WasPriming = false;
    bool IsHidden = false;
    bool ItemRemoved = false;
    bool AlreadyTricked = false;
    bool SecondAlreadyTricked = false;
    // The routine passes over this item's actions (a cleaned drawing).
    bool SkipAction = false;
    std::shared_ptr<Inventory> UsedInventory;
    engine::Ref<Pawn> LastPawnUse;
    AnimationSequenceState CurrentAnimationSequence = AnimationSequenceState::GrumboldUse;
    // Index reached in its user's sequence; the pawn animation controllers
    // write it (the 1-based position of the element that starts).
    int CurrentSequenceIndex = 0;
    engine::Ref<ItemAnimationController> AnimController;
    engine::TexturePtr MouseOverIcon;
    engine::Ref<Pawn> Grumbold;
    engine::Ref<Pawn> Pranko;

    // Text keys, replaced by their texts when the item loads its texts.
    std::string NameString, NamePrimedString, NameTrickedString, NameCompoundString, NameCompoundTrickedString,
        NameFuckedupString, NameFixedString;
    std::string WithString, WithPrimedString, WithTrickedString, WithCompoundString, WithCompoundTrickedString,
        WithFuckedupString, WithFixedString;
    std::string HideString;
    std::string DescriptionString, DescriptionPrimedString, DescriptionTrickedString, DescriptionCompoundString,
        DescriptionLinkedTrickString, DescriptionCompoundTrickedString, DescriptionFuckedupString,
        DescriptionFixedString;
    std::string NotPrimedTooltip, MultipleItemsString, SecondRequiredItemString;
    bool UseFixedStrings = false;
    bool LongDescription = false;
    engine::Vector3 DeltaDescriptionLocation;
    // Per object: what Pranko says when he tries it here.
    std::vector<Inventory> InventoryTooltips;

    // Use by Pranko.
    AnimationState Animation = AnimationState::TakeInventory;
    bool UsePrankoAnimationSequence = false;
    PawnSequence AnimationSequence;
    AnimationState TakeAnimation = AnimationState::TakeInventory;
    bool UseTakeAnimationSequence = false;
    PawnSequence TakeAnimationSequence;
    InventoryType RequiredInventory = InventoryType::IT_NONE;
    InventoryType SecondRequiredInventory = InventoryType::IT_NONE;
    // Takes no object any more, whatever Pranko brings (a blocked valve).
    bool RefusesEveryObject = false;
    bool IgnoreRequiredInventoryForDescription = false;
    bool GrabDirectly = false;
    bool UseOnce = false;
    bool UseItemMultipleTimes = false;
    bool TakeItemMultipleTimes = false;
    bool DoNothingWhileBeeingUsed = false;
    bool DontGetAngry = false;
    bool TeleportPrankoOnUse = false;
    bool SetPrankoXOnUse = false;
    float PrankoTargetY = 0;
    bool BlockWhenItemPick = false;
    bool BlockWhenUsingPickupItem = false;
    bool DontLaughWhenTrickItem = false;
    bool SignalScript = false;
    bool SignalOnLookAt = false;
    bool MouseOverSystemForTutorial = false;
    bool TutorialDrawers = false;
    // A container (false: a single object to pick up); SearchItem sets it.
    bool SearchingItem = false;
    bool PickUpObjectWithoutSceneObject = false;
    // The "trick done" mark of the named rules.
    bool TrickedItem = false;
    // A scene field of the elephant's rules: it woke after Pranko left its room.
    bool ElephantBehaviorAux = false;
    engine::Ref<Item> InventoryToAdd;  // the container this object refills
    engine::Ref<Item> ActivateUseItemTrick;
    bool GetTrickedAtOnce = false;
    engine::Ref<Item> ItemThatChangesTooltip;
    engine::Ref<Item> LinkedItemTrick;
    // The first-aid box's rules move it by this when Pranko unlocks it.
    engine::Vector3 FirstAidDeltaPosition;

    // A dexterity game guarding the item: what unlocks it, what Pranko
    // plays meanwhile, what a win keeps. The scene names each field
    // "Dexterity..." (ItemReflect.cpp).
    struct DexterityGame {
        bool Enabled = false;    // "Dexterity"
        bool TrickItem = false;  // the game guards a trick, not a container's objects
        InventoryType Unlocker = InventoryType::IT_NONE;
        AnimationState Animation = AnimationState::Walk_Down;
        bool PlayAnimationSequence = false;
        PawnSequence AnimationSequence;
        bool HideItem = false;  // "HideInDexterity"
        bool CannotLose = false;
        bool RunOtherAnimationWhenFinished = false;
        ItemAnimationState OtherAnimation = ItemAnimationState::NONE;
        bool ActivateTrickItemIfSearchItem = false;
        bool KeepItem = false;
        bool KeepUseItem = false;
        std::shared_ptr<Inventory> UsedInventory;  // the object in use when the game began
    };
    DexterityGame Dexterity;
    int TakeItemCount = 0;  // what a container still gives

    // Priming.
    bool RequirePriming = false;
    bool RequirePrimingOnlyWhenTricked = false;
    engine::Ref<Item> PrimingItem;
    bool DoublePrimingItem = false;
    InventoryType PrimeWithInventory = InventoryType::IT_NONE;
    InventoryType PrimedInventoryType = InventoryType::IT_NONE;
    bool RemoveInventoryAfterRequirePriming = false;
    engine::Ref<Item> ObjectToPrimeWhenPrimed;
    bool UnlockObjectToPrime = false;
    bool DisableColliderWhenPrimed = false;
    bool DisableMesh = false;
    PawnSequence PrankoPrimeAnimation;
    ItemAnimationState PrimeOther = ItemAnimationState::NONE;
    bool ForceWhatsUpAnimWhenNotPrimed = false;
    bool DontPrimeWhileTricked = false;
    bool GrumboldUseTogglesPrime = false;
    bool RequireUnprime = false;
    PawnSequence GrumboldPrimeAnimation;
    PawnSequence GrumboldUnprimeAnimation;
    bool EnableColliderAfterPrime = false;
    bool ShowOnlyWhenPrimed = false;
    bool HideWhenPrimed = false;
    engine::Ref<engine::GameObject> ObjectToHideWhenPrimed;
    engine::TexturePtr PrimedMaterial;
    bool ChangeScaleWhenPrimed = false;
    engine::Vector3 PrimedScale{1, 1, 1};
    engine::Vector3 PrimedOffset;
    engine::Vector3 DeltaPrimedLocation;
    std::string PrimedMouseOverIconName;

    // Pawn use sequences.
    PawnSequence GrumboldUseAnimation, GrumboldUseTrickedAnimation, GrumboldUseSecondTrickedAnimation,
        GrumboldUseTrickedLinkedAnimation, GrumboldUseFuckedUp, GrumboldCustomTricked, GrumboldSurpriseAnimation,
        GrumboldExtraAngryAnimation, SurpriseSequenceLeft, SurpriseSequenceRight, MotherUseAnimation,
        MotherSecondUseAnimation, MotherExtraUseAnimation, MotherUseTrickedAnimation, MotherGrumboldAngryAnimation,
        ZornaUseAnimation, ZornaUseTrickedAnimation, ZornaUseFuckedUp, ZornaCustomTricked,
        GrumboldUseZornaAnimationSequence, GrumboldUseTrickedZornaAnimationSequence;
    bool IsMotherSecondUseAnimation = false;
    bool UseZornaTrickedAnim = false;
    bool UseZornaTrickedAnimation = false;  // set while a trick affects Zorna
    bool UseMotherTrickedAnimation = false;
    AnimationState SurpriseFarRight = AnimationState::FindRightFar;
    AnimationState SurpriseFarLeft = AnimationState::FindLeftFar;
    AnimationState AnimationAngryEasyUp = AnimationState::AngryEasyUp;
    AnimationState AnimationAngryEasyDown = AnimationState::AngryEasyDown;
    AnimationState AnimationAngryHard = AnimationState::AngryHard;
    AnimationState AnimationAngryCollapse = AnimationState::AngryCollapse;
    AnimationState FixAnimation = AnimationState::FixMid;
    AnimationState FixAnimationExtra = AnimationState::Desperate;
    int AngerAmount = 20;
    int TrickScore = 0;
    int CompoundTrickScore = 0;

    // Grumbold's use: reactions.
    bool IgnorePrankoWhenUse = false;
    bool ProgressBarAnimation = false;
    engine::Ref<engine::GameObject> ProgressBarObject;
    bool DontShowTrickCamera = false;
    engine::Ref<Pawn> PawnToAffectWhenTricked;
    engine::Ref<Item> FixingItem;
    bool ForceUseFixingItem = false;

    // Where pawns stand to use it.
    engine::Vector3 DeltaLocation;
    engine::Vector3 DeltaPrankoLocation;
    engine::Vector3 DeltaZornaLocation;
    engine::Vector3 DeltaMotherLocation;
    engine::Vector3 DeltaPrankoDoorLocation;
    engine::Vector3 DeltaGrumboldDoorLocation;
    engine::Vector3 DeltaZornaDoorLocation;
    engine::Vector3 DeltaMotherDoorLocation;
    float UseDistance = 0.03f;
    float DeltaUseHeight = 0;
    float PrankoDeltaUseHeight = 0;
    bool UsePrankoExtraDeltaHeight = false;
    float ItemUseHeight = 0.01f;
    bool ShouldWalkUp = false;
    bool ShouldWalkDown = false;
    bool ComplexMove = false;
    bool Passable = true;
    bool IsFloor = false;
    // How a trick item's tooltip reads once tricked (the cursor's rules).
    bool DontChangeTextTooltipWhenTricked = false;
    bool ChangeToolTipWhenTricked = false;
    engine::Ref<Pawn> DontUseOn;
    bool CanUse = true;
    bool SetZornaXOnUse = false;
    engine::Vector3 GrumboldPrimeExitDelta, GrumboldUseExitDelta, GrumboldUseItemExitDelta,
        GrumboldUseItemNotTrickedExitDelta, SurpriseDeltaLocation, FinalDeltaLocationNormal,
        FinalDeltaLocationAfterTrick, FinalDeltaLocationAfterLinkedTrick;
    bool ExactPositionNormal = false;
    bool ExactPositionNormalTricked = false;
    bool ExactPositionLinkedTricked = false;
    bool StillUseItemNotTrickedExitDeltaAfterTrick = false;
    bool TeleportGrumboldOnUse = false;
    engine::Vector3 GrumboldTeleportOffset;

    // Cursor pictures (names below MouseOverBasePath) and the hint icon.
    std::string MouseOverIconName;
    std::string MouseOverLockedIconName;
    bool ChangeMouseOverAfterTrick = false;
    std::string MouseOverAfterTrickIconName;
    // The hint icon drawn over the item ("ItemTip..." in the scene).
    struct TipIconLook {
        engine::TexturePtr Picture;  // none: no icon
        GUIDepth Depth = GUIDepth::ItemsFront;
        engine::Vector2 DeltaPosition;
        float Scale = 0.7f;       // "TipIconDimentions"
        bool AlwaysShow = false;  // even while the item is hidden
    };
    TipIconLook TipIcon;

    // Hiding.
    bool HideBeforeUse = false;
    bool HideAfterUse = false;
    bool ShowAfterUse = false;
    bool HideDuringPrankoAnim = false;
    bool HideDuringPrankoUseAnim = false;
    engine::Ref<Item> HideOtherObjectDuringPrankoAnim;
    bool HideDuringGrumAnimation = false;
    engine::Ref<Item> HideObjectDuringAnimation;
    engine::Ref<engine::GameObject> ObjectToShowBeforeAngryAnimation;
    // Parts drawn apart from the item; the second shows only while tricked.
    std::vector<engine::Ref<engine::GameObject>> ChildRenderers;
    engine::Ref<Pawn> PawnToChangeLayerDuringHide;
    GUIDepth LayerDepth = GUIDepth::Alerters;
    GUIDepth OriginalLayer = GUIDepth::Pranko;
    bool EnableAnimIndexControl = false;
    std::vector<AnimationSequenceControl> AnimationsToControl;

    // Alarms.
    bool CauseAlarm = false;
    float CauseAlarmInterval = 2;
    bool CauseAlarmWhenTrickItem = false;
    AnimationState DirectUse = AnimationState::WhatsUp;
    engine::Ref<Item> AlarmItem;
    bool WakeAlerter = false;
    // The holiday tutorial's fall: once this and its linked trick are both
    // tricked, the end of his reaction puts Grumbold on the deck below.
    bool ZDR2Tutorial = false;
    float ActionDuration = 0;
    float LastCauseAlarmTime = 0;

    // Repairs, and what Grumbold's reactions and routine read of an item
    // (ItemRepair.cpp).
    bool CanFix = true;
    bool ForceFixOriginal = false;
    bool FixDirectly = false;
    bool FixWithoutAnimations = false;
    bool UseFixSequence = false;
    std::vector<AnimationState> FixSequence;
    bool CanUndoTrick = false;
    bool BlockAfterFix = false;
    bool ReuseAfterFix = false;
    bool DontShowOnFix = false;
    bool RestartCurrentActionAfterTricked = false;
    engine::Ref<Item> ActivateItemAfterFix;
    engine::Ref<Item> FixItemTrick;
    engine::Ref<Item> FixItemTrickLinked;
    engine::Ref<Item> ExtraItemAux;
    // Activated when the tricked launch pad is repaired.
    engine::Ref<Item> Rabbit206;
    // The cow's flowers go back to this place; its crap is this container.
    engine::Ref<Item> CowBehaviorFlowers;
    engine::Ref<Item> CowBehaviorCrap;
    // The dove's picture on the wall (a trick item), and the cow a heap of crap lies under.
    engine::Ref<Item> Drawing;
    engine::Ref<Item> CrapBehaviorCow;
    // The temple's two thrones take turns: one may be set while the other waits.
    bool Throne212Behavior = false;
    // The captain's cabin: the door's trick opens the two doors behind it and
    // sends Grumbold to `ExtraItem` instead; the controls' trick brings
    // `ActivateItemAfterUsingObject` after its delay (seconds) and sends him there.
    engine::Ref<Item> ExtraItem;
    engine::Ref<Item> CaptainDoor214;
    engine::Ref<Item> SecondCaptainDoor214;
    engine::Ref<Item> ActivateItemAfterUsingObject;
    float DelayActivateItemAfterUsingObject = 0;
    engine::Vector3 DeltaFixLocation;
    bool AngryWithoutAnimations = false;
    engine::Ref<Item> PawnToAffectOnlyWhenLinked;
    bool SandCastleBehavior = false;
    bool CauseSlip = false;
    bool ShowItemWhenAffected = false;
    bool ChangeItemAnimationWhenAngry = false;
    ItemAnimationState ItemAnimationWhenAngry = ItemAnimationState::NONE;
    // Played when the pawn at it (Zorna) is sent to hit Grumbold over a trick.
    bool ChangeItemAnimationWhenAffected = false;
    ItemAnimationState ItemAnimationWhenAffected = ItemAnimationState::NONE;
    bool ExtraCoin206 = false, ExtraCoin210 = false, CompoundExtraCoin = false, PlantCarnivoreExtraAnger = false;
    bool ExtraCoinLinkedTrick = false, ExtraCoinLinkedTrickToiletBehavior211 = false;
    int ExtraCoinAngerAmount = 0;
    bool PlayAngryAnimationAfterGoingToiletZDR2 = false;
    engine::Ref<Item> LinkedTrickRushToilet;
    engine::Ref<Item> LinkedTrickRushToiletTarget;
    bool UseFinalPositionsInBeginning = false;
    bool NextActionAfterGramaphoneTricked = false;
    bool ChangeIronRoutine = false;
    bool ChangeIronRoutineLastPath = false;
    bool GoNextAction = false;
    bool GrumboldUseItemExitDeltaAux = false;
    bool GrumboldUseItemNotTrickedExitDeltaAux = false;

    // Actor
    void Start() override;
    void LoadLocalizationData() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnGUI() override;
    void OnUserSequenceStep(PawnRole user, int index) override;
    void OnUserAnimationShowsParts() override { SetChildRendererHidden(false); }

    // Virtual operations of the item.
    virtual bool OnItemAnimationCompleted(ItemAnimationState /*anim*/) { return false; }
    virtual bool GrumboldUse(Pawn* pawn);
    virtual Item* GetTrickedItemToFix() { return this; }
    virtual bool IsNeutral() const { return false; }
    virtual bool PlayAnimation(Pawn* pawn);
    virtual bool IsTricked() const { return Tricked; }
    virtual bool MotherUse(Pawn* mother);
    virtual bool PlayMotherAnimation(Pawn* mother);
    virtual bool PlayZornaAnimation(Pawn* zorna);
    virtual void SetPrimed(bool primed);
    virtual bool GrumboldUnprime(Pawn* pawn);
    // Pranko's use rules as installed (IPrankoUseRules); none refuse.
    virtual bool CanPrankoUse(Pawn* pawn);
    virtual void CheckDescriptionTooltip();
    virtual bool ShouldUseAfterAnimationFinishes() { return false; }
    virtual void InternalUse();
    virtual void SetActiveObjectHidden(bool hidden) { SetObjectHidden(hidden); }
    virtual void CheckDestroyWhenTricked() {}
    virtual void OnUseAnimationCompleted() {}
    virtual void OnFinishAnimationCompelted() {}
    virtual bool OnAnimationSequenceCompleted() { return false; }
    // Where a character of `role` walks to: the target point and that
    // character's door offset.
    engine::Vector3 TargetLocationFor(PawnRole role) const;
    virtual engine::Vector3 TargetLocation() const;
    virtual engine::Vector3 GetTargetLocation(const Pawn* pawn) const;
    virtual void Fix();
    virtual void OnTrickDone(Pawn* /*grumbold*/) {}
    virtual int GetTrickScore() const { return TrickScore; }
    virtual void OnCompoundTrickDone() {}
    virtual bool ShouldDestroy() const { return false; }
    virtual bool OnIconPressed();
    virtual void PlayAlarmAnimation() {}
    virtual void PlaySurpriseAnimation(Pawn* pawn);
    virtual void OnUseEnded(Pawn* pawn);
    virtual void PreUse();
    virtual void OnMouseHover() {}
    virtual void PlayAlertAnimation() {}
    // The angry bubble Grumbold shows at a watching animal; none for other items.
    virtual engine::TexturePtr AlerterBubbleIcon() const { return nullptr; }
    // Grumbold's anger shows the item's extra pictures and, for the items
    // that ask for it, their angry look.
    void ShowObjects();
    void ChangeAnimationWhenAngry();
    void ReflectRepairFields(engine::Reflector& r);
    virtual std::string GetNameString() const;
    virtual std::string GetWithString() const;
    virtual std::string GetDescriptionString() const;
    // The zone's play-on-enter and play-on-leave lists call these on trick
    // items; other items do nothing.
    virtual void PlayZoneEnter() {}
    virtual void PlayZoneLeave() {}
    // The same for search items, on Pranko's and Grumbold's zone changes.
    virtual void PlayFullanimationZoneEnter() {}
    virtual void PlayFullanimationZoneLeave() {}
    // Swaps the first and second required object with what belongs to each
    // (trick items swap their own looks and counts too).
    virtual void DoubleRequiredItemsBehavior();

    // The one entry through which every pawn uses the item.
    bool Use(Pawn* pawn);
    bool PrankoUse(Pawn* pawn);
    void UseItem();
    bool PrankoPrime(Pawn* pawn);
    bool GrumboldPrime(Pawn* pawn);
    bool ReturnPrankoToStand();
    void RaiseAlarm();

    // Animation choosers.
    PawnSequence GetUseAnimation(const Pawn* pawn);
    PawnSequence GetUseTrickedAnimation(const Pawn* pawn);
    PawnSequence GetGrumboldUseAnimation();
    PawnSequence GetGrumboldUseTrickedAnimation();
    PawnSequence GetGrumboldPrimedAnimation();
    PawnSequence GetGrumboldSurpriseAnimation();
    PawnSequence GetGrumSurpriseAnimation(const Pawn* pawn);
    PawnSequence GetGrumboldExtraAngryAnimation();
    PawnSequence GetSurpriseSequenceLeft();
    PawnSequence GetSurpriseSequenceRight();
    PawnSequence GetMotherUseAnimation();
    PawnSequence GetMotherSecondUseAnimation();
    PawnSequence GetMotherExtraUseAnimation();
    PawnSequence GetMotherUseTrickedAnimation();
    PawnSequence GetMotherGrumboldAngryAnimation();
    PawnSequence GetZornaUseAnimation() const { return ZornaUseAnimation; }
    PawnSequence GetZornaUseTrickedAnimation() const { return ZornaUseTrickedAnimation; }

    // Hides or shows the item's drawing (its renderer and animation controller).
    void SetObjectHidden(bool hidden);
    void SetChildRendererHidden(bool hidden);
    void ShowItemTooltip(const std::string& text);
    engine::Vector3 GetMoveLocation(const Pawn* pawn) const;
    bool IsAtUseRange(const Pawn* pawn) const;
    float GetDistanceToPawn(const Pawn* pawn) const;
    // Back to the unlocked cursor picture.
    void SetMouseOverNotLocked();
    // The cursor picture `name` (below MouseOverBasePath).
    void LoadMouseOverIcon(const std::string& name);
    void SetUnUsed() { Used = false; }
    void LoadGrumboldAnimations();
    void UnloadGrumboldAnimations();
    bool GrumboldAnimationsLoaded() const { return grumboldAnimationsLoaded_; }
    // The wrong-object text for `type`: the first tooltip entry of that type.
    const Inventory* InventoryTooltipFor(InventoryType type) const;
    // The hint icon's screen rectangle now, and whether it shows.
    bool TipIconRect(engine::Rect& out) const;
    // The first object of a container, or none.
    virtual std::shared_ptr<Inventory> FirstInventoryItem() const;
    // What the shared rules ask of the subclasses.
    virtual bool IsTrickItem() const { return false; }
    virtual bool IsDoor() const { return false; }
    virtual bool IsSearchItem() const { return false; }
    // A container's objects: present, and put in (the refill rules).
    virtual bool HasInventoryItems() const { return false; }
    virtual void SetInventoryItems(std::vector<std::shared_ptr<Inventory>> /*items*/) {}

    engine::BoxCollider* GetCollider() const { return collider_.get(); }
    void SetColliderEnabled(bool on);
    // The first picture drawn on the item or its children, or none.
    engine::SpriteRenderer* FirstRenderer() const;

    void Reflect(engine::Reflector& r) override;

    // The rules of this item's name (none: rules that change nothing),
    // bound on first ask and again after a rename.
    NamedRules& Named() const;

protected:
    void ReflectZone(engine::Reflector& r) override;
    // Plays `sequence` on `pawn` (nothing for none or an empty one).
    static void PlaySequenceOn(Pawn* pawn, const PawnSequence& sequence);

private:
    // Sequence-controlled hiding, on each step of a pawn's sequence.
    void OnSequenceIndexChanged();
    // Primes this item and its chain without looping on a content cycle.
    bool PrankoPrimeChain(Pawn* pawn, std::unordered_set<const Item*>& visited);
    void ActivateProgressBar(int pawnIndex);
    void UpdateAffectedPawn();

    engine::Ref<engine::BoxCollider> collider_;
    bool grumboldAnimationsLoaded_ = false;
    bool motherOnceFlag_ = false;
    unsigned long long sequenceSubscription_ = 0;  // none
    mutable std::unique_ptr<NamedRules> named_;
    mutable std::string namedFor_;
    mutable bool namedBound_ = false;
};

}  // namespace zdr
