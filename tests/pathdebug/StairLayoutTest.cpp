/*
 * Checks which legs ZoneSearch::LinkNodes lays over a pair of stairs from Lower up into Upper,
 * without anyone walking them. Each leg becomes a short text naming its target, stairs and zone
 * change, which is compared with the full list for four-step or three-step stairs or a part of it.
 * What is left out depends on the static StairState, which holds how far the last path had got and
 * where it began, so the tests that count legs set it before each call.
 */
#include <gtest/gtest.h>

#include "PathWorld.h"
#include "engine/core/Log.h"
#include "game/nav/StairState.h"
#include "game/nav/ZoneSearch.h"

using zdr::StairState;
using zdr::Step;
using zdr::ZoneSearch;

namespace {

using Legs = std::vector<std::string>;

// Second-edition stairs between Lower and Upper: "Up" in Lower, "Down" in
// Upper, each with its own target point and Grumbold's offset from it.
class StairLayoutTest : public ::testing::Test {
protected:
    pathtest::PathWorld world;
    zdr::Zone* lower = nullptr;
    zdr::Zone* upper = nullptr;
    zdr::Transition* up = nullptr;
    zdr::Transition* down = nullptr;
    zdr::Pawn* pawn = nullptr;

    void SetUp() override {
        lower = &world.AddZone("Lower", 0, 0);
        upper = &world.AddZone("Upper", 0, 10);
        up = &world.AddStairs(*lower, "Up", 1, 0.5f, true);
        down = &world.AddStairs(*upper, "Down", 2, -0.5f, false);
        pathtest::PathWorld::Link(*up, *down);
        for (zdr::Transition* t : {up, down}) t->ComplexMove = true;
        // The offsets keep the four possible targets apart, or Where could not name them: Up aims
        // at (1.2, -1), or (1.5, -1) with Grumbold's offset, and Down at (1.8, 9) or (1.4, 9).
        up->DeltaLocation = {0.2f, -1.5f, 0};
        up->DeltaGrumboldDoorLocation = {0.3f, 0, 0};
        down->DeltaLocation = {-0.2f, -0.5f, 0};
        down->DeltaGrumboldDoorLocation = {-0.4f, 0, 0};
        pawn = &world.AddPawn("Walker", *lower, -2);
        world.Begin();
    }

    std::string Where(const engine::Vector3& p) const {
        const std::pair<const char*, engine::Vector3> known[] = {
            {"d.TL", up->TargetLocation()},
            {"d.GTL", up->GetTargetLocation(pawn)},
            {"L.TL", down->TargetLocation()},
            {"L.GTL", down->GetTargetLocation(pawn)},
        };
        for (const auto& [name, q] : known)
            if (engine::Vector3::Distance(p, q) < 1e-4f) return name;
        return "elsewhere";
    }
    std::string Describe(const Step& s) const {
        std::string out = std::string(s.ComplexMove ? "complex " : "plain ") + Where(s.TargetLocation);
        if (s.TargetTransition) out += " via " + s.TargetTransition->name();
        if (s.TransferToZone) out += " -> " + (s.EndZone ? s.EndZone->name() : std::string("none"));
        if (s.IsPortal || s.IsTransition || s.IsItem) out += " (door or item step)";
        return out;
    }
    // The legs of the passage from Lower up into Upper.
    Legs Lay() {
        std::vector<Step> path;
        // The goal zone is passed before the start zone. True is expected even when no leg is
        // left; false is for stairs that lead nowhere.
        EXPECT_TRUE(ZoneSearch::LinkNodes(path, upper, lower, zdr::Pawn::WalkerOf(pawn)));
        Legs out;
        for (const Step& s : path) out.push_back(Describe(s));
        return out;
    }
    // Pranko was on the stairs with `ahead` legs of his last path still to go.
    void OnTheStairs(int ahead, zdr::Zone* origin) {
        // The legs still to go are the difference of the two indices: 3 ahead is stored as 1 and
        // 4.
        StairState::DonePassingHelper = true;
        StairState::FirstStepIndex = 1;
        StairState::StepIndex = 1 + ahead;
        StairState::OriginalStartZone = origin;
    }
};

// The four legs use the plain target points, the three legs those shifted for this pawn. In both,
// the last leg alone changes the zone.
const Legs kFour = {"plain d.TL", "complex d.TL via Up", "complex L.TL via Down", "plain L.TL -> Upper"};
const Legs kThree = {"plain d.GTL", "complex L.GTL via Down", "complex L.GTL -> Upper"};

TEST_F(StairLayoutTest, AFreshPathWalksEveryLeg) {
    StairState::DonePassingHelper = false;
    EXPECT_EQ(Lay(), kFour);
    // Set on the near end alone, which is enough for the three-leg layout here.
    up->ZDR2Stairs = true;
    EXPECT_EQ(Lay(), kThree);
}

TEST_F(StairLayoutTest, FourStepStairsKeepOnlyTheLegsAhead) {
    // From Lower the last path went the same way: 4 ahead keeps three legs, 3 keeps two. From
    // Upper he was coming down and turns back, so the count works the other way round: 4 ahead
    // needs one leg, 2 needs three.
    struct Case {
        int ahead;
        bool fromLower;
        Legs legs;
        int firstStepIndex;
    } cases[] = {
        {4, true, {kFour[1], kFour[2], kFour[3]}, 4},
        {4, false, {kFour[3]}, 1},
        {3, true, {kFour[2], kFour[3]}, 3},
        {2, false, {kFour[1], kFour[2], kFour[3]}, 2},
        {1, true, {}, 1},
        {5, true, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("legs ahead " + std::to_string(c.ahead) + (c.fromLower ? " from Lower" : " from Upper"));
        // Set again for each row because the call changes the indices: with 4 ahead, StepIndex
        // goes in as 5 and comes out as 4.
        OnTheStairs(c.ahead, c.fromLower ? lower : upper);
        EXPECT_EQ(Lay(), c.legs);
        EXPECT_EQ(StairState::FirstStepIndex, c.firstStepIndex);
        EXPECT_EQ(StairState::StepIndex, c.ahead);
    }
}

TEST_F(StairLayoutTest, ThreeStepStairsKeepOnlyTheLegsAhead) {
    up->ZDR2Stairs = true;
    // From Upper, both counts tried leave just the leg to the foot. From Lower, 3 ahead drops that
    // leg and 1 keeps all three.
    struct Case {
        int ahead;
        bool fromUpper;  // the zone the stairs lead into
        Legs legs;
    } cases[] = {
        {1, false, kThree},
        {1, true, {kThree[0]}},
        {3, false, {kThree[1], kThree[2]}},
        {4, true, {kThree[0]}},
        {0, false, {}},
        {5, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("legs ahead " + std::to_string(c.ahead) + (c.fromUpper ? " from Upper" : " from Lower"));
        OnTheStairs(c.ahead, c.fromUpper ? upper : lower);
        EXPECT_EQ(Lay(), c.legs);
        EXPECT_EQ(StairState::FirstStepIndex, 1) << "three-step stairs leave the indices alone";
        EXPECT_EQ(StairState::StepIndex, 1 + c.ahead);
    }
}

TEST_F(StairLayoutTest, StairsWithoutPartnerAreNoWayThrough) {
    // Cuts the link on the near side alone; Down still points to Up, yet there is no way through.
    up->LinkTo.reset();
    std::vector<Step> path;
    engine::LogCapture log;
    EXPECT_FALSE(ZoneSearch::LinkNodes(path, upper, lower, zdr::Pawn::WalkerOf(pawn)));
    EXPECT_TRUE(path.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Up: Transition.LinkTo"));
}

}  // namespace
