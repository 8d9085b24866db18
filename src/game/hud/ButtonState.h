#pragma once
#include "engine/core/EnumInfo.h"

namespace zdr {

// Which picture of a HUD button shows; indexes its three textures.
enum class ButtonState : int {
    Hover = 0,
    Normal = 1,
    Pressed = 2,
};

}  // namespace zdr

ENGINE_DECLARE_ENUM(zdr::ButtonState)
