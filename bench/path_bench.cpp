// Path search on generated zone graphs (a row of rooms with some extra
// doors between random rooms), and one second of walking for 20 pawns
// sent back and forth through a row of ten rooms.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/ClassState.h"
#include "engine/runtime/EngineComponents.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/animation/PawnAnimationController.h"
#include "game/world/Door.h"
#include "game/pathdebug/PathDebugComponents.h"
#include "game/pathdebug/PathDebugPawn.h"
#include "game/world/WorldComponents.h"
#include "game/nav/Zone.h"
#include "game/nav/ZoneController.h"
#include "game/nav/ZoneSearch.h"

namespace {

using namespace zdr;

constexpr float kRoom = 10;  // spacing of the rooms along x

// A level of `rooms` zones in a row, side doors between neighbours and
// `extraDoors` more between random rooms (seeded).
struct House {
    // Declared ahead of runtime, which is built on it: members are constructed in this order and
    // destroyed in reverse.
    engine::HeadlessBackend backend{800, 600, 1.0 / 50};
    engine::Runtime runtime{backend};
    // Filled by the constructor, AddDoor and AddWalker, then moved out by Begin. After that it is
    // null, so rooms, doors and walkers have to be added before Begin.
    std::unique_ptr<engine::Scene> pending = std::make_unique<engine::Scene>("PathBench");
    // Not owned: the zones belong to objects of the scene. The index is the room number, which
    // Connect, AddDoor and AddWalker take.
    std::vector<Zone*> zones;

