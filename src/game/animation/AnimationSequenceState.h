#pragma once
#include "engine/core/EnumInfo.h"

namespace zdr {

// Which of an item's use sequences its user plays now.
enum class AnimationSequenceState : int {
    GrumboldUse = 0,
    GrumboldPrimed = 1,
    GrumboldUseTricked = 2,
    MotherUse = 3,
    MotherSecondUse = 4,
    MotherUseTricked = 5,
    GrumboldUseLinkedTricked = 6,
    MotherExtraUse = 7,
    GrumboldExtraAngry = 8,
    GrumboldSurprise = 9,
    MotherGrumboldAngry = 10,
    SupriseLeft = 11,
    SurpriseRight = 12,
};

}  // namespace zdr

ENGINE_DECLARE_ENUM(zdr::AnimationSequenceState)
