#pragma once
#include "engine/core/EnumInfo.h"

namespace zdr {

// Where Grumbold is in his roller-skate stunt.
enum class SkateState : int { ESS_Skate = 0, ESS_Fall = 1, ESS_ComeBack = 2, ESS_Breath = 3, ESS_Shout = 4, ESS_Final = 5 };

}  // namespace zdr

ENGINE_DECLARE_ENUM(zdr::SkateState)