    House(int rooms, int extraDoors) {
        engine::RegisterEngineComponents();
        RegisterWorldComponents();
        RegisterPathDebugComponents();
        // State left by an earlier benchmark in this process is cleared before the first object is
        // created.
        engine::ClassState::ResetAll();
        engine::Time::Reset();
        auto& controller = pending->CreateObject("ZoneController");
        controller.SetTag("ZoneController");
        controller.AddComponent<ZoneController>();
        for (int i = 0; i < rooms; ++i) {
            auto& go = pending->CreateObject("Room" + std::to_string(i));
            go.SetTag("Zone");
            go.SetPosition({kRoom * static_cast<float>(i), 0, 0});
            Zone* z = go.AddComponent<Zone>();
            z->HeightDelta = -1;
            // Room 3 stands at x = 30, so its play range runs from 27.2 to 32.8. Ranges of
            // neighbours never touch, and a pawn gets across by a door.
            z->PlayLeft = go.position().x - 2.8f;
            z->PlayRight = go.position().x + 2.8f;
            zones.push_back(z);
        }
        // The right door of one room leads to the left door of the next: between rooms 0 and 1,
        // from x = 2.5 to x = 7.5. This row alone keeps every room reachable.
        for (int i = 0; i + 1 < rooms; ++i) Connect(i, i + 1, 2.5f, -2.5f);
        // A fixed seed, so the search benchmarks get the same graph for the same size. A draw of
        // two equal rooms is dropped by Connect, so there can be fewer extra doors than asked for.
        std::mt19937 rng(42);
        for (int k = 0; k < extraDoors; ++k)
            Connect(static_cast<int>(rng() % rooms), static_cast<int>(rng() % rooms), 1, -1);
    }
    ~House() {
        // The scene is let go while runtime and backend still exist, and before the class state is
        // reset.
        runtime.SetScene(nullptr);
        engine::ClassState::ResetAll();
    }
    // Makes one two-way passage: a door in each room, each linked to the other.
    void Connect(int a, int b, float xa, float xb) {
        if (a == b) return;
        Door* da = AddDoor(a, xa);
        Door* db = AddDoor(b, xb);
        da->LinkTo = db;
        db->LinkTo = da;
    }
    // x counts from the middle of the room, as the door is a child of the zone's object.
    Door* AddDoor(int room, float x) {
        auto& go = pending->CreateObject("Door", &zones[room]->gameObject());
        go.SetLocalPosition({x, -0.4f, 0});
        Door* door = go.AddComponent<Door>();
        // Without these values a door never hands the pawn over.
        door->GrumboldLeaveAnimation = ItemAnimationState::GrumboldDoorRightLeave;
        door->GrumboldEnterAnimation = ItemAnimationState::GrumboldDoorRightEnter;
        return door;
    }
    PathDebugPawn* AddWalker(int room, float x) {
        auto& go = pending->CreateObject("Walker");
        // No parent here, so the room's offset is added by hand: room 9 with x = 1.8 gives 91.8.
        go.SetPosition({kRoom * static_cast<float>(room) + x, -1, 0});
        auto* pawn = go.AddComponent<PathDebugPawn>();
        pawn->Zone = zones[room];
        pawn->ForceMagnitude = 4;
        auto* controller = go.AddComponent<PawnAnimationController>();
        pawn->AnimController = controller;
        // One clip for each state number from 0 to 11, all alike: frames 0 to 3 fill the single
        // row of four 100 by 100 cells.
        for (int s = 0; s <= 11; ++s) {
            PawnAnimationInstance a;
            a.Name = static_cast<AnimationState>(s);
            a.Type = AnimationType::Looping;
            a.FrameRate = 10;
            a.StartFrame = 0;
            a.EndFrame = 3;
            a.SheetColumns = 4;
            a.SheetRows = 1;
            a.SheetTexture = std::make_shared<engine::Texture>("bench", 400, 100);
            controller->Animations.push_back(a);
        }
        return pawn;
    }
    // Call once, after everything is added. The frame runs before any timing, and BM_BareSearch
    // reads the zones' Neighbors only after it.
    void Begin() {
        runtime.SetScene(std::move(pending));
        runtime.Frame();
    }
};

void BM_ZoneSearch(benchmark::State& state) {
    const int rooms = static_cast<int>(state.range(0));
    House house(rooms, rooms / 4);
    house.Begin();
    Zone* start = house.zones.front();
    Zone* end = house.zones.back();
    for (auto _ : state) {
        auto steps = ZoneSearch::GetShortestPath(start, end, zdr::Pawn::WalkerOf(nullptr));
        benchmark::DoNotOptimize(steps);
    }
    state.SetComplexityN(rooms);
}
BENCHMARK(BM_ZoneSearch)->Arg(10)->Arg(100)->Arg(1000)->Complexity();

// The floor: a plain breadth-first search with a parent list over the same
// graph held as index lists, nothing else asked of it.
void BM_BareSearch(benchmark::State& state) {
    const int rooms = static_cast<int>(state.range(0));
    House house(rooms, rooms / 4);
    house.Begin();
    // Neighbour pointers become room numbers by a scan over all zones. That is slow for 1000
    // rooms, but it happens outside the timed loop.
    std::vector<std::vector<int>> edges(house.zones.size());
    for (std::size_t i = 0; i < house.zones.size(); ++i)
        for (const auto& n : house.zones[i]->Neighbors)
            for (std::size_t j = 0; j < house.zones.size(); ++j)
                if (house.zones[j] == n.get()) edges[i].push_back(static_cast<int>(j));
    std::vector<int> parent(edges.size()), open;
    // A room enters the list at most once, so the timed loop never has to grow it.
    open.reserve(edges.size());
    const int end = rooms - 1;
    for (auto _ : state) {
        // The parent list doubles as the visited mark: -1 is unseen, and the start is its own
        // parent so that it is not entered again.
        std::fill(parent.begin(), parent.end(), -1);
        open.clear();
        open.push_back(0);
        parent[0] = 0;
        for (std::size_t head = 0; head < open.size(); ++head) {
            const int z = open[head];
            if (z == end) break;
            for (int n : edges[static_cast<std::size_t>(z)])
                if (parent[static_cast<std::size_t>(n)] < 0) {
                    parent[static_cast<std::size_t>(n)] = z;
                    open.push_back(n);
                }
        }
        int hops = 0;
        // Walks back from the end to room 0. An end that was not reached still has parent -1 and
        // gives 0 hops.
        for (int z = end; z != 0 && parent[static_cast<std::size_t>(z)] >= 0; z = parent[static_cast<std::size_t>(z)]) ++hops;
        benchmark::DoNotOptimize(hops);
    }
}
BENCHMARK(BM_BareSearch)->Arg(10)->Arg(100)->Arg(1000);

void BM_FindPathWithGoal(benchmark::State& state) {
    const int rooms = static_cast<int>(state.range(0));
    House house(rooms, rooms / 4);
    house.Begin();
    Zone* start = house.zones.front();
    Zone* end = house.zones.back();
    for (auto _ : state) {
        auto path = ZoneSearch::FindPath(start, end, end->position(), false, nullptr, zdr::Pawn::WalkerOf(nullptr));
        benchmark::DoNotOptimize(path);
    }
}
BENCHMARK(BM_FindPathWithGoal)->Arg(10)->Arg(100)->Arg(1000);

// 50 frames of 1/50 s: every pawn walks its path (steering, doors, zone
// changes) and is sent back when it arrives.
void BM_TwentyPawnsWalkOneSecond(benchmark::State& state) {
    constexpr int kRooms = 10, kPawns = 20;
    House house(kRooms, 0);
    std::vector<PathDebugPawn*> pawns;
    // Even pawns start in room 0, odd ones in room 9, at offsets from -2.0 to 1.8, all inside the
    // play range of 2.8 either side.
    for (int i = 0; i < kPawns; ++i) pawns.push_back(house.AddWalker(i % 2 ? kRooms - 1 : 0, -2.0f + 0.2f * i));
    house.Begin();
    auto send = [&](PathDebugPawn* p) {
        Zone* far = p->Zone == house.zones.front() ? house.zones.back() : house.zones.front();
        p->MoveToGoal(nullptr, far, far->position(), false);
    };
    for (PathDebugPawn* p : pawns) send(p);
    // Only the first pawn is checked. After the skip the timed loop runs no pass, so no return is
    // needed.
    if (!pawns.front()->MovePath) state.SkipWithError("the pawns got no path");
    long arrivals = 0;
    for (auto _ : state) {
        for (int f = 0; f < 50; ++f) {
            house.runtime.Frame();
            for (PathDebugPawn* p : pawns)
                if (!p->MoveLocationChanged) {
                    ++arrivals;
                    send(p);
                }
        }
    }
    state.counters["arrivals"] = static_cast<double>(arrivals);
    // Each iteration adds 50 * 20 = 1000 pawn frames, and kIsRate divides the total by the elapsed
    // time; arrivals above stays a plain total.
    state.counters["pawn_frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 50 * kPawns, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TwentyPawnsWalkOneSecond)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
