#pragma once
#include <memory>
#include <vector>

#include "engine/resources/AudioClip.h"
#include "game/characters/Pawn.h"

namespace zdr {

class Pranko;

// The neighbour: he follows the level's routine and falls for the tricks.
class Grumbold : public Pawn {
public:
    static constexpr int MaxLaughs = 3;

    float DelayStart = 1.5f;
    float NoticeWhenNearTrickedDistance = 0.03f;
    engine::Ref<zdr::Pranko> Pranko;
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
    bool DoneYelling = false;
    bool ShowCoins = false;
    bool DeckChairAux = false;
    std::vector<AnimationState> FreakOutAnimations{AnimationState::GrumFreakoutHead, AnimationState::GrumFreakoutShoe};

    PawnRole Role() const override { return PawnRole::Grumbold; }
    bool IgnoresPranko() const override { return IgnorePranko; }

    // Sends him to fetch `fixingItem` and repair `trickedItem`.
    void RunToFixingItem(Item* fixingItem, Item* trickedItem);
    // An alarm at `alarmItem`: answered now or once he may.
    void OnAlarmRaised(Item* alarmItem);
    // His routine's action index reached so far (0 without a routine).
    int RoutineStartIndex() const;
    // Ends his current routine action (not urgent), when a routine runs.
    void StopCurrentAction();
    // The marbles on the floor trip his next action.
    bool MarblesNextAction = false;

    void TryUseItem() override;
    void Start() override;
    void PlayDoorLeaveAnimation(Door* door) override;
    void PlayDoorEnterAnimation(Door* door) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
