#pragma once
#include "engine/core/EnumInfo.h"

namespace zdr {

// How a settings control stores its value.
enum class SettingType : int { Int = 0, Float = 1, String = 2 };

}  // namespace zdr

ENGINE_DECLARE_ENUM(zdr::SettingType)
