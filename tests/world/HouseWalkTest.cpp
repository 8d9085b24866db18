/*
 * Loads whole scenes by name from mounted folders, hands them to a headless runtime and steps it
 * until the pawn's driver reports the end of its walk. The zones passed and the final position are
 * then checked. Types have to be registered before a scene is loaded, and objects are looked up
 * through the runtime once it owns the scene.
 */
#include <gtest/gtest.h>

#include "PathDescribe.h"
#include "PathWorld.h"
#include "WorldFixture.h"
#include "common/Helpers.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/animation/AnimationComponents.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/characters/CharacterComponents.h"
#include "game/world/PathComponents.h"

using Names = std::vector<std::string>;

namespace {

// Whole scenes from files, run headless frame by frame.
class HouseWalkTest : public worldtest::WorldFixture {
protected:
    engine::HeadlessBackend backend{800, 600, 1.0 / 50};
    std::unique_ptr<engine::Runtime> runtime;

    // A failed mount leaves this early with runtime still null; GoogleTest then skips the test
    // body but still calls TearDown.
    void SetUp() override {
        WorldFixture::SetUp();
        zdr::RegisterAnimationComponents();
        zdr::RegisterCharacterComponents();
        zdr::RegisterPathComponents();
        // Until the items register their own types.
        engine::TypeRegistry::Register<zdr::Item>("Item");
        engine::ClassState::ResetAll();
        engine::Time::Reset();
        ASSERT_TRUE(engine::Vfs::Mount(PRANKO_TEST_FIXTURES "/paths"));
        ASSERT_TRUE(engine::Vfs::Mount(PRANKO_GENERATED_DIR));
        runtime = std::make_unique<engine::Runtime>(backend);
    }
    void TearDown() override {
        runtime.reset();
        engine::Time::Reset();
        WorldFixture::TearDown();
    }
    // Load errors fail the test without stopping it, so callers check the returned scene for null
    // themselves.
    std::unique_ptr<engine::Scene> Load(const std::string& name) {
        engine::SceneLoadReport report;
        auto scene = engine::SceneLoader().LoadByName(name, report);
        EXPECT_TRUE(report.ok()) << (report.errors.empty() ? "" : report.errors.front().Text());
        return scene;
    }
    template <class T>
    T* Find(const std::string& path) {
        engine::GameObject* go = runtime->activeScene()->Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Tests the condition before each frame, so one that already holds costs no frame, and once
    // more after the last, so a walk that ends in frame 5000 still counts. The limit keeps an
    // endless walk from hanging the test.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 5000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            runtime->Frame();
        }
        return done();
    }
};

TEST_F(HouseWalkTest, FromTheAtticToTheBoilerInTheCellar) {
    auto scene = Load("PathHouse");
    ASSERT_TRUE(scene);
    // The pointer stays good after SetScene, because moving the unique_ptr hands over the scene
    // without moving the scene itself.
    auto* log = scene->Find("Walker")->AddComponent<pathtest::AnimationLog>();
    runtime->SetScene(std::move(scene));
    auto* walker = Find<zdr::PathDebugPawn>("Walker");
    auto* driver = Find<zdr::PathDebugDriver>("Walker");
    ASSERT_TRUE(walker && driver);
    // Set before the first Frame, so that Played can answer for the whole walk.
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
    walker.SetPosition({porch->position().x - 1, zdr::Helpers::GetDefaultZoneY(&walker), 0});
    runtime->Frame();
    zdr::PathDebugDriver& driver = *walker.gameObject().GetComponent<zdr::PathDebugDriver>();
    ASSERT_TRUE(driver.SendToZone(landing, landing->position() + engine::Vector3{-2, 0, 0}));
    // The route is checked before the walk: the door leads from Zone01 to Zone02 and the stairs on
    // to Zone05, matching the zones passed below.
    EXPECT_EQ(pathtest::Describe(walker.MovePath.get()),
              (Names{"door HallDoor", "stairs StairsUp", "point (-8.00, 1.50)"}));
    ASSERT_TRUE(RunUntil([&] { return driver.WalkEnded; }));
    EXPECT_EQ(driver.ZonesPassed, (Names{"Zone01", "Zone02", "Zone05"}));
    EXPECT_NEAR(walker.position().y, zdr::Helpers::GetDefaultZoneY(&walker), 0.03f);
}

}  // namespace
