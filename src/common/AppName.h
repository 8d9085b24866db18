#pragma once
#include "engine/core/EnumInfo.h"

namespace zdr {

// The edition of the build.
enum class AppName : int { ZDR1 = 0, ZDR2 = 1 };

}  // namespace zdr

ENGINE_DECLARE_ENUM(zdr::AppName)
