#pragma once
#include <string>
#include <vector>

#include "game/core/LocalizationManager.h"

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
    // Every text key of the level, its referee, zones, items and the objects
    // its containers give is in every string table the game ships.
    static void TextKeys(const engine::Scene& scene, std::vector<std::string>& problems);

    struct ShippedTable {
        std::string path;
        LocalizationManager::Table keys;
    };
    // The string tables below Localization/Final/, by file name.
    static std::vector<ShippedTable> ShippedTables();
    // The referee can end the level: it knows Pranko, and a classic game has
    // tricks to play and no more needed to win than there are.
    static void Referee(const engine::Scene& scene, std::vector<std::string>& problems);
    // In a refereed level every character has what its rules reach for:
    // Pranko to catch, a routine to run, a hit to play.
    static void Cast(const engine::Scene& scene, std::vector<std::string>& problems);
    // A watching animal has a zone to watch, and the referee gives it the
    // Pranko it watches for and the Grumbold it calls.
    static void Alerters(const engine::Scene& scene, std::vector<std::string>& problems);
    // Each skill game's guarded item, characters and pictures; each guarded
    // item's game.
    static void DexterityGames(const engine::Scene& scene, std::vector<std::string>& problems);
    // The numbers that size the HUD, the menu's pictures and the clock lie
    // in the ranges of LevelLimits.
    static void Limits(const engine::Scene& scene, std::vector<std::string>& problems);
};

}  // namespace zdr
