/*
 * Plays the shipped SampleHouse scene and compares the zones and neighbor lists it ends up with
 * against a table written out by hand. A second test loads the same scene without playing it and
 * wants no broken references and no warnings. The last test plays a second scene with one zone, to
 * show that the static ZoneController::Zones does not carry over from one level to the next.
 */
#include <gtest/gtest.h>

#include <map>

#include "../world/ZoneGraphScenes.h"
#include "engine/core/Log.h"
#include "engine/scene/ReferenceCheck.h"
#include "engine/scene/SceneLoader.h"
#include "game/nav/Zone.h"
#include "game/nav/ZoneController.h"
#include "../support/ContentFixture.h"

using zdr::Zone;
using zdr::ZoneController;

namespace {

class ShippedHouseGraphTest : public testsupport::ContentFixture {
protected:
    static Zone* AddZone(engine::Scene& scene, const std::string& name) { return worldtest::AddGraphZone(scene, name); }
    static std::vector<std::string> Neighbors(const Zone* zone) { return worldtest::NeighborNames(zone); }
    static std::unique_ptr<engine::Scene> NewScene() { return worldtest::NewGraphScene(); }
};

using Names = std::vector<std::string>;

TEST_F(ShippedHouseGraphTest, ShippedHouseGraph) {
    engine::Scene& scene = Play("SampleHouse");
    // Whole vectors are compared, so order and repeats count: two ways between Zone03 and Zone04
    // give each of them the other's name twice, and a locked door gives no entry.
    const std::map<std::string, Names> expected = {
        {"Zone01", {"Zone02"}},                      // the gate leads out, the garden door stays locked
        {"Zone02", {"Zone01", "Zone03", "Zone05"}},  // stairs up count as a door
        {"Zone03", {"Zone02", "Zone04", "Zone04", "Zone07"}},  // side door and hatch: twice; stairs down
        {"Zone04", {"Zone03", "Zone03"}},
        {"Zone05", {"Zone02", "Zone06"}},  // the bedroom door is locked for now, but temporarily
        {"Zone06", {"Zone05"}},
        {"Zone07", {"Zone03"}},  // the cellar: only the stairs up
    };
    ASSERT_EQ(ZoneController::Zones.size(), expected.size());
    std::size_t i = 0;
    for (const auto& [name, neighbors] : expected) {
        // The map iterates sorted by name, so this holds only while the scene lists its zones in
        // the order Zone01 to Zone07.
        EXPECT_EQ(ZoneController::Zones[i++]->gameObject().name(), name) << "zones in scene order";
        EXPECT_EQ(Neighbors(scene.Find(name)->GetComponent<Zone>()), neighbors) << name;
    }
}

TEST_F(ShippedHouseGraphTest, ShippedHousePassesTheContentCheck) {
    engine::SceneLoadReport report;
    auto scene = engine::SceneLoader().LoadByName("SampleHouse", report);
    ASSERT_TRUE(scene);
    EXPECT_EQ(engine::ReferenceCheck::Run(*scene, &report), std::vector<std::string>{});
    // gtest evaluates the streamed text only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(report.warnings.empty()) << report.warnings.front().Text();
}

TEST_F(ShippedHouseGraphTest, TheGraphIsRebuiltForEachLevel) {
    Play("SampleHouse");
    auto scene = NewScene();
    AddZone(*scene, "Zone01");
    Play(std::move(scene));
    ASSERT_EQ(ZoneController::Zones.size(), 1u);
    EXPECT_EQ(ZoneController::Zones[0]->gameObject().name(), "Zone01");
}

}  // namespace
