/*
 * Checks the zone graph and the routes searched over it, using four small rooms joined by minimal
 * doorways. SetUp places the zones, links and locks the doorways, then starts the zones and builds
 * the graph, so both tests begin with a finished graph. One test reads neighbours and door lists,
 * the other asks ZoneSearch for walks. The two views differ: a door locked for now counts as a
 * connection in the graph but stops a walk.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ClassState.h"
#include "engine/core/Scene.h"
#include "game/nav/Passage.h"
#include "game/nav/Step.h"
#include "game/nav/Zone.h"
#include "game/nav/ZoneController.h"
#include "game/nav/ZoneSearch.h"
#include "game/nav/ZoneWalker.h"

using zdr::Passage;
using zdr::Step;
using zdr::Zone;
using zdr::ZoneSearch;

namespace {

// A doorway the navigation can walk through, and nothing else: no item rule
// stands behind it.
class Doorway : public zdr::Actor, public Passage {
public:
    // Left unset, or once the linked doorway is destroyed, Partner() has no doorway to return; the
    // end of the walk test relies on that.
    engine::Ref<Doorway> LinkTo;
    bool Locked = false;
    bool ForNow = false;

    zdr::Actor& PassageActor() override { return *this; }
    const zdr::Actor& PassageActor() const override { return *this; }
    Passage* Partner() const override { return LinkTo.get(); }
    bool IsLocked() const override { return Locked; }
    // ForNow matters only together with Locked: Kitchen - Cellar has both and gives false, Hall -
    // Attic has Locked alone and gives true, and an open doorway gives false whatever ForNow says.
    bool IsLockedForGood() const override { return Locked && !ForNow; }
    bool WalksUp() const override { return false; }
    bool WalkedInLegs() const override { return false; }
    bool IsSecondEditionStairs() const override { return false; }
    engine::Vector3 StandAt() const override { return position() + engine::Vector3{0, -1, 0}; }
    engine::Vector3 StandAtFor(zdr::PawnRole) const override { return StandAt(); }
    engine::Ref<zdr::Door> AsDoor() override { return {}; }
    engine::Ref<zdr::Item> AsItem() override { return {}; }
    engine::Ref<zdr::Transition> AsStairs() override { return {}; }
};

// Hall, Kitchen, Cellar and Attic, 10 units apart, each 6 wide, doors 2
// from their middle: Hall - Kitchen open,
// Kitchen - Cellar locked for now, Hall - Attic locked for good.
class ZoneRouteTest : public ::testing::Test {
protected:
    engine::Scene scene{"Rooms"};
    std::map<std::string, Zone*> zone;

    void SetUp() override {
        // Class state outlives a single test, so it is cleared here and again in TearDown;
        // otherwise state from an earlier scene could reach this one.
        engine::ClassState::ResetAll();
        zdr::ZoneController::ResetClassState();
        scene.CreateObject("ZoneController").AddComponent<zdr::ZoneController>();
        for (const char* name : {"Hall", "Kitchen", "Cellar", "Attic"}) {
            auto& go = scene.CreateObject(name);
            go.SetTag("Zone");
            // zone.size() is read before this zone enters the map, so x comes out as 0, 10, 20 and
            // 30 in the order of the list.
            go.SetLocalPosition({10.0f * static_cast<float>(zone.size()), 0, 0});
            zone[name] = go.AddComponent<Zone>();
            zone[name]->SetPlayLeft(3);
            zone[name]->SetPlayRight(3);
        }
        Connect("Hall", "Kitchen", false, false);
        Connect("Kitchen", "Cellar", true, true);
        Connect("Hall", "Attic", true, false);
        // The doorways have to be linked and locked by now, since the graph depends on their
        // state. The map runs by name, so Attic starts first and Kitchen last.
        for (auto& [name, z] : zone) z->Start();
        zdr::ZoneController::BuildZoneGraph(scene);
    }
    void TearDown() override {
        zdr::ZoneController::ResetClassState();
        engine::ClassState::ResetAll();
    }

    Doorway& AddDoorway(const std::string& in, const std::string& to, float x) {
        // Made a child of its room, so x is relative to that room: KitchenHall at -2 stands at
        // world x 8 and is found as Kitchen/KitchenHall.
        auto& go = scene.CreateObject(in + to, &zone[in]->gameObject());
        go.SetLocalPosition({x, 0, 0});
        return *go.AddComponent<Doorway>();
    }
    void Connect(const std::string& a, const std::string& b, bool locked, bool forNow) {
        Doorway& ab = AddDoorway(a, b, 2);
        Doorway& ba = AddDoorway(b, a, -2);
        ab.LinkTo = &ba;
        ba.LinkTo = &ab;
        ab.Locked = ba.Locked = locked;
        ab.ForNow = ba.ForNow = forNow;
    }
    static std::vector<std::string> Neighbors(const Zone* z) {
        std::vector<std::string> out;
        for (const auto& n : z->Neighbors) out.push_back(n ? n->gameObject().name() : "(none)");
        return out;
    }
};

TEST_F(ZoneRouteTest, TheGraphCountsOpenDoorsAndThoseLockedForNow) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(Neighbors(zone["Hall"]), Names{"Kitchen"});
    // The extra parentheses keep the preprocessor from splitting the braced list at its comma.
    // Order counts as well: the doorway to the hall was added before the one to the cellar.
    EXPECT_EQ(Neighbors(zone["Kitchen"]), (Names{"Hall", "Cellar"}));
    EXPECT_EQ(Neighbors(zone["Attic"]), Names{});
    for (const auto& [name, z] : zone) {
        // Door lists ignore locks: Attic has no neighbour and still has its one door.
        ASSERT_EQ(z->Doors.size(), name == "Hall" || name == "Kitchen" ? 2u : 1u) << name;
        for (const auto& d : z->Doors) EXPECT_EQ(d.passage()->PassageActor().Zone.get(), z) << name;
    }
}

// A walk goes to the door of its own zone and on to its goal, kept inside
// the goal zone; a door locked even for now stops it, and so does a door
// whose partner is gone.
TEST_F(ZoneRouteTest, AWalkGoesThroughOpenDoorsOnly) {
    const zdr::ZoneWalker nobody;
    auto route = ZoneSearch::GetShortestPath(zone["Hall"], zone["Kitchen"], nobody);
    ASSERT_TRUE(route);
    ASSERT_EQ(route->size(), 1u);
    const Step& through = route->front();
    EXPECT_TRUE(through.IsPortal);
    // The step carries the doorway's own position; its standing point would be one unit lower, at
    // y -1.
    EXPECT_EQ(through.TargetLocation, engine::Vector3(2, 0, 0)) << "the hall's door";

    // GetShortestPath gave the door step alone, while FindPath adds a closing step to the goal.
    // The kitchen spans 7 to 13, so the requested x 15 becomes 13.
    auto path = ZoneSearch::FindPath(zone["Hall"], zone["Kitchen"], {15, 0, 0}, false, nullptr, nobody);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->Steps.size(), 2u);
    EXPECT_EQ(path->Steps.back().TargetLocation, engine::Vector3(13, 0, 0)) << "the kitchen ends at 13";

    EXPECT_FALSE(ZoneSearch::GetShortestPath(zone["Hall"], zone["Cellar"], nobody)) << "locked for now";
    EXPECT_FALSE(ZoneSearch::GetShortestPath(zone["Hall"], zone["Attic"], nobody)) << "locked for good";

    // The hall's own doorway is still there and unlocked, and the graph is not rebuilt, so the
    // lost partner alone ends the route. This comes last because the checks above need the link.
    scene.Destroy(*scene.Find("Kitchen/KitchenHall"));
    scene.FlushDestroyed();
    EXPECT_FALSE(ZoneSearch::GetShortestPath(zone["Hall"], zone["Kitchen"], nobody)) << "its partner is gone";
}

}  // namespace
