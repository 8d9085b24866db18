/*
 * Moves Grumbold to the landing point during his fall animation. PlayAnimation notes whether and
 * when that animation began, and OnAdvanceFrame hands the elapsed time to LedgeLanding.
 */
#include "game/scripts/ParrotLedgeFallBehavior.h"

#include "engine/core/Time.h"
#include "game/animation/StateName.h"
#include "game/world/Pawn.h"

namespace zdr {

void ParrotLedgeFallBehavior::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    IsInFallAnimation = name == StateNameView(LedgeFallAnimation);
    if (IsInFallAnimation) startedAt_ = engine::Time::time;
}

void ParrotLedgeFallBehavior::OnAdvanceFrame(int frameIndex) {
    // Time runs from the start of the animation and not from StartFallIndex, so the first step
    // already gets the time spent on the earlier frames.
    if (IsInFallAnimation && frameIndex >= StartFallIndex)
        LedgeLanding::Step(Grumbold.get(), LandingPoint, engine::Time::time - startedAt_);
}

void ParrotLedgeFallBehavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("LedgeFallAnimation", LedgeFallAnimation);
    r.Field("Grumbold", Grumbold);
    r.Field("StartFallIndex", StartFallIndex);
    r.Field("LandingPoint", LandingPoint);
    r.Field("IsInFallAnimation", IsInFallAnimation);
}

}  // namespace zdr
