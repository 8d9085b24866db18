#pragma once
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace zdr {

// Content rules for `pranko --check-data` on the routines of a level.
class RoutineContentCheck {
public:
    // Every action names something to go to (an item with a zone, a place
    // in a zone, or a pawn), and the owner can walk there from where he
    // starts; a routine whose actions can never start is reported.
    static void Routines(const engine::Scene& scene, std::vector<std::string>& problems);
};

}  // namespace zdr
