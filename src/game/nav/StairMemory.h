#pragma once
#include "engine/core/Ref.h"

namespace zdr {

class Zone;

// What a path search remembers between searches about second-edition
// stairs, so that a click made while Pranko is on them keeps only the legs
// still ahead. The game plans every pawn with one memory (StairState).
struct StairMemory {
    // The path being built is for Pranko while he is off his floor line on
    // second-edition stairs.
    bool DonePassingHelper = false;
    // Number of steps of the last path built.
    int StepIndex = 0;
    // Index of the step a pawn began last, or a value the stair layout set.
    int FirstStepIndex = 0;
    engine::Ref<Zone> OriginalStartZone;
};

}  // namespace zdr
