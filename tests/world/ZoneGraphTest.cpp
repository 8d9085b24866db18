/*
 * Builds small scenes of zones and doors by hand, starts them with Play and checks which
 * neighbours the zones end up with. The neighbours come from the doors' links and are fixed when
 * the level starts, so links, locks and flags have to be set before Play. The content check at the
 * end works on a scene that is not played.
 */
#include <gtest/gtest.h>

#include <map>

#include "ZoneGraphScenes.h"
#include "engine/core/Log.h"
#include "game/world/Door.h"
#include "game/world/Transition.h"
#include "game/nav/Zone.h"
#include "game/nav/ZoneController.h"
#include "WorldFixture.h"

using zdr::Door;
using zdr::Zone;
using zdr::ZoneController;

namespace {

class ZoneGraphTest : public worldtest::WorldFixture {
protected:
    static Zone* AddZone(engine::Scene& scene, const std::string& name) { return worldtest::AddGraphZone(scene, name); }
    // Puts the door directly below the zone's object, which the graph needs to trace a partner
    // back to its zone.
    Door* AddDoor(Zone* zone, const std::string& name) {
        return zone->gameObject().scene().CreateObject(name, &zone->gameObject()).AddComponent<Door>();
    }
    static void Link(Door* a, Door* b) {
        a->LinkTo = b;
        b->LinkTo = a;
    }
    static std::vector<std::string> Neighbors(const Zone* zone) { return worldtest::NeighborNames(zone); }
    static std::unique_ptr<engine::Scene> NewScene() { return worldtest::NewGraphScene(); }
};

using Names = std::vector<std::string>;

TEST_F(ZoneGraphTest, LockedDoorsCountOnlyWithATemporalLockBeforeAndAfterUnlock) {
    auto scene = NewScene();
    Zone* a = AddZone(*scene, "Zone01");
    Zone* b = AddZone(*scene, "Zone02");
    Zone* c = AddZone(*scene, "Zone03");
    Door* shut = AddDoor(a, "Shut");
    Door* shutBack = AddDoor(b, "ShutBack");
    Link(shut, shutBack);
    // Without TemporalLock this pair adds no neighbour on either side. The Later pair is locked
    // too but has that flag, and so joins Zone02 and Zone03.
    shut->Locked = shutBack->Locked = true;
    Door* later = AddDoor(b, "Later");
    Door* laterBack = AddDoor(c, "LaterBack");
    Link(later, laterBack);
    later->Locked = laterBack->Locked = true;
    later->TemporalLock = laterBack->TemporalLock = true;
    Play(std::move(scene));

    EXPECT_EQ(Neighbors(a), Names{});
    EXPECT_EQ(Neighbors(b), Names{"Zone03"});
    EXPECT_EQ(Neighbors(c), Names{"Zone02"});

    shut->Unlock();
    later->Unlock();
    EXPECT_FALSE(shut->Locked);
    EXPECT_EQ(Neighbors(a), Names{}) << "the graph is fixed at level start";
    EXPECT_EQ(Neighbors(b), Names{"Zone03"});
}

TEST_F(ZoneGraphTest, TwoDoorsToOneZoneGiveItTwiceAndAnUnlinkedDoorNone) {
    auto scene = NewScene();
    Zone* a = AddZone(*scene, "Zone01");
    Zone* b = AddZone(*scene, "Zone02");
    Link(AddDoor(a, "Side"), AddDoor(b, "Side"));
    Link(AddDoor(a, "Back"), AddDoor(b, "Back"));
    // Has no partner and so adds no neighbour, but still counts among the zone's three Doors.
    AddDoor(a, "Exit")->ExitDoor = true;
    Play(std::move(scene));
    EXPECT_EQ(Neighbors(a), (Names{"Zone02", "Zone02"}));
    EXPECT_EQ(a->Doors.size(), 3u);
    for (const auto& d : a->Doors) EXPECT_EQ(d->Zone.get(), a) << d->gameObject().name();
}

TEST_F(ZoneGraphTest, APartnerNotDirectlyBelowAZoneGivesAnEmptyEntryAndAWarning) {
    auto scene = NewScene();
    Zone* a = AddZone(*scene, "Zone01");
    Zone* b = AddZone(*scene, "Zone02");
    auto& cupboard = scene->CreateObject("Cupboard", &b->gameObject());
    // The direct parent is Cupboard and not a zone, so Zone02 is not found although it is further
    // up.
    Door* inner = scene->CreateObject("Inner", &cupboard).AddComponent<Door>();
    AddDoor(a, "ToCupboard")->LinkTo = inner;
    // Has to exist before Play, since the warning comes while the level starts.
    engine::LogCapture log;
    Play(std::move(scene));
    EXPECT_EQ(Neighbors(a), Names{"(none)"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Zone01/ToCupboard: Door.LinkTo: partner Zone02/Cupboard/Inner"));
}

TEST_F(ZoneGraphTest, TheContentCheckNamesDoorsWithoutPartner) {
    auto scene = NewScene();
    Zone* a = AddZone(*scene, "Zone01");
    AddDoor(a, "Lonely");
    AddDoor(a, "Out")->ExitDoor = true;
    // The ExitDoor flag excuses Out from having a partner, which leaves Lonely as the one problem.
    const auto problems = engine::ReferenceCheck::Run(*scene);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Zone01/Lonely: Door.LinkTo: the door has no partner"), std::string::npos) << problems[0];
}

}  // namespace
