#include "game/nav/StairState.h"

#include "game/nav/Zone.h"

namespace zdr {

void StairState::Reset() { Shared = StairMemory{}; }

}  // namespace zdr
