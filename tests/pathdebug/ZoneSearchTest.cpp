#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>

#include "PathWorld.h"
#include "common/Helpers.h"
#include "game/nav/StairState.h"
#include "game/nav/ZoneController.h"
#include "game/nav/ZoneSearch.h"

using zdr::Door;
using zdr::Step;
using zdr::Zone;
using zdr::ZoneSearch;

namespace {

using Names = std::vector<std::string>;

// The doors a route goes through, by name.
Names DoorsOf(const std::optional<std::vector<Step>>& steps) {
    Names out;
    if (steps)
        for (const Step& s : *steps) out.push_back(s.TargetDoor ? s.TargetDoor->name() : "(no door)");
    return out;
}

// Porch, Study, Hall, Kitchen, Pantry and Shed, registered in that order.
// Porch reaches Kitchen through Hall or Study (two passages each); Hall and
// Pantry share a door locked for now (TemporalLock); Porch and Kitchen one
// locked for good; Shed has no door. Hall's first door leads nowhere.
class ZoneSearchTest : public ::testing::Test {
protected:
    pathtest::PathWorld world;
    std::map<std::string, Zone*> zone;
    std::map<std::string, Door*> door;

    void SetUp() override {
        for (const char* name : {"Porch", "Study", "Hall", "Kitchen", "Pantry", "Shed"})
            zone[name] = &world.AddZone(name, 10.0f * static_cast<float>(zone.size()));
        // A partner that is not below a zone: an empty neighbour entry of Hall.
        Door& stray = world.AddDoor(*zone["Hall"], "HallStray", -2.5f);
        stray.LinkTo = world.scene().CreateObject("Loose").AddComponent<Door>();
        Connect("Porch", "Hall");  // Porch's first door: the search must still prefer Study
        Connect("Porch", "Study");
        Connect("Hall", "Kitchen");
        Connect("Study", "Kitchen");
        Connect("Kitchen", "Pantry");
        Connect("Hall", "Pantry", [](Door& d) { d.Locked = d.TemporalLock = true; });
        Connect("Porch", "Kitchen", [](Door& d) { d.Locked = true; });
        world.Begin();
    }
    void Connect(const std::string& a, const std::string& b, void (*tweak)(Door&) = nullptr) {
        Door& ab = world.AddDoor(*zone[a], a + b, 1.0f);
        Door& ba = world.AddDoor(*zone[b], b + a, -1.0f);
        pathtest::PathWorld::Link(ab, ba);
        door[a + b] = &ab;
        door[b + a] = &ba;
        if (tweak) {
            tweak(ab);
            tweak(ba);
        }
    }
    std::optional<std::vector<Step>> Route(const std::string& from, const std::string& to) {
        return ZoneSearch::GetShortestPath(zone[from], zone[to], zdr::Pawn::WalkerOf(nullptr));
    }
};

TEST_F(ZoneSearchTest, FewestPassagesWithTiesToTheZoneRegisteredFirst) {
    ASSERT_EQ(zone["Hall"]->Neighbors.size(), 4u);
    ASSERT_FALSE(zone["Hall"]->Neighbors[0]) << "the stray door makes an empty entry";
    struct Case {
        const char* from;
        const char* to;
        Names doors;
    } cases[] = {
        {"Porch", "Hall", {"PorchHall"}},
        {"Porch", "Kitchen", {"PorchStudy", "StudyKitchen"}},  // Study is registered before Hall
        {"Kitchen", "Porch", {"KitchenStudy", "StudyPorch"}},
        {"Hall", "Study", {"HallPorch", "PorchStudy"}},     // ties again: Porch before Kitchen
        {"Study", "Pantry", {"StudyKitchen", "KitchenPantry"}},
        {"Hall", "Kitchen", {"HallKitchen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        auto steps = Route(c.from, c.to);
        ASSERT_TRUE(steps);
        EXPECT_EQ(DoorsOf(steps), c.doors);
        for (const Step& s : *steps) EXPECT_TRUE(s.IsPortal);
    }
}

TEST_F(ZoneSearchTest, LockedDoorsAndUnreachableZonesGiveNoRoute) {
    EXPECT_FALSE(Route("Porch", "Shed")) << "no door at all";
    // The locked-for-good door is no edge: Kitchen is still two passages away, not one.
    EXPECT_EQ(DoorsOf(Route("Porch", "Kitchen")).size(), 2u);
    // Hall-Pantry is an edge, so the search takes it and then finds it locked:
    // no path, and no detour through Kitchen.
    EXPECT_FALSE(Route("Hall", "Pantry"));
    EXPECT_FALSE(Route("Porch", "Pantry"));
    EXPECT_EQ(DoorsOf(Route("Kitchen", "Pantry")), Names{"KitchenPantry"});

    door["HallPantry"]->Unlock();
    door["PantryHall"]->Unlock();
    EXPECT_EQ(DoorsOf(Route("Porch", "Pantry")), (Names{"PorchHall", "HallPantry"}));
    // Unlocking never makes an edge of a door locked at level start.
    door["PorchKitchen"]->Unlock();
    door["KitchenPorch"]->Unlock();
    EXPECT_EQ(DoorsOf(Route("Porch", "Kitchen")), (Names{"PorchStudy", "StudyKitchen"}));
}

// The search keeps the graph between searches; a zone gone must leave it,
// or the route would still run through the dead room and fail.
TEST_F(ZoneSearchTest, AZoneGoneMidLevelIsRoutedAround) {
    EXPECT_EQ(DoorsOf(Route("Porch", "Kitchen")), (Names{"PorchStudy", "StudyKitchen"}));
    world.scene().Destroy(zone["Study"]->gameObject());
    world.scene().FlushDestroyed();
    EXPECT_EQ(DoorsOf(Route("Porch", "Kitchen")), (Names{"PorchHall", "HallKitchen"}));
}

TEST_F(ZoneSearchTest, DoorLookupGivesThePartnerOfAnUnlockedDoor) {
    EXPECT_EQ(ZoneSearch::GetDoorBetweenZones(zone["Kitchen"], zone["Hall"]), door["HallKitchen"]);
    EXPECT_EQ(ZoneSearch::GetDoorBetweenZones(zone["Pantry"], zone["Hall"]), nullptr) << "locked";
    EXPECT_EQ(ZoneSearch::GetDoorBetweenZones(zone["Shed"], zone["Hall"]), nullptr);
    EXPECT_EQ(ZoneSearch::GetDoorBetweenZones(zone["Hall"], nullptr), nullptr);
    EXPECT_EQ(ZoneSearch::GetDoorBetweenZones(nullptr, zone["Hall"]), nullptr);
}

TEST_F(ZoneSearchTest, FindPathEndsAtTheGoalClampedIntoThePlayLimits) {
    const Zone* kitchen = zone["Kitchen"];  // x 30, play limits 27.2 .. 32.8
    struct Case {
        const char* from;
        float x;
        float expectedX;
        std::size_t steps;
    } cases[] = {
        {"Kitchen", 31, 31, 1}, {"Kitchen", 20, 27.2f, 1}, {"Kitchen", 40, 32.8f, 1},
        {"Porch", 29, 29, 3},   {"Porch", -5, 27.2f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to x " + std::to_string(c.x));
        auto path = ZoneSearch::FindPath(zone[c.from], zone["Kitchen"], {c.x, 5, 0.5f}, false, nullptr, zdr::Pawn::WalkerOf(nullptr));
        ASSERT_TRUE(path);
        ASSERT_EQ(path->Steps.size(), c.steps);
        const Step& last = path->Steps.back();
        EXPECT_FLOAT_EQ(last.TargetLocation.x, c.expectedX);
        EXPECT_FLOAT_EQ(last.TargetLocation.y, 5);
        EXPECT_FALSE(last.TargetDoor || last.Target) << "a plain step to the goal";
        EXPECT_EQ(zdr::StairState::StepIndex, static_cast<int>(c.steps));
        EXPECT_EQ(zdr::StairState::OriginalStartZone.get(), zone[c.from]);
    }
    EXPECT_FALSE(ZoneSearch::FindPath(zone["Porch"], zone["Shed"], {50, 0, 0}, false, nullptr, zdr::Pawn::WalkerOf(nullptr)));
    EXPECT_LE(kitchen->PlayLeft, kitchen->PlayRight);
}

// Paths nobody holds are handed out again; one still held never is, and a
// failed search leaves nothing of a reused path behind.
TEST_F(ZoneSearchTest, APathStillHeldIsNeverPlannedOver) {
    auto first = ZoneSearch::FindPath(zone["Porch"], zone["Kitchen"], {29, 5, 0}, false, nullptr, zdr::Pawn::WalkerOf(nullptr));
    ASSERT_TRUE(first);
    const std::vector<Step> walked = first->Steps;
    std::vector<std::shared_ptr<zdr::Path>> others;
    for (int i = 0; i < 40; ++i)  // more than the paths kept for reuse
        others.push_back(ZoneSearch::FindPath(zone["Kitchen"], zone["Kitchen"], {31, 5, 0}, false, nullptr, zdr::Pawn::WalkerOf(nullptr)));
    ASSERT_EQ(first->Steps.size(), walked.size());
    for (std::size_t i = 0; i < walked.size(); ++i) {
        EXPECT_EQ(first->Steps[i].TargetDoor.get(), walked[i].TargetDoor.get()) << "step " << i;
        EXPECT_FLOAT_EQ(first->Steps[i].TargetLocation.x, walked[i].TargetLocation.x) << "step " << i;
    }
    for (const auto& p : others) {
        ASSERT_TRUE(p);
        EXPECT_NE(p, first);
        EXPECT_EQ(p->Steps.size(), 1u);
    }
    others.clear();
    first.reset();
    EXPECT_FALSE(ZoneSearch::FindPath(zone["Porch"], zone["Shed"], {50, 0, 0}, false, nullptr, zdr::Pawn::WalkerOf(nullptr)));
    auto again = ZoneSearch::FindPath(zone["Porch"], zone["Hall"], {20, 5, 0}, false, nullptr, zdr::Pawn::WalkerOf(nullptr));
    ASSERT_TRUE(again);
    EXPECT_EQ(DoorsOf(again->Steps), (Names{"PorchHall", "(no door)"}));
}

TEST_F(ZoneSearchTest, OnTheStairsTheSameZoneIsPlannedFromTheZoneHeadedFor) {
    // Pranko off his floor line, heading for Hall, picks a point in his own zone Porch.
    auto path = ZoneSearch::FindPath(zone["Porch"], zone["Porch"], {1, 0, 0}, true, zone["Hall"], zdr::Pawn::WalkerOf(nullptr));
    ASSERT_TRUE(path);
    ASSERT_EQ(path->Steps.size(), 2u);
    EXPECT_EQ(path->Steps[0].TargetDoor.get(), door["HallPorch"]);
    // Without a zone headed for, a plain one-step path.
    path = ZoneSearch::FindPath(zone["Porch"], zone["Porch"], {1, 0, 0}, true, nullptr, zdr::Pawn::WalkerOf(nullptr));
    ASSERT_TRUE(path);
    EXPECT_EQ(path->Steps.size(), 1u);
}

// The search as first written: the open list sorted (stably) by cost after
// every visit. ZoneSearch must give the same routes on any graph.
std::optional<std::vector<int>> LiteralSearch(const std::vector<std::vector<int>>& neighbors, int start, int end) {
    const int n = static_cast<int>(neighbors.size());
    std::vector<float> cost(n, zdr::Helpers::PathCostInfinity);
    std::vector<int> previous(n, -1);
    std::vector<int> open(n);
    for (int i = 0; i < n; ++i) open[i] = i;
    cost[start] = 0;
    int current = start;
    while (true) {
        for (int z : neighbors[current])
            if (cost[z] > cost[current] + 1) {
                previous[z] = current;
                cost[z] = cost[current] + 1;
            }
        open.erase(std::find(open.begin(), open.end(), current));
        if (current == end) break;
        std::stable_sort(open.begin(), open.end(), [&](int a, int b) { return cost[a] < cost[b]; });
        if (open.empty() || cost[open.front()] >= zdr::Helpers::PathCostInfinity) return std::nullopt;
        current = open.front();
    }
    std::vector<int> route;
    for (int z = end; z != start; z = previous[z]) route.insert(route.begin(), z);
    return route;
}

TEST(ZoneSearchEquivalence, SameRoutesAsTheSortingSearchOnRandomGraphs) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        const int n = 6 + static_cast<int>(rng() % 10);
        pathtest::PathWorld world;
        std::vector<Zone*> zones;
        for (int i = 0; i < n; ++i) zones.push_back(&world.AddZone(std::string("Z").append(std::to_string(i)), 10.0f * i));
        // Door order differs from registration order, so ties are put to the test.
        std::vector<std::vector<int>> neighbors(n);
        const int doors = n + static_cast<int>(rng() % (2 * n));
        for (int k = 0; k < doors; ++k) {
            const int a = static_cast<int>(rng() % n), b = static_cast<int>(rng() % n);
            if (a == b) continue;
            Door& ab = world.AddDoor(*zones[a], std::string("D").append(std::to_string(k)).append("a"), 0);
            Door& ba = world.AddDoor(*zones[b], std::string("D").append(std::to_string(k)).append("b"), 0);
            pathtest::PathWorld::Link(ab, ba);
            neighbors[a].push_back(b);
            neighbors[b].push_back(a);
        }
        world.Begin();
        ASSERT_EQ(zdr::ZoneController::Zones.size(), static_cast<std::size_t>(n));
        for (int s = 0; s < n; ++s)
            for (int e = 0; e < n; ++e) {
                if (s == e) {
                    // No door route from a zone to itself, whatever the searches before left behind.
                    EXPECT_FALSE(ZoneSearch::GetShortestPath(zones[s], zones[s], zdr::Pawn::WalkerOf(nullptr)))
                        << s;
                    continue;
                }
                auto expected = LiteralSearch(neighbors, s, e);
                auto steps = ZoneSearch::GetShortestPath(zones[s], zones[e], zdr::Pawn::WalkerOf(nullptr));
                ASSERT_EQ(expected.has_value(), steps.has_value()) << s << " to " << e;
                if (!expected) continue;
                std::vector<int> route;
                for (const Step& step : *steps) {
                    const Zone* into = step.TargetDoor->LinkTo->Zone.get();
                    route.push_back(static_cast<int>(std::find(zones.begin(), zones.end(), into) - zones.begin()));
                }
                EXPECT_EQ(route, *expected) << s << " to " << e;
            }
    }
}

}  // namespace
