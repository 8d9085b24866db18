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
    // The routine actions that the rules of an item's name drop by their
    // fixed place exist in the routine of that character, when the level has one.
    static void NamedPlaces(const engine::Scene& scene, std::vector<std::string>& problems);
};

}  // namespace zdr
