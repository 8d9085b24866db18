#pragma once

namespace zdr {

class Item;
class Pawn;

// What an animation controller needs of the routine that drives its owner.
// `ActionManager` implements it; the controller reaches it through its
// `ActionManager` field.
class AnimationRoutineLink {
public:
    // The item of the routine's active action, or none.
    virtual Item* ActiveActionItem() const = 0;
    virtual void StopCurrentAction(bool canPostponeStop) = 0;
    // The routine's owner sets off to hit `target` (its hit-pawn action).
    virtual void RunToHitPawn(Pawn* target) = 0;

protected:
    ~AnimationRoutineLink() = default;
};

}  // namespace zdr
