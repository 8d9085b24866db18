#pragma once
#include "game/animation/AnimationInstance.h"
#include "game/routine/RoutineCharacter.h"
#include "game/world/IItemCompanion.h"
#include "game/world/Pawn.h"

namespace zdr {

class ActionManager;

// Grumbold's companion in the second edition: her own routine; she never
// catches Pranko.
class Zorna : public Pawn, public RoutineCharacter, public IItemCompanion {
public:
    engine::Ref<zdr::ActionManager> ActionManager;
    float DelayStart = 1.5f;
    float DelayToiletBehavior211 = 0;
    engine::Ref<Pawn> targetPawn;
    // Her long animations: entries of her controller's animations, held by
    // the routine's rules and the repairs, which let them loop for ever or end.
    PawnAnimationInstance* animationAuxZorna = nullptr;
    PawnAnimationInstance* animationWorkoutZorna = nullptr;
    PawnAnimationInstance* animationWaitPicnicZorna = nullptr;
    PawnAnimationInstance* animationWorkoutZorna2 = nullptr;

    PawnRole Role() const override { return PawnRole::Zorna; }

    // The end of an untricked item's use animation: her action is over.
    bool OnItemAnimationSequenceEnded();
    // A hit aimed at her: `target` is hidden after her toilet delay.
    void InvokeWCBehavior211(Pawn* target);
    void WCBehavior211();

    // RoutineCharacter
    bool StartDelayedHitReaction(Pawn* target) override;
    PawnAnimationInstance* HeldAnimation(ZornaSlot slot) const override;
    void HoldAnimation(ZornaSlot slot, PawnAnimationInstance* animation) override;

    // IItemCompanion (ZornaItemCalls.cpp)
    Item* RoutineItem(int index) const override;
    bool RemoveRoutineActionsAndStepBack(int index, int count) override;
    bool RestartRoutine() override;
    bool SetHitSequence(const std::vector<AnimationState>& sequence) override;
    bool SetHitSequenceStart(AnimationState first) override;
    void SetToiletDelay(float seconds) override { DelayToiletBehavior211 = seconds; }
    bool LoopSpareWorkout() override;

    void Start() override;
    void Update() override;
    Actor* GetActionManager() override;
    void TryUseItem() override;
    void AddItemStep(zdr::Path* path, Item* item) override;
    void CheckMoveLocationY() override;
    void UpdateWalkingAnimation() override;
    void PlayDoorLeaveAnimation(Door* door) override;
    void PlayDoorEnterAnimation(Door* door) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
