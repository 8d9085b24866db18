#pragma once
#include "engine/core/EnumInfo.h"

namespace zdr {

// Pranko's cursor state: `Action` while an inventory object is selected for use.
enum class PrankoState : int { Hover = 0, Action = 1 };

}  // namespace zdr

ENGINE_DECLARE_ENUM(zdr::PrankoState)
