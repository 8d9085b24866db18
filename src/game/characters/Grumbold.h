#pragma once
#include <memory>
#include <vector>

#include "engine/resources/AudioClip.h"
#include "game/world/Pawn.h"
#include "game/world/IItemNeighbour.h"

namespace zdr {

class Pranko;

// The neighbour: he follows the level's routine and falls for the tricks.
class Grumbold : public Pawn, public IItemNeighbour {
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

    bool MarblesNextAction = false;

    // IItemNeighbour
    void SetIgnorePranko(bool ignore) override { IgnorePranko = ignore; }
    Item* GetFixingItem() const override { return FixingItem.get(); }
    void RunToFixingItem(Item* fixingItem, Item* trickedItem) override;
    void OnAlarmRaised(Item* alarmItem) override;
    void SetMarblesNextAction(bool on) override { MarblesNextAction = on; }
    void SetHasBowlingBall(bool has) override { HasBowlingBall = has; }

    void TryUseItem() override;
    void Start() override;
    void PlayDoorLeaveAnimation(Door* door) override;
    void PlayDoorEnterAnimation(Door* door) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
