/*
 * Follows one bottle through a chain of items: the drawer gives it to Pranko empty, the tap fills
 * it, and the flowerpot takes the water. The scene is loaded on its own first and then handed to
 * an ItemWorld, which adds Pranko, the inventory and the HUD. The steps of the test build on each
 * other, because the same inventory entry changes type and is finally used up. Uses are called
 * directly, and frames run only where an animation has to end.
 */
#include <gtest/gtest.h>

#include "../characters/ItemWorld.h"
#include "engine/runtime/EngineComponents.h"
#include "engine/resources/Vfs.h"
#include "engine/scene/SceneLoader.h"
#include "game/Registration.h"
#include "game/items/SearchItem.h"

namespace {

using zdr::InventoryType;

// The fixture scene's items joined to a world with Pranko and a referee.
class BottleChain : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineComponents();
        zdr::RegisterGameComponents();
        ASSERT_TRUE(engine::Vfs::Init(nullptr));
        // Drops what is already mounted, so that the scene name can only be found in the items
        // fixture mounted next.
        for (const auto& p : engine::Vfs::SearchPath()) engine::Vfs::Unmount(p);
        ASSERT_TRUE(engine::Vfs::Mount(std::string(PRANKO_TEST_FIXTURES) + "/items"));
        engine::SceneLoadReport report;
        loaded = engine::SceneLoader().LoadByName("BottleChain", report);
        ASSERT_TRUE(loaded && report.ok()) << (report.errors.empty() ? "" : report.errors.front().Text());
    }
    void TearDown() override {
        for (const auto& p : engine::Vfs::SearchPath()) engine::Vfs::Unmount(p);
    }
    // Gives null for a missing object, a missing component, or once the scene has been handed on.
    // Tests must therefore look up all they need while loaded still holds the scene.
    template <class T = zdr::Item>
    T* In(const char* name) {
        engine::GameObject* go = loaded ? loaded->Find(name) : nullptr;
        return go ? go->GetComponent<T>() : nullptr;
    }
    std::unique_ptr<engine::Scene> loaded;
};

TEST_F(BottleChain, TheContainersObjectIsPrimedAtItsPlaceAndThenPrimesAnotherItem) {
    auto* drawer = In<zdr::SearchItem>("Drawer");
    auto* tap = In("Tap");
    auto* pot = In("Flowerpot");
    ASSERT_TRUE(drawer && tap && pot);
    EXPECT_EQ(drawer->PrimingItem.get(), tap);
    ASSERT_EQ(drawer->InventoryItems.size(), 1u);

    // Pranko, the referee and a HUD join the loaded room.
    zdr::Zone* room = In<zdr::Zone>("Room");
    // From here on loaded is empty and In finds nothing. The pointers fetched above stay valid,
    // since only the ownership of the scene moves, not the scene itself.
    itemtest::ItemWorld world(std::move(loaded));
    world.pranko->Zone = room;
    world.Begin();

    ASSERT_TRUE(drawer->Use(world.pranko));
    drawer->OnFinishAnimationCompelted();  // the end of Pranko's take animation
    const auto bottle = world.inventory->Find(InventoryType::IT_Emptybottle);
    ASSERT_TRUE(bottle);
    EXPECT_EQ(bottle->Item.get(), drawer);

    world.pranko->SetUsedInventory(bottle);
    EXPECT_FALSE(pot->Use(world.pranko)) << "an empty bottle is refused at the flowerpot";
    EXPECT_TRUE(pot->WrongTrick);
    EXPECT_FALSE(pot->Primed);

    // The bottle is put in his hand again before each use, so that no step relies on what the use
    // before it left selected.
    world.pranko->SetUsedInventory(bottle);
    world.pranko->AnimController->PlayLoopingAnimation(zdr::AnimationState::Run_Left);  // he ran to the tap
    // Kept before the use, because only the growth of the counter matters; setting up the scene
    // may have cleared the HUD already.
    const int clears = world.hud->clears;
    EXPECT_FALSE(tap->Use(world.pranko)) << "filling ends the click";
    EXPECT_TRUE(drawer->Primed) << "the bottle's source is primed";
    EXPECT_EQ(bottle->Type, InventoryType::IT_Fullbottle);
    EXPECT_NE(world.PrankoAnim(), zdr::AnimationState::Run_Left) << "he keeps running on the spot";
    EXPECT_GT(world.hud->clears, clears) << "the label still names the empty bottle";
    // With a pose of its own he plays it, and stands when it ends.
    drawer->Primed = false;
    // Puts the drawer and the bottle back to where they were before the filling, so the same step
    // can run again, this time with an animation for priming. Without the reset the later checks
    // for a full bottle would prove nothing.
    bottle->ChangeType(InventoryType::IT_Emptybottle);
    drawer->PrankoPrimeAnimation = std::make_shared<std::vector<zdr::AnimationState>>(
        std::vector<zdr::AnimationState>{zdr::AnimationState::TakeInventory});
    world.pranko->SetUsedInventory(bottle);
    EXPECT_FALSE(tap->Use(world.pranko));
    EXPECT_EQ(world.PrankoAnim(), zdr::AnimationState::TakeInventory);
    // Gives the single pose time to run out; the bottle must be full afterwards as well.
    world.Frame(100);
    EXPECT_NE(world.PrankoAnim(), zdr::AnimationState::TakeInventory);
    EXPECT_EQ(bottle->Type, InventoryType::IT_Fullbottle);

    world.pranko->SetUsedInventory(bottle);
    EXPECT_FALSE(pot->Use(world.pranko));
    // The same pot refused the empty bottle above, so it is the change of type at the tap that
    // makes this use succeed. Use still returns false, as it did at the tap.
    EXPECT_TRUE(pot->Primed);
    EXPECT_FALSE(world.inventory->HasInventory(InventoryType::IT_Fullbottle)) << "the water went into the pot";
}

}  // namespace
