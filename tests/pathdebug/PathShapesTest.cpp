/*
 * Checks the paths a pawn plans across a small level of four zones, and what a picked object means
 * as a destination; no frames run after SetUp. The fixture builds the level through PathWorld and
 * keeps zones and doors by name, so that a test can be a table of start, goal and expected steps,
 * compared as text from Describe. The last test joins both halves: a ray picks the target and a
 * path follows from it. Rows share the pawns, so each row sets its own start state.
 */
#include <gtest/gtest.h>

#include <map>

#include "PathDescribe.h"
#include "PathWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

using zdr::PawnRole;
using Steps = std::vector<std::string>;

namespace {

// Pantry (x -10) - back door - Hall (x 0) - side door - Kitchen (x 10);
// Hall also holds a locked cupboard door into Cellar (x 20), locked
// stairs, a door without partner and a shelf reached by walking up;
// Kitchen holds a stove. Every floor line is at y -1.
class PathShapesTest : public ::testing::Test {
protected:
    pathtest::PathWorld world;
    std::map<std::string, zdr::Zone*> zone;
    std::map<std::string, zdr::Door*> door;
    zdr::Item* shelf = nullptr;
    zdr::Item* stove = nullptr;
    zdr::PathDebugPawn* grumbold = nullptr;
    zdr::PathDebugPawn* pranko = nullptr;

