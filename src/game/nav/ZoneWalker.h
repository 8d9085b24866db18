#pragma once
#include <utility>

#include "engine/core/Ref.h"
#include "game/core/PawnRole.h"
#include "game/nav/StairState.h"

namespace zdr {

class Zone;

// What the zone search reads of the one it plans for: the role picks the
// door offsets on second-edition stairs, Pranko's zone decides whether the
// stair memory of a walk already begun applies, and `Stairs` is the memory
// the search reads and writes (never none).
struct ZoneWalker {
    PawnRole Role = PawnRole::Other;
    engine::Ref<Zone> PrankoZone;
    StairMemory* Stairs = &StairState::Shared;

    ZoneWalker() = default;
    ZoneWalker(PawnRole role, engine::Ref<Zone> prankoZone, StairMemory& stairs)
        : Role(role), PrankoZone(std::move(prankoZone)), Stairs(&stairs) {}
    // A pawn walks as itself: Pawn::WalkerOf.
};

}  // namespace zdr
