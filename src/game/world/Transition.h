#pragma once
#include "game/world/Door.h"

namespace zdr {

// Stairs between two zones.
class Transition : public Door {
public:
    bool TransitionUpwards = false;
    bool TransitionDownwards = false;

    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
