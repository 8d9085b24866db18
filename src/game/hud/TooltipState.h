#pragma once
#include "engine/core/EnumInfo.h"

namespace zdr {

// What the tooltip line says of the thing under the finger.
enum class TooltipState : int {
    Examine = 0,
    Open = 1,
    Hide = 2,
    LookAt = 3,
    Use = 4,
    UseWith = 5,
    GoTo = 6,
    End = 7,
};

}  // namespace zdr

ENGINE_DECLARE_ENUM(zdr::TooltipState)
