/*
 * Walks pawns through a small house frame by frame and checks where they end, which zones they
 * pass and which animations play. House builds four linked zones; a test adds walkers and extra
 * objects, calls world.Begin(), gives an order, mostly through the pawn's driver, and runs the
 * world until the walk ends or a condition holds. Many conditions are lambdas that also sample the
 * pawn on the way, for values that are gone once the walk is over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "PathDescribe.h"
#include "PathWorld.h"
#include "engine/core/Log.h"
#include "game/animation/PawnAnimationController.h"

using zdr::AnimationState;
using zdr::PawnRole;
using Names = std::vector<std::string>;

namespace {

// Pantry (x -10) - back doors - Hall (x 0) - side doors - Kitchen (x 10),
// and Upper above Hall by stairs. Floor lines at y -1 (Upper: 9). The doors
// play their animations for `doorSeconds`; Kitchen has a shelf reached by
// walking up. Build more, add walkers, then world.Begin().
struct House {
    pathtest::PathWorld world;
    // The zones and doors are looked up by name with operator[], which yields a null pointer for
    // an unknown name, so a new zone has to be entered here before Pair or Walker uses it.
    std::map<std::string, zdr::Zone*> zone;
    std::map<std::string, zdr::Door*> door;
    zdr::Transition* stairsUp = nullptr;
    zdr::Transition* stairsDown = nullptr;
    zdr::Item* shelf = nullptr;

    explicit House(float doorSeconds = 0.4f) {
        zone["Hall"] = &world.AddZone("Hall", 0);
        zone["Kitchen"] = &world.AddZone("Kitchen", 10);
        zone["Pantry"] = &world.AddZone("Pantry", -10);
        zone["Upper"] = &world.AddZone("Upper", 0, 10);
        Pair("HallKitchen", "Hall", 2.5f, "KitchenHall", "Kitchen", -2.5f, false);
        Pair("HallHatch", "Hall", -1, "PantryHatch", "Pantry", 1, true);
        for (const char* name : {"HallKitchen", "KitchenHall", "HallHatch", "PantryHatch"})
            world.AnimateDoor(*door[name], doorSeconds);
        // Both stairs sit between the floor lines, where the zone changes.
        stairsUp = &world.AddStairs(*zone["Hall"], "StairsUp", 1.5f, 4, true);
        // Heights are relative to the zone: -6 below Upper's y 10 is y 4, the same height as
        // StairsUp in the hall, so both ends of the stairs meet at one point.
        stairsDown = &world.AddStairs(*zone["Upper"], "StairsDown", 1.5f, -6, false);
        pathtest::PathWorld::Link(*stairsUp, *stairsDown);
        shelf = &world.AddItem(*zone["Kitchen"], "Shelf", 1, 0.5f, true);
    }
    // The x values are relative to the door's own zone, so KitchenHall at -2.5 stands at world x
    // 7.5. The back flag goes to both doors, which makes a pair either two side doors or two back
    // doors.
    void Pair(const std::string& a, const std::string& za, float xa, const std::string& b, const std::string& zb,
              float xb, bool back) {
        door[a] = &world.AddDoor(*zone[za], a, xa, back);
        door[b] = &world.AddDoor(*zone[zb], b, xb, back);
        pathtest::PathWorld::Link(*door[a], *door[b]);
    }
    zdr::PathDebugPawn& Walker(const std::string& name, const char* in, float x, PawnRole role = PawnRole::Grumbold) {
        return world.AddPawn(name, *zone[in], x, role);
    }
    const Names& Zones(const zdr::Pawn& pawn) { return world.Driver(pawn).ZonesPassed; }
    // Returns the live list, which keeps growing as the world runs; a test that needs an earlier
    // state has to store the size, not the reference.
    const Names& Played(const zdr::Actor& actor) { return world.Animations(actor).played; }
};

// The leave animation belongs to the door he enters and the enter animation to its partner, and
// comparing whole lists also proves that neither plays twice. The goal has y 0, but the walk ends
// on the floor line at y -1.
TEST(PathFollowing, ThroughASideDoorWithBothDoorAnimations) {
    House h;
    zdr::PathDebugPawn& grumbold = h.Walker("Grumbold", "Hall", -2);
    h.world.Begin();
    ASSERT_TRUE(h.world.Driver(grumbold).SendToZone(h.zone["Kitchen"], {11, 0, 0}));
    ASSERT_TRUE(h.world.WalkEnds(grumbold));
    EXPECT_EQ(h.Zones(grumbold), (Names{"Hall", "Kitchen"}));
    EXPECT_NEAR(grumbold.position().x, 11, 0.06f);
    EXPECT_NEAR(grumbold.position().y, -1, 0.03f);
    EXPECT_EQ(h.Played(*h.door["HallKitchen"]), Names{"GrumboldDoorRightLeave"});
    EXPECT_EQ(h.Played(*h.door["KitchenHall"]), Names{"GrumboldDoorLeftEnter"});
    EXPECT_EQ(grumbold.AnimController->AnimState(), AnimationState::Stand_Right);
    EXPECT_TRUE(h.world.Driver(grumbold).WalkEnded);
}

// The end height tells whether the walk stopped in the doorway or went on: through a side door
// alone it ends at y -0.7, with a further step at the floor line, y -1.
TEST(PathFollowing, ArrivingThroughABackDoorOrASideDoor) {
    struct Case {
        const char* name;
        PawnRole role;
        bool secondEdition;
        const char* picked;       // a door pointed at, or none
        // Read only when no door is picked, which is why the Pranko cases can leave it empty.
        const char* goalZone;     // else a goal in this zone:
        bool throughDoorOnly;     //   up to and through the door into it, or
        engine::Vector3 goal;     //   this point
        const char* endZone;
        engine::Vector3 end;
        Names steps;
    };
    const Case cases[] = {
        // The last step goes through the back door: he stays at the partner, up the wall.
        {"door path, back door", PawnRole::Grumbold, false, nullptr, "Pantry", true, {}, "Pantry", {-9, -0.3f},
         {"door HallHatch"}},
        {"back door, then on", PawnRole::Grumbold, false, nullptr, "Pantry", false, {-11, 0}, "Pantry", {-11, -1},
         {"door HallHatch", "point (-11.00, 0.00)"}},
        {"door path, side door", PawnRole::Grumbold, false, nullptr, "Kitchen", true, {}, "Kitchen", {7.5f, -0.7f},
         {"door HallKitchen"}},
        // Picking a door of his own zone: first edition through it and stop, second walks on.
        {"Pranko picks the side door", PawnRole::Pranko, false, "HallKitchen", "", false, {}, "Kitchen",
         {7.5f, -0.7f}, {"door HallKitchen"}},
        {"Pranko picks it, second edition", PawnRole::Pranko, true, "HallKitchen", "", false, {}, "Kitchen",
         {7.5f, -1}, {"door HallKitchen", "point (7.50, -0.40)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh house for each case, so door states and positions from one walk cannot affect
        // the next.
        House h;
        zdr::PathDebugPawn& pawn = h.Walker("Walker", "Hall", -2, c.role);
        pawn.ZDR2Path = c.secondEdition;
        h.world.Begin();
        zdr::PathDebugDriver& driver = h.world.Driver(pawn);
        if (c.picked) {
            ASSERT_TRUE(driver.SendToDoor(h.door[c.picked]));
        } else if (c.throughDoorOnly) {
            // The goal of a door path is the door on the far side, the one inside the goal zone.
            // The name is wrapped in a std::string because comparing two char pointers would
            // compare addresses, not text.
            const zdr::Door* partner = std::string(c.goalZone) == "Pantry" ? h.door["PantryHatch"] : h.door["KitchenHall"];
            pawn.MoveToGoal(nullptr, h.zone[c.goalZone], partner->position(), true);
        } else {
            ASSERT_TRUE(driver.SendToZone(h.zone[c.goalZone], c.goal));
        }
        // Compared before the first frame of the walk, so a wrongly planned path shows up apart
        // from a path that is planned well but followed badly.
        EXPECT_EQ(pathtest::Describe(pawn.MovePath.get()), c.steps);
        ASSERT_TRUE(h.world.WalkEnds(pawn));
        EXPECT_EQ(pawn.Zone->name(), c.endZone);
        EXPECT_NEAR(pawn.position().x, c.end.x, 0.06f);
        EXPECT_NEAR(pawn.position().y, c.end.y, 0.06f);
    }
}

// The way leads from x 1 to the hatch at -1, up the wall, out at -9 and down again to the goal at
// -11. The height and the hiding in between leave no trace in the final state, so they are sampled
// during the run.
TEST(PathFollowing, UpThroughABackDoorAndDownToTheFloorLine) {
    House h;
    zdr::PathDebugPawn& grumbold = h.Walker("Grumbold", "Hall", 1);
    h.world.Begin();
    ASSERT_TRUE(h.world.Driver(grumbold).SendToZone(h.zone["Pantry"], {-11, 0, 0}));
    // Starts far below the house, so the first sample replaces it.
    float highest = -100;
    bool hiddenInside = false;
    ASSERT_TRUE(h.world.RunUntil([&] {
        highest = std::max(highest, grumbold.position().y);
        // Latches: one frame in which he is both warping and hidden is enough, and later frames
        // cannot clear it.
        hiddenInside = hiddenInside || (grumbold.IsWarping && grumbold.AnimController->Hidden);
        return !grumbold.MoveLocationChanged;
    }));
    EXPECT_GE(highest, -0.05f) << "up to the back door's use height (y 0)";
    EXPECT_TRUE(hiddenInside);
    EXPECT_FALSE(grumbold.AnimController->Hidden);
    const Names& played = h.Played(grumbold);
    auto up = std::find(played.begin(), played.end(), "Walk_Up");
    ASSERT_NE(up, played.end());
    // The search starts at the first Walk_Up, so a Walk_Down played before it would not count.
    EXPECT_NE(std::find(up, played.end(), "Walk_Down"), played.end()) << "down from the partner back door";
    EXPECT_EQ(grumbold.Zone.get(), h.zone["Pantry"]);
    EXPECT_NEAR(grumbold.position().y, -1, 0.03f);
}

TEST(PathFollowing, UpToAWalkUpItemAndUsingIt) {
    House h;
    zdr::PathDebugPawn& grumbold = h.Walker("Grumbold", "Hall", -2);
    h.world.Begin();
    ASSERT_TRUE(h.world.Driver(grumbold).SendToItem(h.shelf));
    // A walk-up item takes two steps after the door: to the floor point below the shelf at (11,
    // -1), then up to the item itself at y 0.5.
    EXPECT_EQ(pathtest::Describe(grumbold.MovePath.get()), (Names{"door HallKitchen", "point (11.00, -1.00)", "item Shelf"}));
    // Catches the moment between arriving at the shelf and finishing the use: the climb is over
    // but the item move still runs. Waiting for the end of the walk would miss it, as the use is
    // counted by then.
    ASSERT_TRUE(h.world.RunUntil([&] { return grumbold.ItemMove && !grumbold.MovingUp; }));
    EXPECT_NEAR(grumbold.position().x, 11, 0.06f);
    EXPECT_NEAR(grumbold.position().y, 0.5f, 0.05f) << "at the shelf's height";
    EXPECT_EQ(grumbold.AnimController->AnimState(), AnimationState::Walk_Up);
    EXPECT_EQ(grumbold.UsesDone, 0) << "the use takes its time";
    ASSERT_TRUE(h.world.WalkEnds(grumbold));
    EXPECT_EQ(grumbold.UsesDone, 1);
    EXPECT_FALSE(grumbold.ItemMove);
}

TEST(PathFollowing, TheSecondPawnWaitsUntilBothDoorAnimationsAreOver) {
    // The door handler and the stairs handler both make it wait.
    for (bool stairsToo : {false, true}) {
        SCOPED_TRACE(stairsToo ? "a pawn that walks stairs" : "a pawn that does not");
        House h(0.3f);
        // Replaces the 0.3 seconds set by House for this door alone. The longer enter animation
        // leaves a stretch in which the first door is free again and its partner is still busy.
        h.world.AnimateDoor(*h.door["KitchenHall"], 1.0f);  // coming out takes longer than going in
        // The door is at x 2.5, so the first pawn has 0.2 to go and the second 0.8; this settles
        // who gets there first.
        zdr::PathDebugPawn& first = h.Walker("First", "Hall", 2.3f);
        zdr::PathDebugPawn& second = h.Walker("Second", "Hall", 1.7f);
        first.AdjacentZonesEnabled = second.AdjacentZonesEnabled = stairsToo;
        h.world.Begin();
        zdr::Door* leave = h.door["HallKitchen"];
        zdr::Door* enter = h.door["KitchenHall"];
        ASSERT_TRUE(h.world.Driver(first).SendToZone(h.zone["Kitchen"], {12, 0, 0}));
        ASSERT_TRUE(h.world.Driver(second).SendToZone(h.zone["Kitchen"], {11, 0, 0}));
        int waited = 0, overlaps = 0, waitedForTheEnter = 0;
        ASSERT_TRUE(h.world.RunUntil([&] {
            // The passage counts as taken while either of the two doors still names the first
            // pawn, not just the one it went in by.
            const bool firstPassing = leave->PassingPawn == &first || enter->PassingPawn == &first;
            if (firstPassing && second.IsWarping) ++overlaps;
            // Move index 0 ties the standing to the door step; without it, a pawn resting at its
            // goal would count as waiting too.
            const bool secondStands = second.MoveIndex == 0 && second.Velocity == engine::Vector3{} &&
                                      second.AnimController->AnimState() == AnimationState::Stand_Right;
            if (firstPassing && secondStands) ++waited;
            // Counts just the frames in which the near door is free and the far one is not. A pawn
            // that looked at its own door alone would go in here, and the count would stay too
            // low.
            if (enter->PassingPawn == &first && !leave->PassingPawn && secondStands) ++waitedForTheEnter;
            return !first.MoveLocationChanged && !second.MoveLocationChanged;
        }));
        EXPECT_GT(waited, 5) << "the second stood at the door";
        EXPECT_GT(waitedForTheEnter, 5) << "the partner's enter animation counts too";
        EXPECT_EQ(overlaps, 0) << "never inside while the first is still passing";
        EXPECT_EQ(h.Zones(second), (Names{"Hall", "Kitchen"}));
        EXPECT_NEAR(second.position().x, 11, 0.06f);
        EXPECT_NEAR(first.position().x, 12, 0.06f);
    }
}

// The same pawn does both legs, so the way down starts where the way up ended. The zone is
// expected to change at y 4, partway along the stairs, and not at their end.
TEST(PathFollowing, StairsUpAndDownChangeZoneOnTheWay) {
    House h;
    zdr::PathDebugPawn& grumbold = h.Walker("Grumbold", "Hall", -2);
    h.world.Begin();
    struct Leg {
        const char* to;
        float goalX;
        float changeY;  // the stairs' use height
        float floorY;
        const char* walk;
    } legs[] = {{"Upper", -1, 4, 9, "Walk_Up"}, {"Hall", -2.5f, 4, -1, "Walk_Down"}};
    for (const Leg& leg : legs) {
        SCOPED_TRACE(std::string("to ") + leg.to);
        ASSERT_TRUE(h.world.Driver(grumbold).SendToZone(h.zone[leg.to], {leg.goalX, 0, 0}));
        // Checked before a frame has run. The stairs at x 1.5 lie to the right of both starting
        // points, -2 and then -1, although both goals lie to the left of the stairs.
        EXPECT_EQ(h.Played(grumbold).back(), "Walk_Right") << "sideways to the stairs first";
        // 1000 means not yet seen; no height in this house comes near it. Each value is taken
        // once, at the first frame that fits.
        float changedAt = 1000, stairsEndAt = 1000;
        const zdr::Zone* before = grumbold.Zone.get();
        bool wasOnStairs = false;
        ASSERT_TRUE(h.world.RunUntil([&] {
            if (grumbold.Zone != before && changedAt == 1000) changedAt = grumbold.position().y;
            if (grumbold.TransitionMove) wasOnStairs = true;
            // The end of the stairs is the first frame without the transition move after one with
            // it. Without wasOnStairs, the walk towards the stairs would already count as their
            // end.
            if (wasOnStairs && !grumbold.TransitionMove && stairsEndAt == 1000) stairsEndAt = grumbold.position().y;
            return !grumbold.MoveLocationChanged;
        }));
        EXPECT_EQ(grumbold.Zone->name(), leg.to);
        EXPECT_NEAR(changedAt, leg.changeY, 0.05f);
        EXPECT_NEAR(stairsEndAt, leg.floorY, 0.1f) << "on the new floor line when the stairs end";
        EXPECT_NEAR(grumbold.position().x, leg.goalX, 0.06f);
        EXPECT_NEAR(grumbold.position().y, leg.floorY, 0.03f);
        EXPECT_TRUE(h.world.Animations(grumbold).Played(leg.walk));
    }
    // The list spans both legs, so it also shows that a zone is entered once per change and not
    // reported again while he stays in it.
    EXPECT_EQ(h.Zones(grumbold), (Names{"Hall", "Upper", "Hall"}));
}

TEST(PathFollowing, StairsWithoutDirectionStopTheWalkWithAnError) {
    House h;
    // Leaves the stairs with no direction at all. The route is still found, so SendToZone succeeds
    // and the failure appears only when he reaches them.
    h.stairsUp->TransitionUpwards = false;
    zdr::PathDebugPawn& grumbold = h.Walker("Grumbold", "Hall", -2);
    h.world.Begin();
    engine::LogCapture log;
    ASSERT_TRUE(h.world.Driver(grumbold).SendToZone(h.zone["Upper"], {-1, 0, 0}));
    ASSERT_TRUE(h.world.WalkEnds(grumbold));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Transition move not moving up or down....."));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "told once, not every frame";
    EXPECT_EQ(grumbold.Zone.get(), h.zone["Hall"]);
    EXPECT_FALSE(grumbold.TransitionMove);
    EXPECT_NEAR(grumbold.position().x, 1.5f, 0.06f) << "it stopped at the stairs";
    // More frames after the stop make sure that the ended walk does not start again by itself.
    h.world.Frame(10);
    EXPECT_NEAR(grumbold.position().x, 1.5f, 0.06f);
}

TEST(PathFollowing, TheLastStepIsClampedIntoThePlayLimits) {
    House h;
    zdr::PathDebugPawn& grumbold = h.Walker("Grumbold", "Hall", -2);
    h.world.Begin();
    // A goal far outside the kitchen is accepted and pulled back to the nearest limit, not
    // refused.
    ASSERT_TRUE(h.world.Driver(grumbold).SendToZone(h.zone["Kitchen"], {100, 0, 0}));
    ASSERT_TRUE(h.world.WalkEnds(grumbold));
    // PlayRight can be compared with the pawn's position directly, so it is a world x here and not
    // a distance from the zone's middle.
    EXPECT_NEAR(grumbold.position().x, h.zone["Kitchen"]->PlayRight, 0.06f);
}

// From x 2.45 the door at 2.5 is just 0.05 away and no walk is needed to reach it; from x 1 there
// are 1.5 units to cover, so walking has to come first.
TEST(PathFollowing, AtTheSideDoorAlreadyTheWalkingAnimationIsNotRestarted) {
    struct Case {
        float startX;
        const char* firstAnimation;
    } cases[] = {{2.45f, "Stand_Left"}, {1, "Walk_Right"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("from x " + std::to_string(c.startX));
        House h;
        // Gives the far door an exit animation that a walk to the right does not produce, so
        // seeing it first proves that nothing was played before he came out.
        h.door["KitchenHall"]->ExitAnimation = AnimationState::Stand_Left;
        zdr::PathDebugPawn& grumbold = h.Walker("Grumbold", "Hall", c.startX);
        h.world.Begin();
        // Begin() may already have played something. The stored size is the index of the first
        // animation after the order, and the later size check makes that index valid.
        const std::size_t before = h.Played(grumbold).size();
        ASSERT_TRUE(h.world.Driver(grumbold).SendToZone(h.zone["Kitchen"], {8, 0, 0}));
        ASSERT_TRUE(h.world.WalkEnds(grumbold));
        ASSERT_GT(h.Played(grumbold).size(), before);
        EXPECT_EQ(h.Played(grumbold)[before], c.firstAnimation);
    }
}

TEST(PathFollowing, OvershootingAPassableItemPutsThePawnBackOnItsX) {
    for (bool passable : {true, false}) {
        SCOPED_TRACE(passable ? "passable" : "not passable");
        House h;
        // At half a unit a frame from x -2, he would pass from 1.0 to 1.5 and miss 1.23 by 0.27,
        // so the overshoot really happens.
        zdr::Item& crate = h.world.AddItem(*h.zone["Hall"], "Crate", 1.23f, -0.5f);
        crate.Passable = passable;
        zdr::PathDebugPawn& grumbold = h.Walker("Grumbold", "Hall", -2);
        grumbold.ForceMagnitude = 20;  // half a unit a frame
        h.world.Begin();
        ASSERT_TRUE(h.world.Driver(grumbold).SendToItem(&crate));
        ASSERT_TRUE(h.world.RunUntil([&] { return grumbold.ItemMove; }));
        // The passable item needs the exact x, which only setting the position can give; the other
        // one keeps the overshoot of more than 0.1.
        if (passable)
            EXPECT_FLOAT_EQ(grumbold.position().x, 1.23f);
        else
            EXPECT_GT(grumbold.position().x, 1.23f + 0.1f);
        ASSERT_TRUE(h.world.WalkEnds(grumbold));
        EXPECT_EQ(grumbold.UsesDone, 1);
    }
}

// The exit door holds him in his old zone until the question is answered. No ends the walk and
// arms the question again, yes takes him through and finishes the level once.
TEST(PathFollowing, AnExitDoorAsksOnceAndTheAnswerDecides) {
    House h;
    h.zone["Street"] = &h.world.AddZone("Street", -20);
    h.Pair("FrontDoor", "Pantry", -2.5f, "Gate", "Street", 2.5f, false);
    h.door["FrontDoor"]->ExitDoor = h.door["Gate"]->ExitDoor = true;
    zdr::PathDebugPawn& pranko = h.Walker("Pranko", "Pantry", -9, PawnRole::Pranko);
    h.world.Begin();
    // Orders the walk and stops at the question. It returns a bool, and ASSERT macros work only in
    // functions returning void, so the order is checked with EXPECT.
    auto walkOut = [&] {
        EXPECT_TRUE(h.world.Driver(pranko).SendToZone(h.zone["Street"], {-21, 0, 0}));
        return h.world.RunUntil([&] { return pranko.WaitingforExitConfirmation; });
    };
    ASSERT_TRUE(walkOut());
    EXPECT_TRUE(pranko.MovementPaused);
    EXPECT_EQ(pranko.Zone.get(), h.zone["Pantry"]);

    pranko.AbortExit();  // "no"
    h.world.Frame(20);
    EXPECT_FALSE(pranko.MoveLocationChanged);
    // Were this flag still set, the second walkOut() below would not be asked again.
    EXPECT_FALSE(pranko.ExitConfirmationShown) << "armed again";
    EXPECT_NEAR(pranko.position().x, -12.5f, 0.1f) << "standing before the door";
    EXPECT_EQ(h.world.referee->finishes, 0);

    ASSERT_TRUE(walkOut());  // asked again
    pranko.ContinueExit();   // "yes"
    ASSERT_TRUE(h.world.WalkEnds(pranko));
    EXPECT_EQ(pranko.Zone.get(), h.zone["Street"]);
    EXPECT_EQ(h.world.referee->finishes, 1) << "he has left the level";
    EXPECT_FALSE(pranko.WaitingforExitConfirmation);
}

// The gate is not linked to another door, so there is no zone to come out in: yes finishes the
// level while his zone stays Pantry. The house is built anew for both door kinds because the
// finishes are counted from zero.
TEST(PathFollowing, AnExitDoorWithoutPartnerAsksAndYesEndsTheLevel) {
    for (bool backDoor : {false, true}) {
        House h;
        zdr::Door& gate = h.world.AddDoor(*h.zone["Pantry"], "Gate", -2.5f, backDoor);
        gate.ExitDoor = true;
        h.world.AnimateDoor(gate, 0.4f);
        zdr::PathDebugPawn& pranko = h.Walker("Pranko", "Pantry", -9, PawnRole::Pranko);
        h.world.Begin();
        auto walkOut = [&] {
            EXPECT_TRUE(h.world.Driver(pranko).SendToDoor(&gate));
            // Also stops when the walk ends without a question, so that this case fails at the
            // next check, with its own message, and not by running on.
            return h.world.RunUntil([&] { return pranko.WaitingforExitConfirmation || !pranko.MoveLocationChanged; });
        };
        // A back door asks as a side door does, before he walks up to it.
        ASSERT_TRUE(walkOut()) << backDoor;
        ASSERT_TRUE(pranko.WaitingforExitConfirmation) << "asked before leaving; back door " << backDoor;
        EXPECT_FALSE(pranko.MovingUp);
        pranko.AbortExit();  // "no"
        h.world.Frame(20);
        EXPECT_EQ(h.world.referee->finishes, 0);
        EXPECT_FALSE(pranko.ExitConfirmationShown) << "armed again";
        ASSERT_TRUE(walkOut());
        ASSERT_TRUE(pranko.WaitingforExitConfirmation);
        pranko.ContinueExit();  // "yes"
        ASSERT_TRUE(h.world.WalkEnds(pranko)) << backDoor;
        EXPECT_TRUE(pranko.LeftTheLevel) << backDoor;
        EXPECT_EQ(h.world.referee->finishes, 1) << "he has left the level";
        EXPECT_EQ(pranko.Zone.get(), h.zone["Pantry"]);
        EXPECT_FALSE(pranko.PortalMove);
    }
}

// His goal at x 8 leaves 5 units between him and Pranko at 13, so the catch comes from entering
// the same zone and not from touching. The run stops at the zone change, which shows that the
// checks belong to that moment.
TEST(PathFollowing, ComingOutIntoPrankosZoneRunsTheCaughtChecks) {
    House h;
    zdr::PathDebugPawn& grumbold = h.Walker("Grumbold", "Hall", -2);
    h.Walker("Pranko", "Kitchen", 13, PawnRole::Pranko);
    h.world.Begin();
    ASSERT_TRUE(h.world.Driver(grumbold).SendToZone(h.zone["Kitchen"], {8, 0, 0}));
    ASSERT_TRUE(h.world.RunUntil([&] { return grumbold.Zone.get() == h.zone["Kitchen"]; }));
    EXPECT_TRUE(h.world.referee->gotCaught);
    EXPECT_EQ(h.world.referee->neighborCatches, 1);
}

TEST(PathFollowing, NoRouteEndsTheWalkAtOnce) {
    House h;
    // The shed has no door, so no route can lead to it.
    h.zone["Shed"] = &h.world.AddZone("Shed", 30);
    zdr::PathDebugPawn& grumbold = h.Walker("Grumbold", "Hall", -2);
    h.world.Begin();
    ASSERT_TRUE(h.world.Driver(grumbold).SendToZone(h.zone["Kitchen"], {11, 0, 0}));
    // The first walk has to be under way, because the refused order is expected to stop it and not
    // let it carry on to the kitchen.
    h.world.Frame(10);
    ASSERT_TRUE(grumbold.MoveLocationChanged);
    const float x = grumbold.position().x;
    EXPECT_FALSE(h.world.Driver(grumbold).SendToZone(h.zone["Shed"], {31, 0, 0}));
    h.world.Frame(3);
    EXPECT_FALSE(grumbold.MoveLocationChanged);
    EXPECT_EQ(grumbold.Velocity, engine::Vector3{});
    // He stays where the refused order caught him, within the usual tolerance, neither going on
    // nor jumping back.
    EXPECT_NEAR(grumbold.position().x, x, 0.06f);
    EXPECT_EQ(grumbold.AnimController->AnimState(), AnimationState::Stand_Right);
}

}  // namespace
