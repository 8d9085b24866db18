#pragma once
#include "game/animation/PawnAnimationController.h"

namespace zdr {

// One animation of a character's controller, held across frames (the
// routine's rules switch its endless loop on and off later). It reads as
// none once the controller is gone.
class PawnAnimationRef {
public:
    PawnAnimationRef() = default;
    // The animation `controller` shows now; none when it shows nothing.
    static PawnAnimationRef CurrentOf(PawnAnimationController* controller) {
        PawnAnimationRef r;
        if (!controller || !controller->CurrentAnimation) return r;
        const auto& all = controller->Animations;
        for (std::size_t i = 0; i < all.size(); ++i)
            if (&all[i] == controller->CurrentAnimation) {
                r.controller_ = controller;
                r.index_ = static_cast<int>(i);
            }
        return r;
    }

    PawnAnimationInstance* get() const {
        PawnAnimationController* c = controller_.get();
        if (!c || index_ < 0 || index_ >= static_cast<int>(c->Animations.size())) return nullptr;
        return &c->Animations[static_cast<std::size_t>(index_)];
    }
    explicit operator bool() const { return get() != nullptr; }
    void SetInfiniteLoop(bool on) const {
        if (PawnAnimationInstance* a = get()) a->InfiniteLoop = on;
    }

private:
    engine::Ref<PawnAnimationController> controller_;
    int index_ = -1;
};

}  // namespace zdr
