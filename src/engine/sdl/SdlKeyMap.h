#pragma once
#include <cstdint>

#include "engine/input/KeyCode.h"

namespace engine {

// SDL key codes to ours; KeyCode::None for keys the game does not know.
// The Android back key is Escape.
class SdlKeyMap {
public:
    static KeyCode FromSdl(int32_t sdlKey);
};

}  // namespace engine
