#pragma once
#include "game/routine/RoutineCharacter.h"
#include "game/world/Pawn.h"

namespace zdr {

class ActionManager;
class Pranko;
class RoutineActionMotherHitPranko;

// Grumbold's mother: she walks a routine of her own and catches Pranko too.
class Mother : public Pawn, public RoutineCharacter {
public:
    engine::Ref<zdr::ActionManager> ActionManager;
    engine::Ref<RoutineActionMotherHitPranko> HitPrankoAction;
    bool IsPlayingPrankoHit = false;
    engine::Ref<zdr::Pranko> Pranko;
    bool IgnorePranko = false;
    float DelayStart = 1.5f;

    PawnRole Role() const override { return PawnRole::Mother; }
    bool IgnoresPranko() const override { return IgnorePranko; }

    // Stops her routine and sends her at Pranko with her own hit.
    void HitPranko();

    // RoutineCharacter: her hit on Pranko has begun; its end ends the game.
    void SetPlayingPrankoHit() override { IsPlayingPrankoHit = true; }

    void Start() override;
    void Update() override;
    Actor* GetActionManager() override;
    bool OnAnimationSequenceEnded() override;
    void OnCaughtPranko() override;
    void Freeze() override;
    void AddItemStep(zdr::Path* path, Item* item) override;
    void CheckMoveLocationY() override;
    void UpdateWalkingAnimation() override;
    void PlayDoorLeaveAnimation(Door* door) override;
    void PlayDoorEnterAnimation(Door* door) override;
    void OnDoorEnterAnimationFinished(Door* door) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
