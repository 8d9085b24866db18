#pragma once
#include "game/core/ActorBehavior.h"

namespace zdr {

class Item;
class Pawn;

// The ranch's picnic and mechanical bull: Zorna and Grumbold drawn behind
// the fence while they picnic and in front again when they leave, and the
// bull with its controls gone for the animation after he starts it.
class Level213Behavior : public ActorBehavior {
public:
    engine::Ref<Item> Bull;
    engine::Ref<Item> BullControls;
    engine::Ref<Pawn> Zorna;
    engine::Ref<Pawn> Grumbold;
    bool OneTime = false;
    bool GrumLeave = false;
    bool GrumLeft = false;
    bool ControlsAux = false;
    bool ZornaPicnicLeftAux = false;

    void Update() override;
    void PlayAnimation(std::string_view currentAnimation) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
