/*
 * Turns facings into lower-case words and back; the match is exact, and other text gives nullopt.
 */
#include "tools/artgen/Facing.h"

namespace artgen {

std::optional<Facing> ParseFacing(const std::string& t) {
    if (t == "down") return Facing::Down;
    if (t == "left") return Facing::Left;
    if (t == "right") return Facing::Right;
    if (t == "up") return Facing::Up;
    return std::nullopt;
}

const char* FacingName(Facing f) {
    switch (f) {
        case Facing::Down: return "down";
        case Facing::Left: return "left";
        case Facing::Right: return "right";
        case Facing::Up: return "up";
    }
    // Reached only by a value outside the enum.
    return "down";
}

}  // namespace artgen
