#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/ReferenceCheck.h"
#include "game/level/Level.h"
#include "game/world/Door.h"
#include "game/world/Zone.h"
#include "LevelFixture.h"

namespace {

class ContentCheckTest : public leveltest::LevelFixture {};

bool Has(const std::vector<std::string>& problems, const std::string& fragment) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(fragment) != std::string::npos; });
}

TEST_F(ContentCheckTest, FindsWhatTheLevelsWakeWouldReport) {
    engine::Scene scene("T");
    zdr::Level* level = AddLevel(scene);
    level->ZonesY = level->ZonesHeightDeltas = level->ZonesPlayLeft = level->ZonesPlayRight = {0, 1};
    level->ZonesSizes = {{}, {}};
    level->ZonesNameString = {"", "ZONE_HALL", "ZONE_NOWHERE"};
    scene.CreateObject("ZoneController").SetTag("ZoneController");
    auto zone = [&](const char* name) {
        auto& go = scene.CreateObject(name);
        go.SetTag("Zone");
        return go.AddComponent<zdr::Zone>();
    };
    zone("Zone01")->EndString = "NO_SUCH_END";
    zone("Zone03");
    zone("Attic");
    auto* door = scene.CreateObject("Door", scene.Find("Zone01")).AddComponent<zdr::Door>();
    door->ExitDoor = true;
    door->DescriptionString = "DOOR_LOCKED_DESC";
    door->NameString = "DOOR_MISSING";

    const auto problems = engine::ReferenceCheck::Run(scene);
    EXPECT_TRUE(Has(problems, "Zone03: Level.ZonesY has 2 entries, none for Zone03"));
    EXPECT_TRUE(Has(problems, "Attic: zone name has no number after \"Zone\""));
    EXPECT_TRUE(Has(problems, "Level.ZonesNameString[2]: text key \"ZONE_NOWHERE\""));
    EXPECT_TRUE(Has(problems, "Zone01: Zone.EndString: text key \"NO_SUCH_END\""));
    EXPECT_TRUE(Has(problems, "Zone01/Door: Door.NameString: text key \"DOOR_MISSING\""));
    EXPECT_FALSE(Has(problems, "ZONE_HALL"));
    EXPECT_FALSE(Has(problems, "DOOR_LOCKED_DESC"));
    EXPECT_FALSE(Has(problems, "Zone01: Level.")) << "zone 1 is in every table";
}

TEST_F(ContentCheckTest, AMenuSceneWithoutZoneControllerNeedsNoTables) {
    engine::Scene scene("Menu");
    AddLevel(scene);
    auto& go = scene.CreateObject("Zone09");
    go.SetTag("Zone");
    go.AddComponent<zdr::Zone>();
    EXPECT_EQ(engine::ReferenceCheck::Run(scene), std::vector<std::string>{});
}

}  // namespace
