#pragma once

namespace zdr {

class Actor;

// What an animation controller needs of the routine that drives its owner.
// `ActionManager` implements it; the controller reaches it through its
// `ActionManager` field.
class AnimationRoutineLink {
public:
    // The item of the routine's active action, or none.
    virtual Actor* ActiveActionItem() const = 0;
    virtual void StopCurrentAction(bool canPostponeStop) = 0;

protected:
    ~AnimationRoutineLink() = default;
};

}  // namespace zdr
