#pragma once
#include "game/animation/AnimationInstance.h"

namespace zdr {

class Item;

// Zorna's held animations, by field.
enum class ZornaSlot { AuxZorna, WorkoutZorna, WaitPicnicZorna, WorkoutZorna2 };
class Pawn;
class RoutineAction;

// What the routine asks of its characters beyond the pawn's virtuals.
// Grumbold (and any character with such state) implements it; a pawn
// without it answers with the defaults, which change nothing.
class RoutineCharacter {
public:
    static RoutineCharacter* Of(Pawn* pawn);

    virtual Item* GetFixingItem() const { return nullptr; }
    virtual void SetFixingItem(Item* /*tool*/) {}
    virtual void MoveToEmptySpace() {}
    virtual void SetPlayingPrankoHit() {}
    virtual bool CheckPendingAlarm(RoutineAction* /*nextAction*/) { return false; }
    virtual bool CheckSurpriseActionFar(RoutineAction* /*nextAction*/) { return false; }
    virtual void ToggleHoldCake() {}
    virtual void SetHasFifi(bool /*on*/) {}
    virtual void SetHasSkates(bool /*on*/) {}
    virtual bool IsMovingToHitPranko() const { return false; }
    // An urgent action of any manager has ended (the anger decays again).
    virtual void OnUrgentActionEnded() {}
    // The anger held back while he ran to the toilet, for `item`.
    virtual void PlayPostponedToiletAnger(Item* /*item*/) {}
    // The final-position rules the manager applies when an action starts.
    virtual void CheckFinalPosition(Item* /*item*/) {}
    virtual bool GetNormalPosAux() const { return false; }
    virtual void SetNormalPosAux(bool /*on*/) {}
    virtual void SetIgnorePranko(bool /*on*/) {}
    // A hit aimed at this character: true when it answers with its own
    // delayed reaction (Zorna's toilet run) instead of being hidden at once.
    virtual bool StartDelayedHitReaction(Pawn* /*target*/) { return false; }
    // Grumbold's kid, which some of his routine's items ask to play.
    virtual Pawn* GetKid() const { return nullptr; }
    // Zorna's held animations; none, and nothing held, for anybody else.
    virtual PawnAnimationInstance* HeldAnimation(ZornaSlot /*slot*/) const { return nullptr; }
    virtual void HoldAnimation(ZornaSlot /*slot*/, PawnAnimationInstance* /*animation*/) {}

protected:
    ~RoutineCharacter() = default;
};

}  // namespace zdr
