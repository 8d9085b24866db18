#pragma once
#include "game/animation/PawnAnimationRef.h"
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
    // Her long animations, held by the routine's rules and the repairs,
    // which let them loop for ever or end.
    PawnAnimationRef animationAuxZorna, animationWorkoutZorna, animationWaitPicnicZorna, animationWorkoutZorna2;

    PawnRole Role() const override { return PawnRole::Zorna; }

    // The end of an untricked item's use animation: her action is over.
    bool OnItemAnimationSequenceEnded();
    // A hit aimed at her: `target` is hidden after her toilet delay.
    void InvokeWCBehavior211(Pawn* target);
    void WCBehavior211();

    // RoutineCharacter
    bool StartDelayedHitReaction(Pawn* target) override;
    PawnAnimationRef* HeldAnimation(ZornaSlot slot) override;

    // IItemCompanion
    bool RemoveRoutineActionAndStepBack(int index) override;
    void RestartRoutineFromTop() override;
    Item* RoutineItem(int index) const override;
    bool SetHitSequenceEntry(int index, AnimationState anim) override;
    void SetHitSequence(std::vector<AnimationState> sequence) override;
    void SetToiletDelay(float seconds) override { DelayToiletBehavior211 = seconds; }
    void StopCurrentLoop() override;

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