    // Zones come first, because Pair looks them up by name and doors, stairs and items become
    // children of one. Begin() comes last, so that the first frame finds the links and locks in
    // place. Door and item offsets are relative to the zone: KitchenHall at -2.5 in Kitchen (x 10)
    // stands at 7.5.
    void SetUp() override {
        zone["Hall"] = &world.AddZone("Hall", 0);
        zone["Kitchen"] = &world.AddZone("Kitchen", 10);
        zone["Pantry"] = &world.AddZone("Pantry", -10);
        zone["Cellar"] = &world.AddZone("Cellar", 20);
        Pair("HallKitchen", "Hall", 2.5f, "KitchenHall", "Kitchen", -2.5f, false);
        Pair("HallHatch", "Hall", -1, "PantryHatch", "Pantry", 1, true);
        Pair("Cupboard", "Hall", 0.5f, "CellarCupboard", "Cellar", 0, false);
        // With the stairs below, both ways into Cellar are locked at either end, which puts that
        // zone out of reach for the search.
        door["Cupboard"]->Locked = door["CellarCupboard"]->Locked = true;
        auto& ladder = world.AddStairs(*zone["Hall"], "Ladder", -2, 1, true);
        auto& ladderTop = world.AddStairs(*zone["Cellar"], "LadderTop", -2, -1, false);
        pathtest::PathWorld::Link(ladder, ladderTop);
        ladder.Locked = ladderTop.Locked = true;
        door["Ladder"] = &ladder;
        door["Closet"] = &world.AddDoor(*zone["Hall"], "Closet", -2.6f);
        shelf = &world.AddItem(*zone["Hall"], "Shelf", 1.5f, 0.6f, true);
        stove = &world.AddItem(*zone["Kitchen"], "Stove", 0, -0.5f);
        grumbold = &world.AddPawn("Grumbold", *zone["Hall"], -2);
        pranko = &world.AddPawn("Pranko", *zone["Hall"], -2, PawnRole::Pranko);
        world.Begin();
    }
    // Both zones must already be in the map: for a missing name operator[] would insert a null
    // pointer, which is then dereferenced.
    void Pair(const std::string& a, const std::string& za, float xa, const std::string& b, const std::string& zb,
              float xb, bool back) {
        door[a] = &world.AddDoor(*zone[za], a, xa, back);
        door[b] = &world.AddDoor(*zone[zb], b, xb, back);
        pathtest::PathWorld::Link(*door[a], *door[b]);
    }
    // Gives null for an unknown name. The count comes before the lookup because operator[] would
    // add a null door.
    const engine::GameObject* Object(const std::string& name) {
        if (name == "Stove") return &stove->gameObject();
        if (name == "Shelf") return &shelf->gameObject();
        return door.count(name) ? &door[name]->gameObject() : nullptr;
    }
    // Assumes a zone at y 0, whose floor line is -1, and leaves the pawn's Zone alone. The three
    // flags are cleared so that a value left by the row before cannot pass for a result of
    // BuildPathToTarget.
    static void Place(zdr::Pawn& pawn, float x, float aboveFloor) {
        pawn.SetPosition({x, -1 + aboveFloor, 0});
        pawn.PortalMove = pawn.MovingUp = pawn.UseDoorAtOnce = false;
    }
};

TEST_F(PathShapesTest, PathToAPlace) {
    struct Case {
        const char* name;
        bool isPranko;
        float x, aboveFloor;
        bool flagAux;
        const char* goalZone;
        engine::Vector3 goal;
        Steps steps;
        bool portalMove, movingUp, useDoorAtOnce;
    };
    const bool G = false, P = true;
    // Height above the floor line decides about a leading point: Grumbold at y -0.5 first returns
    // to (-2, -1), Pranko does so in the row with FlagAux set. A goal in the pawn's own zone is
    // cut to its play range, so x 9 in Hall becomes 0 + 2.8. The last two rows stand 0.05 beside a
    // door and count as already passing it: the back door sets MovingUp, the side door
    // UseDoorAtOnce.
    const Case cases[] = {
        {"on the floor line", G, -2, 0, false, "Kitchen", {11, 0}, {"door HallKitchen", "point (11.00, 0.00)"}},
        {"above it: back down first", G, -2, 0.5f, false, "Kitchen", {11, 0},
         {"point (-2.00, -1.00)", "door HallKitchen", "point (11.00, 0.00)"}},
        {"own zone, above the floor line", G, -2, 0.5f, false, "Hall", {9, 0},
         {"point (-2.00, -1.00)", "point (2.80, 0.00)"}},
        {"Pranko stays up", P, -2, 0.5f, false, "Kitchen", {11, 0}, {"door HallKitchen", "point (11.00, 0.00)"}},
        {"Pranko with a walk-up goal in his zone", P, -2, 0.5f, true, "Kitchen", {11, 0},
         {"point (-2.00, -1.00)", "door HallKitchen", "point (11.00, 0.00)"}},
        {"at the back door he goes through", G, -1.05f, 1, false, "Pantry", {-11, 0},
         {"door HallHatch", "point (-11.00, 0.00)"}, true, true, false},
        {"at the side door he goes through", G, 2.45f, 0.5f, false, "Kitchen", {11, 0},
         {"door HallKitchen", "point (11.00, 0.00)"}, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zdr::Pawn& pawn = c.isPranko ? *pranko : *grumbold;
        Place(pawn, c.x, c.aboveFloor);
        pawn.FlagAux = c.flagAux;
        auto path = pawn.BuildPathToTarget(zone[c.goalZone], c.goal);
        ASSERT_TRUE(path);
        EXPECT_EQ(pathtest::Describe(path.get()), c.steps);
        EXPECT_EQ(pawn.PortalMove, c.portalMove);
        EXPECT_EQ(pawn.MovingUp, c.movingUp);
        EXPECT_EQ(pawn.UseDoorAtOnce, c.useDoorAtOnce);
    }
}

TEST_F(PathShapesTest, PathToAnItemOrThroughADoor) {
    struct Case {
        const char* name;
        const char* from;
        float x;
        const char* item;  // none: through the door to Kitchen
        Steps steps;
    };
    // A walk-up item is reached from the floor line point right below it, hence (1.5, -1) for the
    // shelf. From x 1.55 that point is dropped, as 0.05 is near enough. A path to a door ends with
    // the door step.
    const Case cases[] = {
        {"walk-up item: under it first", "Hall", -2, "Shelf", {"point (1.50, -1.00)", "item Shelf"}},
        {"walk-up item, already under it", "Hall", 1.55f, "Shelf", {"item Shelf"}},
        {"walk-up item in another zone", "Kitchen", 11, "Shelf",
         {"door KitchenHall", "point (1.50, -1.00)", "item Shelf"}},
        {"floor item", "Hall", -2, "Stove", {"door HallKitchen", "item Stove"}},
        {"to a door", "Hall", -2, nullptr, {"door HallKitchen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grumbold->Zone = zone[c.from];
        grumbold->SetPosition({c.x, -1, 0});
        std::shared_ptr<zdr::Path> path;
        if (c.item) {
            zdr::Item* item = std::string(c.item) == "Shelf" ? shelf : stove;
            path = grumbold->BuildPathToItem(item->Zone.get(), item->position(), item);
        } else {
            // The goal is the far end of the pair, KitchenHall at x 7.5, while the step in the
            // path names the near end.
            path = grumbold->BuildPathToDoor(zone["Kitchen"], door["KitchenHall"]->position());
        }
        ASSERT_TRUE(path);
        EXPECT_EQ(pathtest::Describe(path.get()), c.steps);
    }
    grumbold->Zone = zone["Hall"];
    EXPECT_FALSE(grumbold->BuildPathToItem(zone["Cellar"], {20, 0, 0}, stove)) << "only a locked door leads there";
}

TEST_F(PathShapesTest, WhatAPickMeans) {
    struct Case {
        const char* name;
        bool isPranko;
        bool secondEdition;
        std::string picked;  // an object, or "Kitchen@" for a point on that zone
        bool ok;
        const char* zone;
        std::string at;      // the object whose position is the goal, or "hit"
        const char* item;
        const char* doorPicked;
        bool stopAtExitDoor;
    };
    const bool G = false, P = true;
    // An unlocked door of the pawn's zone is turned into its far side: HallKitchen gives zone
    // Kitchen and the position of KitchenHall. Only Pranko in the first edition is then told to
    // stop at the exit door. A locked door in his own zone comes back as an item to try, with no
    // door reported; one elsewhere stays a door.
    const Case cases[] = {
        {"an item", P, false, "Stove", true, "Kitchen", "Stove", "Stove", "", false},
        {"a point of a zone", P, false, "Kitchen@", true, "Kitchen", "hit", "", "", false},
        {"a door of his zone: through it", P, false, "HallKitchen", true, "Kitchen", "KitchenHall", "", "HallKitchen", true},
        {"the same, second edition", P, true, "HallKitchen", true, "Kitchen", "KitchenHall", "", "HallKitchen", false},
        {"the same, by Grumbold", G, false, "HallKitchen", true, "Kitchen", "KitchenHall", "", "HallKitchen", false},
        {"a door of another zone", P, false, "KitchenHall", true, "Kitchen", "KitchenHall", "", "KitchenHall", false},
        {"a locked door of his zone: try it", P, false, "Cupboard", true, "Hall", "Cupboard", "Cupboard", "", false},
        {"a locked door elsewhere", P, false, "CellarCupboard", true, "Cellar", "CellarCupboard", "", "CellarCupboard",
         false},
        {"locked stairs", P, false, "Ladder", false, "", "", "", "", false},
        {"a door without partner", P, false, "Closet", true, "Hall", "Closet", "", "Closet", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zdr::PathDebugPawn* pawn = c.isPranko ? pranko : grumbold;
        pawn->ZDR2Path = c.secondEdition;
        const bool onZone = c.picked.back() == '@';
        const engine::GameObject* target = onZone ? &zone[c.picked.substr(0, c.picked.size() - 1)]->gameObject()
                                                  : Object(c.picked);
        ASSERT_NE(target, nullptr);
        engine::RaycastHit hit;
        hit.collider = target->GetComponent<engine::BoxCollider>();
        // x 12 lies inside Kitchen's box, 7 to 13, but off its centre, so a goal taken from the
        // zone's position would show.
        hit.point = onZone ? engine::Vector3{12, -0.5f, -0.5f} : target->position();

        // The outputs start from values that the successful rows would mostly reject: (9, 9, 9) is
        // no object's place, and stop is true although just one row expects that.
        zdr::Zone* z = nullptr;
        engine::Vector3 location{9, 9, 9};
        zdr::Item* item = nullptr;
        zdr::Door* picked = nullptr;
        bool stop = true;
        ASSERT_EQ(pawn->GetMoveDestination(hit, z, location, item, picked, stop), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(z ? z->name() : "", c.zone);
        EXPECT_EQ(location, c.at == "hit" ? hit.point : Object(c.at)->position());
        EXPECT_EQ(item ? item->name() : "", c.item);
        EXPECT_EQ(picked ? picked->name() : "", c.doorPicked);
        EXPECT_EQ(stop, c.stopAtExitDoor);
        if (pawn == pranko) {
            EXPECT_EQ(pawn->GoZone.get(), z) << "the zone headed for is noted";
        }
    }
}

TEST_F(PathShapesTest, PointingCastsARayAlongTheView) {
    // In front of the door: the door is hit before its zone.
    pranko->MoveLocation = door["HallKitchen"]->position() + engine::Vector3{0, 0, -5};
    ASSERT_TRUE(pranko->MoveToLocation());
    EXPECT_EQ(pathtest::Describe(pranko->MovePath.get()), Steps{"door HallKitchen"}) << "through it, then stop";
    EXPECT_EQ(pranko->DoorClicked.get(), door["HallKitchen"]);

    // The zones span x -13 to 23 around y 0, so a ray from here meets nothing and no path is
    // stored.
    grumbold->MoveLocation = {100, 100, -5};  // nothing there
    EXPECT_FALSE(grumbold->MoveToLocation());
    EXPECT_FALSE(grumbold->MovePath);
}

}  // namespace
