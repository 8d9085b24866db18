/*
 * Counts Mother's hits and, from the second on, rewrites DeltaLocation in two entries of her
 * animation list. The entries are found by fixed position, so the list's order and length matter.
 */
#include "game/scripts/Level206MotherBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/animation/PawnAnimationController.h"
#include "game/animation/StateName.h"
#include "game/scripts/BehaviorTargets.h"
#include "game/world/Pawn.h"

namespace zdr {

void Level206MotherBehavior::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    if (name != StateNameView(AnimationState::MotherHitNeighbor)) return;
    ++SecondTime;
    if (SecondTime < 2) return;
    Pawn* mother = BehaviorTargets::LevelMother();
    if (!mother || !mother->AnimController) return;
    auto& list = mother->AnimController->Animations;
    // With 34 or more entries both are changed. With 24 to 33 there is a warning, given once, and
    // entry 23 alone is changed; with fewer, neither is.
    if (static_cast<int>(list.size()) <= kRaisedEntry) {
        if (!warned_)
            engine::Log::Warning(gameObject().path(), ": Level206MotherBehavior: Mother's animations hold ", list.size(),
                                 " entries; entries ", kMovedEntry, " and ", kRaisedEntry,
                                 " that it moves are not there");
        warned_ = true;
        if (static_cast<int>(list.size()) <= kMovedEntry) return;
    }
    // The values are assigned, not added, so further hits give the same result. The raised entry
    // keeps its x.
    list[kMovedEntry].DeltaLocation = {-12.5f, -6.1f};
    if (static_cast<int>(list.size()) > kRaisedEntry) list[kRaisedEntry].DeltaLocation.y = -5.7f;
}

void Level206MotherBehavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("SecondTime", SecondTime);
}

}  // namespace zdr
