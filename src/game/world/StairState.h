#pragma once
#include "engine/core/Ref.h"

namespace zdr {

class Zone;

// What the path search remembers between searches about second-edition
// stairs: one copy for the whole program, shared by every pawn.
class StairState {
public:
    // The path being built is for Pranko while he is off his floor line on
    // second-edition stairs.
    static inline bool DonePassingHelper = false;
    // Number of steps of the last path built.
    static inline int StepIndex = 0;
    // Index of the step a pawn began last, or a value the stair layout set.
    static inline int FirstStepIndex = 0;
    static inline engine::Ref<Zone> OriginalStartZone;

    static void Reset();
};

}  // namespace zdr
