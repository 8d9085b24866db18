/*
 * Checks how zones get their height, size, play limits and name from the per-zone tables in Level,
 * and how the level's start and entrance follow from named zones. Some tests play the shipped
 * SampleHouse. The others build a small scene with AddZone, mostly on top of House, adjust the
 * level and only then hand the scene to Play, where the placement happens. Log captures are opened
 * before Play to catch the errors about zones that cannot be placed.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/level/Level.h"
#include "game/nav/Zone.h"
#include "../support/ContentFixture.h"

using engine::Vector3;
using zdr::Level;
using zdr::Zone;

namespace {

class ZonePlacementTest : public testsupport::ContentFixture {
protected:
    // A level with a zone controller at `controller` and per-zone tables for zones 0..2.
    std::unique_ptr<engine::Scene> House(Vector3 controller) {
        // The number in a zone's name is its index into these tables: Zone02 reads entry 2, so y
        // 3, height delta -0.5 and size 6 by 3 by 1.
        auto scene = std::make_unique<engine::Scene>("T");
        // The scene owns the level and the fixture keeps only a plain pointer, so a second call to
        // House points it at the new scene's level. Changes through it belong between House and
        // Play.
        level = AddLevel(*scene);
        level->ZonesY = {0, -2, 3};
        level->ZonesHeightDeltas = {0, -1, -0.5f};
        level->ZonesSizes = {{0, 0, 0}, {4, 2, 1}, {6, 3, 1}};
        level->ZonesPlayLeft = {0, 1.5f, 2.5f};
        level->ZonesPlayRight = {0, 1.25f, 2.75f};
        level->ZonesNameString = {"", "ZONE_HALL", "ZONE_KITCHEN"};
        auto& c = scene->CreateObject("ZoneController");
        c.SetTag("ZoneController");
        c.SetPosition(controller);
        return scene;
    }
    Zone* AddZone(engine::Scene& scene, const std::string& name, Vector3 at) {
        auto& go = scene.CreateObject(name);
        go.SetTag("Zone");
        go.SetPosition(at);
        // The table size of a zone ends up in this collider, as the SampleHouse test reads back,
        // so the object gets one before its Zone.
        go.AddComponent<engine::BoxCollider>();
        return go.AddComponent<Zone>();
    }

    Level* level = nullptr;
};

TEST_F(ZonePlacementTest, ShippedHouseZonesStandAtTheirTablePositions) {
    engine::Scene& scene = Play("SampleHouse");
    struct Expect {
        const char* zone;
        Vector3 position;
        float heightDelta;
        Vector3 size;
        float playLeft, playRight;
        const char* name;
    };
    // The play limits are world x values, not widths: Zone02 stands at x -6, and its limits -8.6
    // and -3.4 lie 2.6 to each side.
    const Expect cases[] = {
        {"Zone01", {-12, -2.5f, 0}, -1.2f, {5, 3.6f, 1}, -14.2f, -9.8f, "Porch"},
        {"Zone02", {-6, -2.5f, 0}, -1.2f, {6, 3.6f, 1}, -8.6f, -3.4f, "Hall"},
        {"Zone03", {0, -2.5f, 0}, -1.15f, {6, 3.6f, 1}, -2.6f, 2.6f, "Kitchen"},
        {"Zone04", {6, -2.5f, 0}, -1.1f, {6, 3.6f, 1}, 3.4f, 8.6f, "Living room"},
        {"Zone05", {-6, 1.5f, 0}, -1.25f, {6, 3.6f, 1}, -8.6f, -3.4f, "Landing"},
        // Its own name key wins over the table's ("Bathroom").
        {"Zone06", {0, 1.5f, 0}, -1.25f, {6, 3.6f, 1}, -2.6f, 2.6f, "Bedroom"},
        {"Zone07", {0, -6.5f, 0}, -1.2f, {6, 3.2f, 1}, -2.6f, 2.6f, "Cellar"},
    };
    for (const Expect& e : cases) {
        engine::GameObject* go = scene.Find(e.zone);
        // A missing object or component ends the test here, because the checks below go through
        // both pointers.
        ASSERT_NE(go, nullptr) << e.zone;
        Zone* zone = go->GetComponent<Zone>();
        ASSERT_NE(zone, nullptr) << e.zone;
        EXPECT_FLOAT_EQ(go->position().x, e.position.x) << e.zone;
        EXPECT_FLOAT_EQ(go->position().y, e.position.y) << e.zone;
        EXPECT_FLOAT_EQ(zone->HeightDelta, e.heightDelta) << e.zone;
        EXPECT_EQ(go->GetComponent<engine::BoxCollider>()->size, e.size) << e.zone;
        EXPECT_FLOAT_EQ(zone->PlayLeft, e.playLeft) << e.zone;
        EXPECT_FLOAT_EQ(zone->PlayRight, e.playRight) << e.zone;
        EXPECT_EQ(zone->NameString, e.name) << e.zone;
    }
    EXPECT_EQ(scene.Find("Zone01")->GetComponent<Zone>()->EndString, "Leave the house");
}

TEST_F(ZonePlacementTest, ShippedHouseStartsInThePorchAndWalksIntoTheHall) {
    engine::Scene& scene = Play("SampleHouse");
    // Start and entrance are static members of Level, so they can outlast the scene that set them;
    // a later test depends on that.
    EXPECT_EQ(Level::StartZone.get(), scene.Find("Zone01")->GetComponent<Zone>());
    EXPECT_EQ(Level::StartLocation, Vector3(-14, -3.7f, 0));
    EXPECT_EQ(Level::EntranceZone.get(), scene.Find("Zone02")->GetComponent<Zone>());
    EXPECT_EQ(Level::EntranceLocation, Vector3(-7, -3.7f, 0));
    EXPECT_EQ(Level::CurrentLevel.get(), scene.Find("Level")->GetComponent<Level>());
    EXPECT_EQ(Level::GetDuration(17), 15 * 60);
}

TEST_F(ZonePlacementTest, TheControllerPositionOffsetsEveryZone) {
    auto scene = House({1, 2, 3});
    AddZone(*scene, "Zone01", {5, 40, 1});
    engine::Scene& s = Play(std::move(scene));
    // x is 5 + 1 and z is 1 + 3, zone plus controller. The zone's own y of 40 is dropped: y is the
    // controller's 2 plus the -2 in ZonesY[1], which makes 0.
    EXPECT_EQ(s.Find("Zone01")->position(), Vector3(6, 0, 4));
}

TEST_F(ZonePlacementTest, StartAndEntranceFollowTheNamedZones) {
    auto scene = House({});
    level->StartZoneName = "Zone02";
    level->StartLocationOffset = {1, 0, 0};
    level->EntranceZoneName = "Zone02";
    level->EntranceLocationOffset = {0, -1, 0};
    AddZone(*scene, "Zone01", {0, 0, 0});
    Zone* kitchen = AddZone(*scene, "Zone02", {10, 0, 0});
    Play(std::move(scene));
    EXPECT_EQ(Level::StartZone.get(), kitchen);
    // The zone is first placed at (10, 3, 0) with y from ZonesY[2]. The start offset then gives
    // (11, 3, 0) and the entrance offset (10, 2, 0), so offsets applied before the placement would
    // miss the 3.
    EXPECT_EQ(Level::StartLocation, Vector3(11, 3, 0));
    EXPECT_EQ(Level::EntranceZone.get(), kitchen);
    EXPECT_EQ(Level::EntranceLocation, Vector3(10, 2, 0));
}

TEST_F(ZonePlacementTest, WithoutTheNamedZoneStartAndEntranceKeepTheirValues) {
    auto first = House({});
    AddZone(*first, "Zone05", {0, 0, 0});
    // Zone05 reads entry 5, so every table needs six entries; the added ones are
    // value-initialized.
    level->ZonesY.resize(6);
    level->ZonesHeightDeltas.resize(6);
    level->ZonesSizes.resize(6);
    level->ZonesPlayLeft.resize(6);
    level->ZonesPlayRight.resize(6);
    level->ZonesNameString.resize(6);
    Play(std::move(first));
    Zone* before = Level::StartZone.get();
    // Without a start zone at this point, the null check at the end would prove nothing.
    ASSERT_NE(before, nullptr);

    auto second = House({});
    level->StartZoneName = "Zone09";
    AddZone(*second, "Zone01", {0, 0, 0});
    // A marker value. It has to be set after the first Play and before the second, so that finding
    // it unchanged shows that the missing Zone09 left the location alone.
    Level::StartLocation = {7, 7, 7};
    Play(std::move(second));
    // The location is a plain value and stays, while the link to the zone reads null once its
    // scene is gone.
    EXPECT_EQ(Level::StartLocation, Vector3(7, 7, 7));
    EXPECT_EQ(Level::StartZone.get(), nullptr) << "the previous scene's zone is gone";
}

TEST_F(ZonePlacementTest, BadZonesAreReportedAndTheOthersArePlaced) {
    struct Case {
        const char* name;
        const char* message;
    };
    // The first three fail on the name, because digits must follow "Zone" directly. Zone07 has a
    // number, but entry 7 lies beyond the three in the tables.
    const Case cases[] = {
        {"Zone", "has no number after \"Zone\""},
        {"ZoneX1", "has no number after \"Zone\""},
        {"Hall", "has no number after \"Zone\""},
        {"Zone07", "Level.ZonesY has 3 entries, none for Zone07"},
    };
    for (const Case& c : cases) {
        auto scene = House({});
        AddZone(*scene, c.name, {4, 9, 0});
        // Added after the bad zone, so its move from y 9 to y 3 shows that one failure does not
        // stop the rest.
        AddZone(*scene, "Zone02", {1, 9, 0});
        engine::LogCapture log;
        engine::Scene& s = Play(std::move(scene));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message)) << c.name;
        EXPECT_EQ(s.Find(c.name)->position(), Vector3(4, 9, 0)) << c.name << " stays where the scene put it";
        EXPECT_EQ(s.Find("Zone02")->position(), Vector3(1, 3, 0)) << c.name;
    }
}

TEST_F(ZonePlacementTest, AShortTableOfOneKindIsNamed) {
    auto scene = House({});
    // Two entries cover indexes 0 and 1 while the other tables keep three, so the error has to
    // name this table.
    level->ZonesPlayRight.resize(2);
    AddZone(*scene, "Zone02", {0, 0, 0});
    engine::LogCapture log;
    Play(std::move(scene));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Level.ZonesPlayRight has 2 entries, none for Zone02"));
}

TEST_F(ZonePlacementTest, ASceneWithoutZoneControllerPlacesNoZones) {
    auto scene = std::make_unique<engine::Scene>("Menu");
    AddLevel(*scene);
    // The test fills no tables, which would be an error for Zone01 with a controller in the scene.
    // Without one the zone keeps y 8 and nothing is logged as an error.
    Zone* zone = AddZone(*scene, "Zone01", {2, 8, 0});
    engine::LogCapture log;
    Play(std::move(scene));
    EXPECT_EQ(zone->gameObject().position(), Vector3(2, 8, 0));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
