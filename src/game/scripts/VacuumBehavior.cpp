/*
 * Turns animation names and frame steps into looping looks for the vacuum item. The explosion sets
 * Dirty, which gates the later name matches and the frame hook; Walk_Right then hides the look and
 * disables the behaviour.
 */
#include "game/scripts/VacuumBehavior.h"

#include "game/animation/ItemAnimationController.h"
#include "game/world/Item.h"

namespace zdr {

void VacuumBehavior::Loop(ItemAnimationState state, int shown) {
    ItemAnimationController* look = Vacuum ? Vacuum->AnimController.get() : nullptr;
    if (!look) return;
    // 1 clears Hidden, 0 sets it, and the default -1 skips the assignment.
    if (shown >= 0) look->Hidden = shown == 0;
    look->PlayLoopingAnimation(state);
}

void VacuumBehavior::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    if (!enabled()) return;
    if (name == "VacuumDustExplosion") {
        Dirty = true;
    } else if (Dirty) {
        if (name.starts_with("Angry")) {
            Loop(ItemAnimationState::CarpetDustVacuum);
        } else if (name == "VacuumLoop") {
            Loop(ItemAnimationState::CarpetDust);
        } else if (name == "Walk_Right") {
            // Dirty stays set, so it is the enabled() test above that stops later names.
            SetEnabled(false);
            Loop(ItemAnimationState::VacuumNormal, 0);
        }
    }
}

void VacuumBehavior::OnAdvanceFrame(int frameIndex) {
    // StartCleaning makes this a one-time step: only the first frame 8 after the explosion reveals
    // the dust.
    if (!Dirty || frameIndex != 8 || StartCleaning) return;
    StartCleaning = true;
    Loop(ItemAnimationState::CarpetDust, 1);
}

void VacuumBehavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("Vacuum", Vacuum);
    r.Field("Dirty", Dirty);
    r.Field("StartCleaning", StartCleaning);
}

}  // namespace zdr
