#pragma once
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace zdr {

// Content rules for `pranko --check-data`: what the level's wake would
// report, found before the scene runs.
class LevelContentCheck {
public:
    // Every zone has a number and an entry in each per-zone table.
    static void ZoneTables(const engine::Scene& scene, std::vector<std::string>& problems);
    // Every text key of the level, its zones and items is in the English table.
    static void TextKeys(const engine::Scene& scene, std::vector<std::string>& problems);
    // The referee can end the level: it knows Pranko, and a classic game has
    // tricks to play and no more needed to win than there are.
    static void Referee(const engine::Scene& scene, std::vector<std::string>& problems);
};

}  // namespace zdr
