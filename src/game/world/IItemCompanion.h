#pragma once
#include <vector>

#include "game/animation/AnimationState.h"

namespace zdr {

class Item;
class Pawn;

// What the item rules need of Zorna: her routine, her hit on Grumbold and
// her toilet delay, her long animations. Zorna implements it.
class IItemCompanion {
public:
    static IItemCompanion* Of(Pawn* pawn);

    // The item of her routine action `index`, or none.
    virtual Item* RoutineItem(int index) const = 0;
    // Removes `count` of her routine actions from `index` on and steps her
    // active index back by one; false (nothing changed) when she has no
    // routine or fewer actions there.
    virtual bool RemoveRoutineActionsAndStepBack(int index, int count) = 0;
    // Her routine goes on from its start and loops from there; false without a routine.
    virtual bool RestartRoutine() = 0;
    // The sequence of her hit on Grumbold, whole or its first entry; false
    // (nothing changed) without a hit action, or for the first entry an empty one.
    virtual bool SetHitSequence(const std::vector<AnimationState>& sequence) = 0;
    virtual bool SetHitSequenceStart(AnimationState first) = 0;
    virtual void SetToiletDelay(float seconds) = 0;
    // Her kept second workout loops for ever and becomes her workout; false
    // when none was kept.
    virtual bool LoopSpareWorkout() = 0;

protected:
    ~IItemCompanion() = default;
};

}  // namespace zdr
