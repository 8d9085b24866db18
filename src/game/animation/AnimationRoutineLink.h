#pragma once

namespace zdr {

class Actor;
class Pawn;

// What the animation controllers and the items need of the routine that
// drives a pawn.
// `ActionManager` implements it; the controller reaches it through its
// `ActionManager` field.
class AnimationRoutineLink {
public:
    // The item of the routine's active action, or none.
    virtual Actor* ActiveActionItem() const = 0;
    virtual void StopCurrentAction(bool canPostponeStop) = 0;
    // The routine's owner sets off to hit `target` (its hit-pawn action).
    virtual void RunToHitPawn(Pawn* target) = 0;
    // The index the routine has started up to (the items' priming rule reads it).
    virtual int StartIndex() const { return 0; }

protected:
    ~AnimationRoutineLink() = default;
};

}  // namespace zdr
