#pragma once
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/resources/AudioClip.h"
#include "game/routine/RoutineCharacter.h"
#include "game/world/IItemNeighbour.h"
#include "game/world/Pawn.h"

namespace zdr {

class ActionManager;
class Kid;
class Pranko;
class RoutineActionGrab;
class RoutineActionHitPranko;
class RoutineActionSurpriseFar;
class RoutineActionSurpriseNear;
class RoutineActionUseFixingItem;
class TrickItem;

enum class AudienceLaugh : int { Medium = 0, Big = 1 };
// UpdateWalkingAnimation() lists its animations in this order.
enum class WalkingDirection : int { Left = 0, Down = 1, Right = 2, Up = 3 };
// From mild to worst. Under the first rules Level2 does not occur: a calm man shows Level1, one
// who is still angry shows Level3.
enum class GrumboldAngerLevel : int { Level1 = 0, Level2 = 1, Level3 = 2 };

// The neighbour: he follows the level's routine and falls for the tricks.
class Grumbold : public Pawn, public RoutineCharacter, public IItemNeighbour {
public:
    // Caps how many clips of a laugh list can be drawn; clips after the third are not played.
    static constexpr int MaxLaughs = 3;

    engine::Ref<zdr::ActionManager> ActionManager;
    float DelayStart = 1.5f;
    engine::Ref<RoutineActionSurpriseFar> SurpriseActionFar;
    engine::Ref<RoutineActionSurpriseNear> SurpriseActionNear;
    engine::Ref<RoutineActionSurpriseNear> FallAction;
    engine::Ref<RoutineActionUse> ToiletAction;
    engine::Ref<RoutineActionGrab> GrabFixingItemAction;
    engine::Ref<RoutineActionUseFixingItem> UseFixingItemAction;
    engine::Ref<RoutineActionUse> AlarmAction;
    engine::Ref<RoutineActionHitPranko> HitPrankoAction;
    engine::Ref<zdr::TrickItem> TrickedItem;
    engine::Ref<zdr::TrickItem> ItemAngryAux;
    engine::Ref<Item> GrumAlerter;  // the watching animal heard while standing
    float NoticeWhenNearTrickedDistance = 0.03f;
    engine::Ref<zdr::Pranko> Pranko;
    engine::Ref<Kid> kid;  // the kid of the level, if any
    AnimationState PortalRunDownAnimation = AnimationState::Run_Down;
    AnimationState PortalRunUpAnimation = AnimationState::Run_Up;
    bool ShouldStartUrgentAction = false;
    float AngryMeter = 0;
    bool CanDecreaseAngryMeter = false;
    float AngryMeterDecay = 6;
    float AngryMeterMaximum = 100;
    bool IsTestingAnimation = false;
    std::shared_ptr<std::vector<AnimationState>> TestSequence;
    bool RushToToiletOnStart = false;
    bool IgnorePranko = false;
    std::vector<engine::AudioClipPtr> MediumLaughs;
    std::vector<engine::AudioClipPtr> BigLaughs;
    float LaughVolume = 1;
    float MinDistanceToNearestDoor = 0.6f;
    bool ShouldStopAction = false;
    bool ShouldRestartAction = false;
    engine::Ref<Item> FixingItem;
    bool IsPlayingAngryAnimation = false;
    bool ShouldStartSurpriseActionFar = false;
    bool IsPlayingPrankoHit = false;
    bool MovingToHitPranko = false;
    engine::Ref<Item> PendingAlarmItem;
    bool PendingAlarm = false;
    bool HoldingCake = false;
    bool HasFifi = false;
    bool HasBowlingBall = false;
    bool HasSkates = false;
    bool AlarmPostponed = false;
    engine::Ref<Item> ItemToIgnoreNextTime;
    bool WasAlerted = false;
    bool AnimalTutorial = false;
    bool ZDR2TutorialAux = false;
    bool TrickedAux = false;
    bool NormalPosAux = false;
    int AngryCountTicks = 0;
    int AngerCount() const override { return AngryCountTicks; }
    bool DoneYelling = false;
    bool ShowCoins = false;
    bool DeckChairAux = false;
    std::vector<AnimationState> FreakOutAnimations{AnimationState::GrumFreakoutHead, AnimationState::GrumFreakoutShoe};

    // What the HUD shows of his anger: the level of the last reaction (and
    // a freak-out), raised as each reaction starts.
    GrumboldAngerLevel LastAngerLevel = GrumboldAngerLevel::Level1;
    // Rises with each shown anger, so two reactions in a row at the same level can be told apart.
    int AngerReactions = 0;
    // Raised after LastAngerLevel and AngerReactions are updated, so a listener may read both.
    engine::Event<GrumboldAngerLevel> AngerShown;
    engine::Event<> FreakedOut;

    PawnRole Role() const override { return PawnRole::Grumbold; }
    bool IgnoresPranko() const override { return IgnorePranko; }

    // His routine's action index reached so far (0 without a routine).
    int RoutineStartIndex() const;
    // Ends his current routine action (not urgent), when a routine runs.
    void StopCurrentAction();
    // The marbles on the floor trip his next action (handed to his routine).
    bool MarblesNextAction = false;

