/*
 * Walks pawns through two fixture houses in a headless runtime and checks the route planned, the
 * zones crossed, the resting spot and the pictures played. The base fixture registers types,
 * mounts the content and owns the runtime; a test loads a scene, gives it away with SetScene and
 * from then on reaches objects through Find. The derived fixture adds a walker of its own and a
 * watcher that samples doors and stairs between frames. Its tests therefore run in a fixed order:
 * Start, send the driver to a zone or item, Walk, and only then read doorPlays, stairsEnds and
 * Animations.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <set>

#include "../pathdebug/PathDescribe.h"
#include "../pathdebug/PathWorld.h"
#include "../support/ContentFixture.h"
#include "common/Helpers.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneDump.h"
#include "game/animation/AnimationComponents.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/animation/StateName.h"
#include "game/core/CoreComponents.h"
#include "game/demo/DemoTour.h"
#include "game/demo/DemoComponents.h"
#include "game/pathdebug/PathDebugComponents.h"
#include "game/world/WorldHelpers.h"

using Names = std::vector<std::string>;

namespace {

// Whole scenes from files, run headless frame by frame.
class HouseWalkTest : public testsupport::ContentFixture {
protected:
    // Declared before the runtime that is built from it, so it is destroyed after it. One frame is
    // 1/50 s, which makes the 5000 frames of RunUntil 100 seconds of game time.
    engine::HeadlessBackend backend{800, 600, 1.0 / 50};
    std::unique_ptr<engine::Runtime> runtime;

    void SetUp() override {
        ContentFixture::SetUp();
        zdr::RegisterAnimationComponents();
        zdr::RegisterCoreComponents();
        zdr::RegisterPathDebugComponents();
        // Class state and clock are process-wide, so they are reset before the runtime exists;
        // otherwise a test could begin with what the previous one left.
        engine::ClassState::ResetAll();
        engine::Time::Reset();
        ASSERT_TRUE(engine::Vfs::Mount(PRANKO_TEST_FIXTURES "/paths"));
        ASSERT_TRUE(engine::Vfs::Mount(PRANKO_GENERATED_DIR));
        runtime = std::make_unique<engine::Runtime>(backend);
    }
    void TearDown() override {
        // The runtime goes first, while the clock and the base fixture's content are still in
        // place.
        runtime.reset();
        engine::Time::Reset();
        ContentFixture::TearDown();
    }
    // A load error is recorded but does not stop the test, and the result may be null, so callers
    // assert on it. The empty check keeps front() off an empty error list.
    std::unique_ptr<engine::Scene> Load(const std::string& name) {
        engine::SceneLoadReport report;
        auto scene = engine::SceneLoader().LoadByName(name, report);
        EXPECT_TRUE(report.ok()) << (report.errors.empty() ? "" : report.errors.front().Text());
        return scene;
    }
    // Gives null both for an unknown path and for an object without a T. It looks in the active
    // scene, so it is of use only after SetScene; before that the tests ask the loaded scene
    // directly.
    template <class T>
    T* Find(const std::string& path) {
        engine::GameObject* go = runtime->activeScene()->Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no frame and one met by the final frame still counts. With maxFrames at 2 that
    // is up to three tests and two frames.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 5000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            runtime->Frame();
        }
        return done();
    }
};

// The sample house with a walker of Grumbold's kind at `x` on the floor line
// of `zoneName`; the house's own characters stay where they are, so every
// door passage is the walker's.
class SampleHouseWalk : public HouseWalkTest {
protected:
    // Start fills these three. They do not own anything: the objects belong to the scene, so the
    // pointers are good only while the runtime keeps it.
    zdr::PathDebugPawn* walker = nullptr;
    zdr::PathDebugDriver* driver = nullptr;
    pathtest::AnimationLog* log = nullptr;
    // Per door path: what its picture played while the walker was passing.
    std::map<std::string, std::set<std::string>> doorPlays;
    // Where each stairs move ended: the zone then and its distance to the floor line.
    std::vector<std::pair<std::string, float>> stairsEnds;

    // A failed ASSERT leaves only this function, not the test, which is why the tests check driver
    // and log again after calling it.
    void Start(const std::string& zoneName, float x) {
        auto scene = Load("SampleHouse");
        ASSERT_TRUE(scene);
        // The house's own characters stay where they are.
        scene->Find("Pranko")->GetComponent<zdr::DemoTour>()->SetEnabled(false);
        scene->Find("Grumbold")->GetComponent<zdr::Pawn>()->CanStart = false;
        zdr::Zone* zone = scene->Find(zoneName)->GetComponent<zdr::Zone>();
        // The address is taken while the scene is still held here. It stays valid after the move
        // below, which passes on ownership of the scene without relocating its objects.
        walker = &pathtest::MakeWalker(*scene, "Walker", zone, {});
        runtime->SetScene(std::move(scene));  // the level places its zones
        walker->SetPosition({x, zdr::WorldHelpers::GetDefaultZoneY(walker), 0});
        runtime->Frame();
        driver = walker->gameObject().GetComponent<zdr::PathDebugDriver>();
        log = walker->gameObject().GetComponent<pathtest::AnimationLog>();
    }
    // Frames until the walk is over, watching the doors and the stairs.
    bool Walk() {
        // These are the two sides of one passage between Zone02 and Zone03. Going through it plays
        // a leave picture on the near side and an enter picture on the far side, so both are
        // watched.
        const char* doors[] = {"Zone02/KitchenDoor", "Zone03/HallDoor"};
        bool onStairs = false;
        return RunUntil([&] {
            for (const char* path : doors) {
                const zdr::Door* door = Find<zdr::Door>(path);
                if (door && door->PassingPawn.get() == walker && door->AnimController)
                    doorPlays[path].insert(zdr::StateName(door->AnimController->AnimState()));
            }
            // onStairs still holds the value from the previous call, so this catches the moment a
            // move ends: false, true, true, false records one entry. It must come before onStairs
            // is updated, and before WalkEnded is read, so that a move ending together with the
            // walk is not lost. The distance is signed, positive above the floor line.
            if (onStairs && !walker->TransitionMove)
                stairsEnds.emplace_back(walker->Zone ? walker->Zone->name() : "none",
                                        walker->position().y - zdr::WorldHelpers::GetDefaultZoneY(walker));
            onStairs = walker->TransitionMove;
            return driver->WalkEnded;
        });
    }
    // The played animations without repeats in a row.
    Names Animations() const {
        // Right, Right, Down, Right becomes Right, Down, Right: only neighbours are merged, so a
        // later return to the same animation is kept.
        Names out;
        for (const std::string& a : log->played)
            if (out.empty() || out.back() != a) out.push_back(a);
        return out;
    }
};

// `part` appears in `all` in this order, with anything in between.
bool InOrder(const Names& all, const Names& part) {
    // `i` is the next entry of `part` still wanted, and each entry of `all` can satisfy one at
    // most. Looking for {Right, Up} in {Right, Down, Up} takes i to 1, leaves it, then to 2, which
    // is the size. An empty `part` matches anything.
    std::size_t i = 0;
    for (const std::string& a : all)
        if (i < part.size() && a == part[i]) ++i;
    return i == part.size();
}

TEST_F(HouseWalkTest, FromTheAtticToTheBoilerInTheCellar) {
    auto scene = Load("PathHouse");
    ASSERT_TRUE(scene);
    auto* log = scene->Find("Walker")->AddComponent<pathtest::AnimationLog>();
    runtime->SetScene(std::move(scene));
    auto* walker = Find<zdr::PathDebugPawn>("Walker");
    auto* driver = Find<zdr::PathDebugDriver>("Walker");
    ASSERT_TRUE(walker && driver);
    // Set before the first frame is run, so the log is in place for the whole walk.
    walker->Behavior = log;

    ASSERT_TRUE(RunUntil([&] { return driver->WalkEnded; }));
    EXPECT_EQ(driver->ZonesPassed, (Names{"Attic", "Hall", "Kitchen", "Cellar"}));
    EXPECT_EQ(walker->UsesDone, 1) << "it used the boiler";
    const zdr::Item* boiler = Find<zdr::Item>("Cellar/Boiler");
    EXPECT_NEAR(walker->position().x, boiler->position().x, 0.06f);
    EXPECT_NEAR(walker->position().y, boiler->position().y, 0.05f) << "up at the boiler";
    // Down both staircases, sideways to the door, up to the boiler.
    for (const char* anim : {"Walk_Right", "Walk_Down", "Walk_Up", "Stand_Up"})
        EXPECT_TRUE(log->Played(anim)) << anim;
    auto* door = Find<zdr::Door>("Hall/KitchenDoor");
    ASSERT_TRUE(door->AnimController);
    EXPECT_TRUE(door->AnimController->IsPlaying(zdr::ItemAnimationState::DoorRight)) << "back to idle";
}

TEST_F(HouseWalkTest, UpTheSampleHouseFromThePorchToTheLanding) {
    auto scene = Load("SampleHouse");
    ASSERT_TRUE(scene);
    zdr::Zone* porch = scene->Find("Zone01")->GetComponent<zdr::Zone>();
    zdr::PathDebugPawn& walker = pathtest::MakeWalker(*scene, "Walker", porch, {});
    runtime->SetScene(std::move(scene));  // the level places its zones
    zdr::Zone* landing = Find<zdr::Zone>("Zone05");
    walker.SetPosition({porch->position().x - 1, zdr::WorldHelpers::GetDefaultZoneY(&walker), 0});
    runtime->Frame();
    zdr::PathDebugDriver& driver = *walker.gameObject().GetComponent<zdr::PathDebugDriver>();
    // Two units left of the landing's position, which the expected path gives as x -8.00.
    ASSERT_TRUE(driver.SendToZone(landing, landing->position() + engine::Vector3{-2, 0, 0}));
    EXPECT_EQ(pathtest::Describe(walker.MovePath.get()),
              (Names{"door HallDoor", "stairs StairsUp", "point (-8.00, 1.50)"}));
    ASSERT_TRUE(RunUntil([&] { return driver.WalkEnded; }));
    // The starting zone counts too: one door and one stairs make three entries.
    EXPECT_EQ(driver.ZonesPassed, (Names{"Zone01", "Zone02", "Zone05"}));
    EXPECT_NEAR(walker.position().y, zdr::WorldHelpers::GetDefaultZoneY(&walker), 0.03f);
}

TEST_F(SampleHouseWalk, FromTheLandingDownTheStairsThroughTheKitchenDoorAndDownToTheCellarBoiler) {
    Start("Zone05", -8);
    zdr::Item* boiler = Find<zdr::Item>("Zone07/Boiler");
    ASSERT_TRUE(boiler && driver && log);
    ASSERT_TRUE(driver->SendToItem(boiler));
    const Names path = pathtest::Describe(walker->MovePath.get());
    // Fatal, because the iterators and back() below need these entries. Only the first three steps
    // and the last are fixed; whatever lies between is left open.
    ASSERT_GE(path.size(), 4u);
    EXPECT_EQ(Names(path.begin(), path.begin() + 3), (Names{"stairs StairsDown", "door KitchenDoor", "stairs CellarStairs"}));
    EXPECT_EQ(path.back(), "item Boiler");

    ASSERT_TRUE(Walk());
    EXPECT_EQ(driver->ZonesPassed, (Names{"Zone05", "Zone02", "Zone03", "Zone07"}));
    EXPECT_EQ(walker->UsesDone, 1) << "it used the boiler";
    // This boiler is used from a spot beside it, so x is held against its target location and only
    // y against the boiler itself.
    EXPECT_NEAR(walker->position().x, boiler->TargetLocation().x, 0.06f) << "at the valve, right of the boiler";
    EXPECT_NEAR(walker->position().y, boiler->position().y, 0.05f) << "up at the boiler";
    // Both staircases end on the floor line below them, not above or under it.
    ASSERT_EQ(stairsEnds.size(), 2u);
    EXPECT_EQ(stairsEnds[0].first, "Zone02");
    EXPECT_EQ(stairsEnds[1].first, "Zone07");
    for (const auto& [zone, off] : stairsEnds) EXPECT_LT(std::abs(off), zdr::Pawn::ZoneYThreshold) << zone;
    // Right to the stairs, down them, right through the hall and the door,
    // down to the cellar, left and up to the boiler, using it.
    EXPECT_TRUE(InOrder(Animations(),
                        {"Walk_Right", "Walk_Down", "Walk_Right", "Walk_Down", "Walk_Left", "Walk_Up", "Stand_Up"}))
        << ::testing::PrintToString(Animations());
    // A door that was never passed gets an empty set from operator[], so the check fails and
    // prints that set.
    EXPECT_TRUE(doorPlays["Zone02/KitchenDoor"].count("GrumboldDoorRightLeave"))
        << ::testing::PrintToString(doorPlays["Zone02/KitchenDoor"]);
    EXPECT_TRUE(doorPlays["Zone03/HallDoor"].count("GrumboldDoorLeftEnter"))
        << ::testing::PrintToString(doorPlays["Zone03/HallDoor"]);
    EXPECT_TRUE(Find<zdr::Door>("Zone02/KitchenDoor")->AnimController->IsPlaying(zdr::ItemAnimationState::DoorRight))
        << "back to idle";

    // The dump says the same: in the cellar, at the boiler, the walk over.
    const nlohmann::json dump = nlohmann::json::parse(engine::SceneDump::ToJson(*runtime->activeScene()));
    // Points into `dump`, which must outlive it and stay unchanged.
    const nlohmann::json* object = nullptr;
    for (const auto& o : dump["objects"])
        if (o["path"] == "Walker") object = &o;
    ASSERT_TRUE(object);
    std::map<std::string, nlohmann::json> fields;
    // Keyed by component type, so the values below can be looked up by name; a second component of
    // the same type would replace the first.
    for (const auto& c : (*object)["components"]) fields[c["type"].get<std::string>()] = c["fields"];
    EXPECT_EQ(fields["PathDebugPawn"]["Zone"], "@Zone07");
    EXPECT_EQ(fields["PathDebugDriver"]["WalkEnded"], true);
    EXPECT_EQ(fields["PathDebugDriver"]["ZonesPassed"], nlohmann::json(driver->ZonesPassed));
    EXPECT_NEAR((*object)["position"][1].get<float>(), boiler->position().y, 0.05f);
}

// The previous trip in reverse, from the cellar, ending at a point on the landing instead of an
// item.
TEST_F(SampleHouseWalk, UpFromTheCellarThroughTheKitchenDoorAndUpToTheLanding) {
    Start("Zone07", -2);
    zdr::Zone* landing = Find<zdr::Zone>("Zone05");
    ASSERT_TRUE(landing && driver && log);
    ASSERT_TRUE(driver->SendToZone(landing, landing->position() + engine::Vector3{-2, 0, 0}));
    EXPECT_EQ(pathtest::Describe(walker->MovePath.get()),
              (Names{"stairs KitchenStairs", "door HallDoor", "stairs StairsUp", "point (-8.00, 1.50)"}));
    ASSERT_TRUE(Walk());
    EXPECT_EQ(driver->ZonesPassed, (Names{"Zone07", "Zone03", "Zone02", "Zone05"}));
    EXPECT_NEAR(walker->position().x, -8, 0.06f);
    EXPECT_NEAR(walker->position().y, zdr::WorldHelpers::GetDefaultZoneY(walker), 0.03f);
    ASSERT_EQ(stairsEnds.size(), 2u);
    EXPECT_EQ(stairsEnds[0].first, "Zone03");
    EXPECT_EQ(stairsEnds[1].first, "Zone05");
    for (const auto& [zone, off] : stairsEnds) EXPECT_LT(std::abs(off), zdr::Pawn::ZoneYThreshold) << zone;
    // Right to the cellar stairs and up, left through the door to the hall stairs and up, then
    // left to x -8.
    EXPECT_TRUE(InOrder(Animations(), {"Walk_Right", "Walk_Up", "Walk_Left", "Walk_Up", "Walk_Left"}))
        << ::testing::PrintToString(Animations());
    // The sides have swapped roles: the door in Zone03 is now the one left by, and the one in
    // Zone02 the one entered through.
    EXPECT_TRUE(doorPlays["Zone03/HallDoor"].count("GrumboldDoorLeftLeave"))
        << ::testing::PrintToString(doorPlays["Zone03/HallDoor"]);
    EXPECT_TRUE(doorPlays["Zone02/KitchenDoor"].count("GrumboldDoorRightEnter"))
        << ::testing::PrintToString(doorPlays["Zone02/KitchenDoor"]);
}

}  // namespace
