#pragma once
#include <optional>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace engine {

// The game controller's buttons the game uses.
enum class GamepadButton { A, B, X, Start, DpadUp, DpadDown, DpadLeft, DpadRight };

// A taps where the pointer is; every other button is a key: B and Start the
// back key, X Return, the d-pad the arrows. Shared by the SDL backend and
// scripted runs, so both read a button the same way.
class GamepadButtons {
public:
    // The key a button stands for; nullopt for A (a tap).
    static std::optional<KeyCode> KeyOf(GamepadButton b);
    // "A", "B", "X", "Start", "Up", "Down", "Left", "Right".
    static std::optional<GamepadButton> FromName(std::string_view name);
};

}  // namespace engine
