/*
 * Loads the sample house without a window and checks what using its items does to Pranko, his
 * inventory, the items' pictures and their texts. A test looks an item up by path, lets the driver
 * walk Pranko there, calls the item's use, then reports completion in place of his animation and
 * runs one more frame. A search is finished by a further call from the test. Texts are read back
 * from a recording HUD, registered after the first frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../support/ContentFixture.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/Time.h"
#include "game/animation/ItemAnimationController.h"
#include "game/characters/Pranko.h"
#include "game/demo/DemoTour.h"
#include "game/items/HideItem.h"
#include "game/world/IItemHud.h"
#include "game/items/InspectItem.h"
#include "game/items/InventoryManager.h"
#include "game/items/SearchItem.h"
#include "game/pathdebug/PathDebugDriver.h"

namespace {

// The bubbles the items ask the HUD for.
class BubbleLog : public engine::Component, public zdr::IItemHud {
public:
    std::vector<std::string> bubbles;
    // Position and flag are ignored; texts pile up in call order, repeats included.
    void ShowItemTooltip(const std::string& text, const engine::Vector3&, bool) override { bubbles.push_back(text); }
    void ClearPermanentTooltip() override {}
    std::string Last() const { return bubbles.empty() ? std::string() : bubbles.back(); }
};

// Pranko in the shipped sample house's bedroom, walked by the path driver;
// what his own input and animations will do at an item is done by hand here:
// the use when he arrives, the completion when his take animation ends.
class SampleHouseItems : public testsupport::ContentFixture {
protected:
    engine::HeadlessBackend backend{800, 600, 1.0 / 60};
    std::unique_ptr<engine::Runtime> runtime;
    // These three point into the scene, which the runtime owns from SetScene() on, so they dangle
    // once TearDown() resets it.
    zdr::Pranko* pranko = nullptr;
    zdr::PathDebugDriver* driver = nullptr;
    BubbleLog* hud = nullptr;

    void SetUp() override {
        ContentFixture::SetUp();
        engine::Time::Reset();
        runtime = std::make_unique<engine::Runtime>(backend);
        engine::SceneLoadReport report;
        auto scene = engine::SceneLoader().LoadByName("SampleHouse", report);
        ASSERT_TRUE(scene) << (report.errors.empty() ? "" : report.errors.front().Text());
        hud = scene->CreateObject("BubbleLog").AddComponent<BubbleLog>();
        engine::GameObject* p = scene->Find("Pranko");
        p->GetComponent<zdr::DemoTour>()->SetEnabled(false);
        pranko = p->GetComponent<zdr::Pranko>();
        driver = p->GetComponent<zdr::PathDebugDriver>();
        runtime->SetScene(std::move(scene));
        runtime->Frame();
        // After the house's own HUD has woken and registered itself.
        zdr::IItemHud::SetCurrent(hud);
    }
    void TearDown() override {
        // The scene goes first, while the base fixture is still up; the order is the reverse of
        // SetUp().
        runtime.reset();
        engine::Time::Reset();
        ContentFixture::TearDown();
    }
    template <class T>
    T* Item(const std::string& path) const {
        engine::GameObject* go = runtime->activeScene()->Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Walks Pranko to `item` and uses it there; the use's answer.
    bool WalkAndUse(zdr::Item* item) {
        // EXPECT because gtest's ASSERT cannot be used in a function that returns a value; after a
        // failure the use is still tried.
        EXPECT_TRUE(driver->SendToItem(item));
        // Waits at most 600 frames of 1/60 s, ten seconds, and stops once ItemMove is set. A flag
        // left over from an earlier walk would end the wait at once; the distance check below then
        // fails if he stands elsewhere.
        for (int i = 0; i < 600 && !pranko->ItemMove; ++i) runtime->Frame();
        EXPECT_TRUE(pranko->ItemMove) << "he never reached " << item->name();
        EXPECT_LT(std::fabs(pranko->position().x - item->TargetLocation().x), 0.1f) << item->name();
        const bool used = item->Use(pranko);
        // Set after Use() and followed by a frame, so that Pranko can act on it before the next
        // walk or check.
        pranko->UseCompleted = true;
        runtime->Frame();
        return used;
    }
};

TEST_F(SampleHouseItems, PrankoTakesTheSoapFromTheDrawersAndSoapsTheMopBucket) {
    auto* drawers = Item<zdr::SearchItem>("Zone06/Drawers");
    auto* bucket = Item<zdr::Item>("Zone06/MopBucket");
    ASSERT_TRUE(drawers && bucket && pranko && pranko->InvManager);
    zdr::InventoryManager& inventory = *pranko->InvManager;

    ASSERT_TRUE(WalkAndUse(drawers)) << "a search is accepted";
    drawers->OnFinishAnimationCompelted();  // his take animation has ended
    ASSERT_EQ(inventory.InventoryItems.size(), 1u);
    // A shared copy, which keeps the soap alive for later checks after the bucket has used it up.
    const std::shared_ptr<zdr::Inventory> soap = inventory.InventoryItems.front();
    EXPECT_EQ(soap->Type, zdr::InventoryType::IT_Soap);
    EXPECT_EQ(soap->NameString, "Soap");
    EXPECT_EQ(soap->Item.get(), drawers);
    ASSERT_TRUE(soap->IconNorm) << "its icon is generated";
    EXPECT_EQ(soap->IconNorm->path(), "inventory/I_soap_norm");
    EXPECT_FALSE(drawers->HasInventoryItems());
    EXPECT_EQ(drawers->AnimController->AnimState(), zdr::ItemAnimationState::N2TrickItemExtra2) << "open and empty";

    pranko->SetUsedInventory(soap);  // selected on the HUD
    // False is no refusal here: Primed and the missing soap show that the use worked.
    EXPECT_FALSE(WalkAndUse(bucket)) << "priming ends the click";
    EXPECT_TRUE(bucket->Primed);
    EXPECT_FALSE(inventory.HasInventory(zdr::InventoryType::IT_Soap)) << "the soap is in the water";
    EXPECT_EQ(bucket->GetDescriptionString(), "Foaming nicely. The floor will be like ice.");
    EXPECT_EQ(bucket->GetNameString(), "Soapy mop bucket");

    // Searched again: nothing left, and it says so with its description.
    pranko->SetUsedInventory(nullptr);
    // Emptied drawers still accept a search, so true says nothing about a find; the inventory
    // does.
    EXPECT_TRUE(WalkAndUse(drawers));
    drawers->OnFinishAnimationCompelted();
    EXPECT_TRUE(inventory.InventoryItems.empty());
}

TEST_F(SampleHouseItems, TheLockedCupboardAndThePillowShowTheirTexts) {
    auto* cupboard = Item<zdr::SearchItem>("Zone03/Cupboard");
    auto* pillow = Item<zdr::InspectItem>("Zone06/Pillow");
    ASSERT_TRUE(cupboard && pillow);
    // Used from where he stands, without a walk. Last() gives the newest text, so it is read
    // before the pillow adds its own.
    EXPECT_FALSE(cupboard->Use(pranko));
    EXPECT_EQ(hud->Last(), "Locked. Grumbold keeps the biscuits in there.");
    EXPECT_FALSE(WalkAndUse(pillow));
    EXPECT_EQ(hud->Last(), "Something hard is hidden under the pillow... Grumbold's spare glasses!");
}

TEST_F(SampleHouseItems, PrankoHidesInTheWardrobe) {
    auto* wardrobe = Item<zdr::HideItem>("Zone06/Wardrobe");
    ASSERT_TRUE(wardrobe);
    EXPECT_TRUE(WalkAndUse(wardrobe));
    EXPECT_TRUE(pranko->Hiding);
    EXPECT_EQ(wardrobe->AnimController->AnimState(), zdr::ItemAnimationState::N2TrickItemExtra2) << "eyes in the gap";
    // No frame runs before the next check, so Unhide() itself has to change the wardrobe's state.
    pranko->Unhide();
    EXPECT_EQ(wardrobe->AnimController->AnimState(), zdr::ItemAnimationState::WardrobeIdle);
}

}  // namespace
