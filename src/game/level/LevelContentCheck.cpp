#include "game/level/LevelContentCheck.h"

#include "engine/core/Scene.h"
#include "engine/resources/Vfs.h"
#include "game/core/LocalizationManager.h"
#include "game/level/GameInfo.h"
#include "game/world/Item.h"
#include "game/level/Level.h"
#include "game/world/Zone.h"

namespace zdr {
namespace {

std::string FileOf(const engine::Scene& scene) {
    return scene.sourcePath().empty() ? scene.name() : scene.sourcePath();
}

}  // namespace

void LevelContentCheck::ZoneTables(const engine::Scene& scene, std::vector<std::string>& problems) {
    const Level* level = scene.FindObjectOfType<Level>(true);
    if (!level || !scene.FindWithTag("ZoneController")) return;
    const std::string file = FileOf(scene);
    const struct {
        const char* name;
        std::size_t size;
    } tables[] = {{"ZonesY", level->ZonesY.size()},
                  {"ZonesHeightDeltas", level->ZonesHeightDeltas.size()},
                  {"ZonesSizes", level->ZonesSizes.size()},
                  {"ZonesPlayLeft", level->ZonesPlayLeft.size()},
                  {"ZonesPlayRight", level->ZonesPlayRight.size()}};
    for (engine::GameObject* go : scene.FindGameObjectsWithTag("Zone")) {
        const std::string where = file + ": " + go->path() + ": ";
        const Zone* zone = go->GetComponent<Zone>();
        if (!zone) {
            problems.push_back(where + "tagged \"Zone\" but has no Zone component");
            continue;
        }
        int n = 0;
        if (!Level::ZoneIndex(go->name(), n)) {
            problems.push_back(where + "zone name has no number after \"Zone\"");
            continue;
        }
        for (const auto& t : tables)
            if (static_cast<std::size_t>(n) >= t.size)
                problems.push_back(where + "Level." + t.name + " has " + std::to_string(t.size) + " entries, none for " +
                                   go->name());
        if (zone->NameString.empty() && static_cast<std::size_t>(n) >= level->ZonesNameString.size())
            problems.push_back(where + "Level.ZonesNameString has no entry and the zone no NameString");
    }
}

void LevelContentCheck::TextKeys(const engine::Scene& scene, std::vector<std::string>& problems) {
    const std::string tablePath = std::string(LocalizationManager::kBasePath) + "Lang.txt";
    const auto text = engine::Vfs::ReadText(tablePath);
    if (!text) return;  // no table at all is reported by the game itself
    LocalizationManager::Table table;
    LocalizationManager::ParseTable(*text, tablePath, {"<>"}, ";", table);
    const std::string file = FileOf(scene);
    auto check = [&](const engine::Component& c, const char* field, const std::string& key) {
        if (!key.empty() && !table.contains(key))
            problems.push_back(file + ": " + c.gameObject().path() + ": " + c.typeName() + "." + field + ": text key \"" +
                               key + "\" is not in " + tablePath);
    };
    for (const Level* level : scene.FindObjectsOfType<Level>(true))
        for (std::size_t i = 0; i < level->ZonesNameString.size(); ++i)
            check(*level, ("ZonesNameString[" + std::to_string(i) + "]").c_str(), level->ZonesNameString[i]);
    for (const Zone* zone : scene.FindObjectsOfType<Zone>(true)) {
        check(*zone, "NameString", zone->NameString);
        check(*zone, "EndString", zone->EndString);
    }
    for (const Item* item : scene.FindObjectsOfType<Item>(true)) {
        check(*item, "NameString", item->NameString);
        check(*item, "NamePrimedString", item->NamePrimedString);
        check(*item, "NameTrickedString", item->NameTrickedString);
        check(*item, "WithString", item->WithString);
        check(*item, "WithPrimedString", item->WithPrimedString);
        check(*item, "WithTrickedString", item->WithTrickedString);
        check(*item, "DescriptionString", item->DescriptionString);
        check(*item, "DescriptionPrimedString", item->DescriptionPrimedString);
        check(*item, "DescriptionTrickedString", item->DescriptionTrickedString);
    }
}

void LevelContentCheck::Referee(const engine::Scene& scene, std::vector<std::string>& problems) {
    const std::string file = FileOf(scene);
    for (const GameInfo* game : scene.FindObjectsOfType<GameInfo>(true)) {
        const std::string where = file + ": " + game->gameObject().path() + ": GameInfo.";
        if (!game->Pranko) problems.push_back(where + "Pranko is not set");
        if (game->GameMode != GameMode::Classic) continue;
        if (game->TotalTricksCount <= 0)
            problems.push_back(where + "TotalTricksCount is " + std::to_string(game->TotalTricksCount) +
                               "; the level could never be won by its tricks");
        else if (game->WinningTricksCount > game->TotalTricksCount)
            problems.push_back(where + "WinningTricksCount " + std::to_string(game->WinningTricksCount) +
                               " is more than TotalTricksCount " + std::to_string(game->TotalTricksCount));
    }
}

}  // namespace zdr
