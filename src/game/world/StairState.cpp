/*
 * Puts the shared stair memory back to its defaults in place, so references into it stay valid.
 */
#include "game/world/StairState.h"

#include "game/world/Zone.h"

namespace zdr {

void StairState::Reset() { Shared = StairMemory{}; }

}  // namespace zdr
