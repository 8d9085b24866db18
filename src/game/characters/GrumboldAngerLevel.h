#pragma once
#include "engine/core/EnumInfo.h"

namespace zdr {

// Which of Grumbold's angry faces the HUD plays.
enum class GrumboldAngerLevel : int {
    Level1 = 0,
    Level2 = 1,
    Level3 = 2,
};

}  // namespace zdr

ENGINE_DECLARE_ENUM(zdr::GrumboldAngerLevel)
