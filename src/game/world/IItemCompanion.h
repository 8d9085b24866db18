#pragma once
#include <vector>

#include "game/animation/AnimationState.h"

namespace zdr {

class Item;
class Pawn;

// What the item rules need of Zorna: her routine, her hit on Grumbold, her
// toilet delay and her long animations. Zorna implements it.
class IItemCompanion {
public:
    static IItemCompanion* Of(Pawn* pawn);

    // Removes her routine action `index` and steps her active index back by
    // one (not below 0); false (nothing changed) when there is no such action.
    virtual bool RemoveRoutineActionAndStepBack(int index) = 0;
    // Her active index and her loop start become 0.
    virtual void RestartRoutineFromTop() = 0;
    // The item of her routine action `index`, or none.
    virtual Item* RoutineItem(int index) const = 0;
    // Entry `index` of her hit on Grumbold becomes `anim`; false when the hit
    // has no such entry.
    virtual bool SetHitSequenceEntry(int index, AnimationState anim) = 0;
    virtual void SetHitSequence(std::vector<AnimationState> sequence) = 0;
    // The delay of her toilet reaction to a hit.
    virtual void SetToiletDelay(float seconds) = 0;
    // The animation she shows now stops looping for ever.
    virtual void StopCurrentLoop() = 0;

protected:
    ~IItemCompanion() = default;
};

}  // namespace zdr
