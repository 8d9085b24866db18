#pragma once
#include "game/world/Door.h"

namespace zdr {

// Stairs between two zones.
class Transition : public Door {
public:
    bool TransitionUpwards = false;
    bool TransitionDownwards = false;

    // Passage: stairs with ComplexMove are walked in legs.
    bool WalkedInLegs() const override { return ComplexMove; }
    engine::Ref<Transition> AsStairs() override { return this; }

    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
