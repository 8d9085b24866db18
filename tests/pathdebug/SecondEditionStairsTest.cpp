/*
 * Walks pawns over stairs that join two zones, one above the other, and checks the legs of the
 * path, who holds the stairs and the flag for passing to the other zone. Ship builds the level, a
 * driver sends a pawn off, and the condition given to RunUntil doubles as a probe of the state
 * between frames. Two tests run on both three-step and four-step stairs. The last one calls the
 * tracking function directly with chosen heights and limits.
 */
#include <gtest/gtest.h>

#include "PathDescribe.h"
#include "PathWorld.h"
#include "game/animation/PawnAnimationController.h"
#include "game/nav/StairState.h"

using zdr::PawnRole;
using Names = std::vector<std::string>;

namespace {

// Lower (floor line y -1) and Upper (y 9) joined by second-edition stairs:
// "Up" with its foot at (2, -1), "Down" with its head at (4, 9).
struct Ship {
    pathtest::PathWorld world;
    zdr::Zone* lower = nullptr;
    zdr::Zone* upper = nullptr;
    zdr::Transition* up = nullptr;
    zdr::Transition* down = nullptr;

    explicit Ship(bool threeStep) {
        lower = &world.AddZone("Lower", 0, 0);
        upper = &world.AddZone("Upper", 0, 10);
        up = &world.AddStairs(*lower, "Up", 2, 4, true);
        down = &world.AddStairs(*upper, "Down", 4, -6, false);
        pathtest::PathWorld::Link(*up, *down);
        // The offsets move each target from the stairs object to a floor line: Up stands at y 4
        // and 4 - 5 is -1; Down stands at 10 - 6 = 4 and 4 + 5 is 9.
        up->DeltaLocation = {0, -5, 0};
        down->DeltaLocation = {0, 5, 0};
        for (zdr::Transition* t : {up, down}) {
            t->ComplexMove = true;
            t->ZDR2Stairs = threeStep;
        }
    }
    zdr::PathDebugPawn& Pranko(float x, bool inUpper = false) {
        zdr::PathDebugPawn& p = world.AddPawn("Pranko", inUpper ? *upper : *lower, x, PawnRole::Pranko);
        p.ZDR2Path = true;
        return p;
    }
    // Both ends have to name the same pawn, so a claim on one end alone does not count.
    // Claimed(nullptr) asks whether both ends are free.
    bool Claimed(const zdr::Pawn* by) const {
        return up->PassingPawnTransitionZDR2 == by && down->PassingPawnTransitionZDR2 == by;
    }
};

TEST(SecondEditionStairs, TheLegsAreWalkedAndTheStairsClaimedUntilTheZoneChanges) {
    // Four-step stairs add a complex leg at the foot via Up, and their leg that changes the zone
    // is a plain one. The goal keeps its height of 9.5 in the path, although he ends on the floor
    // line at 9.
    struct Case {
        bool threeStep;
        Names steps;
    } cases[] = {
        {true, {"point (2.00, -1.00)", "point (4.00, 9.00) complex via Down", "point (4.00, 9.00) complex -> Upper",
                "point (-1.00, 9.50)"}},
        {false, {"point (2.00, -1.00)", "point (2.00, -1.00) complex via Up", "point (4.00, 9.00) complex via Down",
                 "point (4.00, 9.00) -> Upper", "point (-1.00, 9.50)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threeStep ? "three-step stairs" : "four-step stairs");
        Ship ship(c.threeStep);
        zdr::PathDebugPawn& pranko = ship.Pranko(-2);
        ship.world.Begin();
        ASSERT_TRUE(ship.world.Driver(pranko).SendToPoint({-1, 9.5f, 0}));
        EXPECT_EQ(pathtest::Describe(pranko.MovePath.get()), c.steps);
        bool claimedOnTheStairs = false, passing = false;
        int claimedInUpper = 0;
        // The condition sees the state between frames, so a claim that is gone again by the end of
        // the walk is still noticed.
        ASSERT_TRUE(ship.world.RunUntil([&] {
            if (pranko.Zone == ship.lower && pranko.MoveIndex >= 1) {
                claimedOnTheStairs = claimedOnTheStairs || ship.Claimed(&pranko);
                passing = passing || pranko.PassingComplexMove;
            }
            if (pranko.Zone == ship.upper && ship.Claimed(&pranko)) ++claimedInUpper;
            return !pranko.MoveLocationChanged;
        }));
        EXPECT_TRUE(claimedOnTheStairs);
        EXPECT_TRUE(passing);
        EXPECT_LE(claimedInUpper, 1) << "released with the first update in the new zone";
        EXPECT_TRUE(ship.Claimed(nullptr));
        EXPECT_FALSE(pranko.PassingComplexMove);
        EXPECT_EQ(ship.world.Driver(pranko).ZonesPassed, (Names{"Lower", "Upper"}));
        EXPECT_NEAR(pranko.position().x, -1, 0.06f);
        EXPECT_NEAR(pranko.position().y, 9, 0.03f);
    }
}

TEST(SecondEditionStairs, AnotherPawnWaitsAtTheHeadWhileTheStairsAreClaimed) {
    Ship ship(true);
    // Both start one unit from their end of the stairs: Pranko at 3 with the head at 4, Grumbold
    // at 1 with the foot at 2. Pranko's door force of 0.3 instead of 1 keeps the stairs occupied
    // long enough to measure the wait.
    zdr::PathDebugPawn& pranko = ship.Pranko(3, true);
    pranko.DoorForceMagnitude = 0.3f;  // he takes his time on the stairs
    zdr::PathDebugPawn& grumbold = ship.world.AddPawn("Grumbold", *ship.lower, 1);
    ship.world.Begin();
    ASSERT_TRUE(ship.world.Driver(pranko).SendToZone(ship.lower, {-2, 0, 0}));
    ASSERT_TRUE(ship.world.Driver(grumbold).SendToZone(ship.upper, {-1, 0, 0}));
    int waited = 0;
    long prankoDown = -1, grumboldUp = -1;
    long frame = 0;
    ASSERT_TRUE(ship.world.RunUntil([&] {
        ++frame;
        // A waiting frame is one where Grumbold is at index 2 of his path, does not move and is
        // still in Lower. More than 20 of them at 1/50 s make over 0.4 s.
        if (grumbold.MoveIndex == 2 && grumbold.Velocity == engine::Vector3{} && grumbold.Zone == ship.lower) ++waited;
        if (prankoDown < 0 && pranko.Zone == ship.lower) prankoDown = frame;
        if (grumboldUp < 0 && grumbold.Zone == ship.upper) grumboldUp = frame;
        return !pranko.MoveLocationChanged && !grumbold.MoveLocationChanged;
    }));
    EXPECT_GT(waited, 20) << "at the head of the stairs, standing";
    // If Pranko never changed zone, prankoDown would stay -1 and this comparison could still hold,
    // so the two zone checks after it are needed as well.
    EXPECT_GT(grumboldUp, prankoDown) << "off the stairs only once Pranko is off them";
    EXPECT_EQ(grumbold.Zone.get(), ship.upper);
    EXPECT_EQ(pranko.Zone.get(), ship.lower);
}

TEST(SecondEditionStairs, ANewGoalOnTheStairsKeepsTheLegsAhead) {
    // Compared with a fresh path, three-step stairs lose the leg to the foot, and four-step stairs
    // lose that and the leg via Up. Keeping them would send him back to the foot first.
    struct Case {
        bool threeStep;
        Names steps;
    } cases[] = {
        {true, {"point (4.00, 9.00) complex via Down", "point (4.00, 9.00) complex -> Upper", "point (-2.00, 9.00)"}},
        {false, {"point (4.00, 9.00) complex via Down", "point (4.00, 9.00) -> Upper", "point (-2.00, 9.00)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threeStep ? "three-step stairs" : "four-step stairs");
        Ship ship(c.threeStep);
        zdr::PathDebugPawn& pranko = ship.Pranko(-2);
        ship.world.Begin();
        ASSERT_TRUE(ship.world.Driver(pranko).SendToPoint({-1, 9.5f, 0}));
        EXPECT_EQ(pranko.GoZone.get(), ship.upper);
        // Off his floor line on the stairs he counts as passing to the other zone.
        ASSERT_TRUE(ship.world.RunUntil([&] { return pranko.DonePassingToOtherZone; }));
        EXPECT_EQ(pranko.Zone.get(), ship.lower);
        ASSERT_TRUE(ship.world.Driver(pranko).SendToZone(ship.upper, {-2, 9, 0}));
        // This static flag tells the path search that he is already on the stairs.
        EXPECT_TRUE(zdr::StairState::DonePassingHelper);
        EXPECT_EQ(pathtest::Describe(pranko.MovePath.get()), c.steps);
        ASSERT_TRUE(ship.world.WalkEnds(pranko));
        EXPECT_EQ(pranko.Zone.get(), ship.upper);
        EXPECT_NEAR(pranko.position().x, -2, 0.06f);
        EXPECT_FALSE(pranko.DonePassingToOtherZone) << "cleared with the zone change and the last step";
    }
}

TEST(SecondEditionStairs, OffTheFloorLineByTheSignOfHisHeight) {
    // The limits are compared with y as signed numbers: at y 2 a lower limit of 2.5 means passing,
    // since 2 is less; at y -2 an upper limit of -2.2 does, since -2 is greater. He cannot exceed
    // 9999, which leaves the lower limit to decide.
    struct Case {
        float y, negative, positive;
        bool passing;
    } cases[] = {
        {2, 2.5f, 9999, true},      // above 0: below his lower limit
        {2, -1, 9999, false},       // a limit below 0 does not count up there
        {-2, -1.5f, -1, true},      // below 0: below the lower limit
        {-2, -2.5f, -2.2f, true},   // or above the upper one
        {-2, -2.5f, -1.5f, false},  // within both
        {0, 5, -5, false},          // exactly 0: never
    };
    Ship ship(true);
    zdr::PathDebugPawn& pranko = ship.Pranko(-2);
    ship.world.Begin();
    for (const Case& c : cases) {
        SCOPED_TRACE("y " + std::to_string(c.y));
        for (bool secondEdition : {true, false}) {
            pranko.ZDR2Path = secondEdition;
            pranko.GoZone = ship.upper;
            // Cleared for each run, or a true from the one before would be taken for a result. No
            // frame runs in this loop, so only the direct call below can set it.
            pranko.DonePassingToOtherZone = pranko.FlagAux = false;
            pranko.SetPosition({0, c.y, 0});
            pranko.NewPrankoPositionYNegative = c.negative;
            pranko.NewPrankoPositionYPositive = c.positive;
            pranko.UpdateStairTracking();
            EXPECT_EQ(pranko.DonePassingToOtherZone, c.passing && secondEdition);
        }
    }
}

}  // namespace