    // IItemNeighbour (the fixing item and ignoring Pranko are below, shared
    // with RoutineCharacter)
    void OnAlarmRaised(Item* alarmItem) override;
    void SetMarblesNextAction(bool on) override { MarblesNextAction = on; }
    void SetHasBowlingBall(bool has) override { HasBowlingBall = has; }
    bool ShiftRoutine(int by) override;
    void StopHidingInCurrentAction() override;
    void HideInCurrentAction(Item* item) override;
    bool RemoveRoutineActionAndStepBack(int index) override;
    bool SetToiletTarget(Item* target) override;
    int RetargetRoutine(const std::function<bool(const Item&)>& which, Item* to, bool hideDuringUse) override;
    bool SetFearAnimation(AnimationState anim) override;
    bool PlayKidUse(KidUse use) override;
    bool ShowsCoins() const override { return ShowCoins; }
    void SetShowCoins() override { ShowCoins = true; }
    // The kid, for the routine.
    Pawn* GetKid() const override;

    // Actor / Pawn
    void Start() override;
    void Update() override;
    Actor* GetActionManager() override;
    bool OnAnimationSequenceEnded() override;
    bool OnSingleAnimationEnded(AnimationState anim) override;
    bool OnChangeZone() override;
    // Empty because his routine moves him, not the player.
    void FindInput() override {}
    void MoveToToilet(bool feelSick) override;
    bool IsUsingItem() override;
    void UpdateWalking() override;
    void UpdateMoveLocation() override;
    void UpdateWalkingAnimation() override;
    AnimationState GetPortalDownAnimation() override;
    AnimationState GetPortalUpAnimation() override;
    void WarpThroughDoor(Door* door) override;
    void PlayDoorEnterAnimation(Door* door) override;
    void PlayDoorLeaveAnimation(Door* door) override;
    void OnDoorEnterAnimationFinished(Door* door) override;
    void PlayAngryAnimation(Item* item) override;
    void OnUseEnded(RoutineActionUse* action, RoutineAction* nextAction) override;
    void PostponeAlarm() override { AlarmPostponed = true; }
    // True when a postponed surprise was started, so the caller knows he has a new action.
    bool ContinueAlarm() override;
    void ContinueAngryAnimation() override;
    bool CanSeePranko() override;
    void OnCaughtPranko() override;
    void Freeze() override;
    void TryUseItem() override;

    // Alarms, alerters and noticing.
    void MoveToAlarm(Item* alarmItem, RoutineAction* nextAction);
    bool IsAlarmPostponed() const;
    bool MovingToAlarm() const;
    bool IsRunningToAlerter() const;
    void HearAlerter(Item* alerter, bool triggeredByPranko);
    void StartSurpriseActionFar(bool triggeredByPranko, RoutineAction* nextAction);
    bool CanCheckSurpriseActionFar() const;
    void CheckHiddenItem();
    void RunToTrickedItem(Item* item);
    // Repairs, catching and the rest.
    void RunToFixingItem(Item* fixingItem, Item* trickedItem) override;
    bool IsCarryingTool() const override { return static_cast<bool>(FixingItem); }
    void OnItemRepaired(Item* item, bool restartAction) override;
    void HitPranko();
    void ScriptFreeze();
    void ScriptUnfreeze();
    void SetHoldCake(bool on) { HoldingCake = on; }
    void PlayAudienceLaugh(AudienceLaugh laugh);
    void StartWaitInFearAction(Pawn* pawn);
    void CheckRushToToilet();
    // The holiday tutorial's fall over the rail (the item's ZDR2Tutorial).
    void FallOffTheDeck(Item& item);
    static constexpr engine::Vector3 kBelowTheDeck{-4.9f, 1.5f, 0};
    void FixTrickedItem();

    // RoutineCharacter
    Item* GetFixingItem() const override { return FixingItem.get(); }
    void SetFixingItem(Item* tool) override;
    void MoveToEmptySpace() override;
    void SetPlayingPrankoHit() override { IsPlayingPrankoHit = true; }
    bool CheckPendingAlarm(RoutineAction* nextAction) override;
    bool CheckSurpriseActionFar(RoutineAction* nextAction) override;
    void ToggleHoldCake() override { HoldingCake = !HoldingCake; }
    void SetHasFifi(bool on) override { HasFifi = on; }
    void SetHasSkates(bool on) override { HasSkates = on; }
    bool IsMovingToHitPranko() const override { return MovingToHitPranko; }
    void OnUrgentActionEnded() override;
    void PlayPostponedToiletAnger(Item* item) override;
    void CheckFinalPosition(Item* item) override;
    bool GetNormalPosAux() const override { return NormalPosAux; }
    void SetNormalPosAux(bool on) override { NormalPosAux = on; }
    void SetIgnorePranko(bool on) override { IgnorePranko = on; }

    void Reflect(engine::Reflector& r) override;

private:
    bool SecondEdition() const;
    void ShowAnger(GrumboldAngerLevel level);
    // Step 3 of the anger: the meter and the animations to play.
    std::vector<AnimationState> AngerSequence(Item* item, zdr::TrickItem* trick, bool& freakOut);
    RoutineAction* ActiveRoutineAction() const;
    // Zorna comes to hit him: the item she was at may show that.
    void ShowAffectedLook(Pawn* affected);
    // The end of his anger at a dog: he turns to the dirt it left in his zone.
    void ChaseDirtAfterAnger(Item* activeItem);
    bool started_ = false;
};

}  // namespace zdr

ENGINE_DECLARE_ENUM(zdr::GrumboldAngerLevel)
