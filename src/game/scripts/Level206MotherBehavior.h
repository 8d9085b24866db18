#pragma once
#include "game/core/ActorBehavior.h"

namespace zdr {

// On Mother, on the holiday level with the launch pad: from her second hit
// of Grumbold on, two of her animations stand where that scene needs them.
class Level206MotherBehavior : public ActorBehavior {
public:
    int SecondTime = 0;

    static constexpr int kMovedEntry = 23, kRaisedEntry = 33;

    void PlayAnimation(std::string_view currentAnimation) override;
    void Reflect(engine::Reflector& r) override;

private:
    bool warned_ = false;
};

}  // namespace zdr
