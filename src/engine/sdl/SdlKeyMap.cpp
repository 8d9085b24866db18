/*
 * Translates SDL key codes by offset where they run in sequence, and through a switch for the
 * rest.
 */
#include "engine/sdl/SdlKeyMap.h"

#include <SDL_keycode.h>

namespace engine {

KeyCode SdlKeyMap::FromSdl(int32_t key) {
    // SDLK_c is two past SDLK_a, so it becomes KeyCode::A + 2. The letters, digits and function
    // keys in KeyCode must therefore stay consecutive and in the same order.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        default: return KeyCode::None;
    }
}

}  // namespace engine
