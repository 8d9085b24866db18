#pragma once
#include "engine/core/EnumInfo.h"

namespace zdr {

// `Classic` runs the referee's rules; `Modern` skips them.
enum class GameMode : int { Classic = 0, Modern = 1 };

}  // namespace zdr

ENGINE_DECLARE_ENUM(zdr::GameMode)
