#pragma once
#include "engine/core/Component.h"

namespace zdr {

class RoutineAction;

// A level's hooks on a character's routine: told when an action starts and
// when the character sets off towards one. The base does nothing.
class RoutineBehavior : public engine::Component {
public:
    virtual void OnStartRoutineAction(RoutineAction* /*startedAction*/) {}
    virtual void OnMoveToRoutineAction(RoutineAction* /*targetAction*/) {}
};

}  // namespace zdr
