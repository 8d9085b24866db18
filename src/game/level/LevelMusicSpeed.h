#pragma once
#include "engine/core/EnumInfo.h"

namespace zdr {

// Declared with the music types; no level rule reads it.
enum class LevelMusicSpeed : int { Slow = 0, Normal = 1, Fast = 2 };

}  // namespace zdr

ENGINE_DECLARE_ENUM(zdr::LevelMusicSpeed)
