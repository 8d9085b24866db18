/*
 * Plans routes for a ZoneWalker, which hands the search a role, the zone Pranko is in and a stair
 * memory, so no pawn has to stand in the level. Each test builds the same small level, plans from
 * Lower to one fixed point in Upper and compares the legs as text. The memory is checked as well,
 * since planning writes to it and a memory filled beforehand can shorten the next route.
 */
#include <gtest/gtest.h>

#include "PathDescribe.h"
#include "PathWorld.h"
#include "game/nav/StairState.h"
#include "game/nav/ZoneSearch.h"
#include "game/nav/ZoneWalker.h"

using zdr::PawnRole;
using zdr::StairMemory;
using zdr::ZoneSearch;
using zdr::ZoneWalker;
using Names = std::vector<std::string>;

namespace {

// Lower and Upper joined by three-leg stairs whose ends give Grumbold his
// own offsets; Hall lies beside Lower behind a plain door.
class ZoneWalkerTest : public ::testing::Test {
protected:
    pathtest::PathWorld world;
    zdr::Zone* lower = nullptr;
    zdr::Zone* upper = nullptr;
    zdr::Zone* hall = nullptr;
    zdr::PathDebugPawn* pawn = nullptr;

    // Has to run before a test reads the zone pointers: they are null until then, and a null zone
    // stands for "no Pranko" in a walker.
    void Build(bool withPawn = false) {
        lower = &world.AddZone("Lower", 0, 0);
        upper = &world.AddZone("Upper", 0, 10);
        hall = &world.AddZone("Hall", 10, 0);
        zdr::Transition& up = world.AddStairs(*lower, "Up", 2, -1, true);
        zdr::Transition& down = world.AddStairs(*upper, "Down", 4, -1, false);
        pathtest::PathWorld::Link(up, down);
        // The offset shows up in the expected legs: Up at x 2 is walked to at 2.50, and Down at x
        // 4, y 10 - 1 becomes (4.50, 9.00).
        for (zdr::Transition* t : {&up, &down}) {
            t->ComplexMove = t->ZDR2Stairs = true;
            t->DeltaGrumboldDoorLocation = {0.5f, 0, 0};
        }
        pathtest::PathWorld::Link(world.AddDoor(*lower, "LowerHall", 2.5f), world.AddDoor(*hall, "HallLower", -2.5f));
        if (withPawn) pawn = &world.AddPawn("Walker", *lower, -2);
        world.Begin();
    }
    Names Plan(zdr::Zone* from, const ZoneWalker& walker, bool donePassing = false) {
        return pathtest::Describe(ZoneSearch::FindPath(from, upper, {1, 9, 0}, donePassing, nullptr, walker).get());
    }
};

TEST_F(ZoneWalkerTest, AWalkerWithoutPawnPlansWithItsRoleAndItsOwnStairMemory) {
    Build();
    // StairState is static, so values left by an earlier test could otherwise fail the zero and
    // empty checks below.
    zdr::StairState::Reset();
    StairMemory memory;
    const ZoneWalker grumbold(PawnRole::Grumbold, nullptr, memory);
    EXPECT_EQ(Plan(lower, grumbold), (Names{"point (2.50, -1.00)", "point (4.50, 9.00) complex via Down",
                                            "point (4.50, 9.00) complex -> Upper", "point (1.00, 9.00)"}));
    EXPECT_EQ(memory.StepIndex, 4);
    EXPECT_EQ(memory.OriginalStartZone.get(), lower);
    EXPECT_EQ(zdr::StairState::StepIndex, 0) << "the shared memory is not the walker's";
    EXPECT_FALSE(zdr::StairState::OriginalStartZone);

    // Nobody in particular walks to the stairs' own points.
    StairMemory other;
    EXPECT_EQ(Plan(lower, ZoneWalker(PawnRole::Other, nullptr, other)).front(), "point (2.00, -1.00)");
}

TEST_F(ZoneWalkerTest, TheSameWalkAsThePawnItStandsFor) {
    Build(true);
    StairMemory memory;
    // The two calls plan with different memories, so it does not matter which argument is
    // evaluated first.
    EXPECT_EQ(Plan(lower, ZoneWalker(PawnRole::Grumbold, nullptr, memory)), Plan(lower, zdr::Pawn::WalkerOf(pawn)));
    EXPECT_EQ(memory.StepIndex, zdr::StairState::StepIndex);
}

TEST_F(ZoneWalkerTest, PrankosZoneDecidesWhetherTheStairsOfAWalkBegunApply) {
    Build();
    // Pranko was on the stairs with three legs of his last path ahead.
    auto begun = [] {
        StairMemory m;
        // The legs ahead are 4 - 1 = 3, the length of the first case's route; a walk planned
        // afresh has four.
        m.FirstStepIndex = 1;
        m.StepIndex = 4;
        return m;
    };
    struct Case {
        const char* name;
        zdr::Zone* prankoZone;
        bool donePassing;
        Names legs;
    } cases[] = {
        {"Pranko by the stairs, off his floor line", lower, true,
         {"point (4.50, 9.00) complex via Down", "point (4.50, 9.00) complex -> Upper", "point (1.00, 9.00)"}},
        {"Pranko by the stairs, on his floor line", lower, false,
         {"point (2.50, -1.00)", "point (4.50, 9.00) complex via Down", "point (4.50, 9.00) complex -> Upper",
          "point (1.00, 9.00)"}},
        {"Pranko in a zone with no door to the goal", hall, true,
         {"point (2.50, -1.00)", "point (4.50, 9.00) complex via Down", "point (4.50, 9.00) complex -> Upper",
          "point (1.00, 9.00)"}},
        {"no Pranko", nullptr, true,
         {"point (2.50, -1.00)", "point (4.50, 9.00) complex via Down", "point (4.50, 9.00) complex -> Upper",
          "point (1.00, 9.00)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new memory for each case, because planning changes it.
        StairMemory memory = begun();
        EXPECT_EQ(Plan(lower, ZoneWalker(PawnRole::Grumbold, c.prankoZone, memory), c.donePassing), c.legs);
        // True for the first case only: the Hall case is also off the floor line, but in the wrong
        // zone.
        EXPECT_EQ(memory.DonePassingHelper, c.prankoZone == lower && c.donePassing);
    }
}

}  // namespace
