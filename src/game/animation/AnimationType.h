/*
 * Marks an animation as Single or Looping; controller lookups can match on it.
 */
#pragma once
#include "engine/core/EnumInfo.h"

namespace zdr {

enum class AnimationType : int { Single = 0, Looping = 1 };

}  // namespace zdr

ENGINE_DECLARE_ENUM(zdr::AnimationType)
