#pragma once

namespace zdr {

class Actor;

// What the animation controllers and the items need of the routine that
// drives a pawn.
// `ActionManager` implements it; the controller reaches it through its
// `ActionManager` field.
class AnimationRoutineLink {
public:
    // The item of the routine's active action, or none.
    virtual Actor* ActiveActionItem() const = 0;
    virtual void StopCurrentAction(bool canPostponeStop) = 0;
    // The index the routine has started up to (the items' priming rule reads it).
    virtual int StartIndex() const { return 0; }

protected:
    ~AnimationRoutineLink() = default;
};

}  // namespace zdr
