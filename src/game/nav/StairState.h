#pragma once
#include "engine/core/Ref.h"
#include "game/nav/StairMemory.h"

namespace zdr {

class Zone;

// The stair memory of the whole program: one copy shared by every pawn,
// overwritten by every search whoever runs it, kept across scene changes.
class StairState {
public:
    static inline StairMemory Shared;

    static inline bool& DonePassingHelper = Shared.DonePassingHelper;
    static inline int& StepIndex = Shared.StepIndex;
    static inline int& FirstStepIndex = Shared.FirstStepIndex;
    static inline engine::Ref<Zone>& OriginalStartZone = Shared.OriginalStartZone;

    static void Reset();
};

}  // namespace zdr
