/*
 * Translates controller buttons into keys through a switch, and button names into buttons through
 * a small table; both answer nullopt when there is no match.
 */
#include "engine/input/GamepadButtons.h"

namespace engine {

std::optional<KeyCode> GamepadButtons::KeyOf(GamepadButton b) {
    switch (b) {
        case GamepadButton::A: return std::nullopt;
        case GamepadButton::B:
        case GamepadButton::Start: return KeyCode::Escape;
        case GamepadButton::X: return KeyCode::Return;
        case GamepadButton::DpadUp: return KeyCode::Up;
        case GamepadButton::DpadDown: return KeyCode::Down;
        case GamepadButton::DpadLeft: return KeyCode::Left;
        case GamepadButton::DpadRight: return KeyCode::Right;
    }
    // Reached only by a value that is none of the enumerators, since every case above returns.
    return std::nullopt;
}

std::optional<GamepadButton> GamepadButtons::FromName(std::string_view name) {
    struct Named {
        std::string_view name;
        GamepadButton button;
    };
    static constexpr Named kNames[] = {{"A", GamepadButton::A},         {"B", GamepadButton::B},
                                       {"X", GamepadButton::X},         {"Start", GamepadButton::Start},
                                       {"Up", GamepadButton::DpadUp},   {"Down", GamepadButton::DpadDown},
                                       {"Left", GamepadButton::DpadLeft}, {"Right", GamepadButton::DpadRight}};
    // The match is exact and case-sensitive: "Up" gives DpadUp, while "up" and "DpadUp" give
    // nullopt.
    for (const Named& n : kNames)
        if (n.name == name) return n.button;
    return std::nullopt;
}

}  // namespace engine
