#include "game/world/StairState.h"

#include "game/world/Zone.h"

namespace zdr {

void StairState::Reset() {
    DonePassingHelper = false;
    StepIndex = 0;
    FirstStepIndex = 0;
    OriginalStartZone.reset();
}

}  // namespace zdr
