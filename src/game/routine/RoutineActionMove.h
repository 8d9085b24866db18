#pragma once
#include "game/routine/RoutineAction.h"

namespace zdr {

class Door;

// The walk of a routine's owner to the place of the next action. Each
// action manager keeps one.
class RoutineActionMove : public RoutineAction {
public:
    engine::Ref<RoutineAction> NextAction;
    bool Flag = false;
    engine::Ref<Door> GrumboldLastDoor;
    engine::Vector3 GrumPos;

    RoutineActionMove();

    engine::TexturePtr BubbleIcon() const override;
    engine::TexturePtr BubbleMotherIcon() const override;
    void OnActionStarted(RoutineAction* prevAction) override;
    void OnActionStopped(RoutineAction* nextAction) override;
    bool Finished() const override;
    bool IsAtActionLocation(Pawn*) override { return true; }
    bool IsUrgent() const override;

    // The urgent walk to the dog or the chili ends early, once he is clear
    // of the door he came out of.
    bool SameZone();

    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
