/*
 * Checks carried objects at three levels: the icon paths and numbers of the kinds, the texts and
 * edition of a single Inventory record, and the list kept by InventoryManager. The icon tests call
 * plain functions and need no setup. The record tests look their texts up in the shared
 * LocalizationManager strings, which the fixture fills before each test. The manager test runs in
 * a whole ItemWorld, since using an object also changes Pranko's state.
 */
#include <gtest/gtest.h>

#include "ItemWorld.h"
#include "engine/core/ClassState.h"
#include "game/core/LocalizationManager.h"
#include "game/world/Inventory.h"
#include "game/items/InventoryManager.h"
#include "game/world/InventoryType.h"

namespace {

using zdr::Inventory;
using zdr::InventoryType;

// The three paths stand in the order IconPaths returns them: hovered, normal, pressed.
struct IconCase {
    InventoryType type;
    bool zdr2;
    const char* hov;
    const char* norm;
    const char* pres;
};

// A first edition path drops IT_, puts the rest in lower case after I_ and ends in _hov, _norm or
// _pres, so IT_Key gives inventory/I_key_hov. A second edition path has its own folder, no I_, and
// ends in _hovered, _std or _down, so IT2_Ruby2 gives inventory2/ruby2_std.
TEST(InventoryIcons, PathsFollowTheMemberNameAndTheEditionsFolderAndSuffixes) {
    const IconCase cases[] = {
        {InventoryType::IT_Key, false, "inventory/I_key_hov", "inventory/I_key_norm", "inventory/I_key_pres"},
        {InventoryType::IT_Laxative_beer, false, "inventory/I_laxative_beer_hov", "inventory/I_laxative_beer_norm",
         "inventory/I_laxative_beer_pres"},
        {InventoryType::IT2_Bucket_empty, true, "inventory2/bucket_empty_hovered", "inventory2/bucket_empty_std",
         "inventory2/bucket_empty_down"},
        {InventoryType::IT2_Ruby2, true, "inventory2/ruby2_hovered", "inventory2/ruby2_std", "inventory2/ruby2_down"},
    };
    for (const IconCase& c : cases) {
        const auto paths = Inventory::IconPaths(c.type, c.zdr2);
        EXPECT_EQ(paths[0], c.hov);
        EXPECT_EQ(paths[1], c.norm);
        EXPECT_EQ(paths[2], c.pres);
    }
}

// IT_NONE, at 67, sits between the editions: the second one's kinds run from 68 to 170, and 171 is
// past the end and has an empty name. A member added in the middle would shift the numbers after
// it and fail here.
TEST(InventoryIcons, TheKindsAreNumberedAsBothEditionsStoreThem) {
    EXPECT_EQ(zdr::InventoryTypeName(InventoryType::IT_Antispot), "IT_Antispot");
    EXPECT_EQ(static_cast<int>(InventoryType::IT_Wrench), 66);
    EXPECT_EQ(static_cast<int>(InventoryType::IT_NONE), 67);
    EXPECT_EQ(zdr::InventoryTypeName(static_cast<InventoryType>(68)), "IT2_Air_pump");
    EXPECT_EQ(zdr::InventoryTypeName(static_cast<InventoryType>(170)), "IT2_Ruby2");
    EXPECT_EQ(zdr::InventoryTypeName(static_cast<InventoryType>(171)), "");
    EXPECT_FALSE(zdr::IsSecondEditionType(InventoryType::IT_NONE));
    EXPECT_TRUE(zdr::IsSecondEditionType(InventoryType::IT2_Air_pump));
}

// The strings are shared by the whole program, so they are filled after the reset, which then
// cannot undo them, and class state is reset again once the test is over.
class InventoryRecord : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ClassState::ResetAll();
        auto& t = zdr::LocalizationManager::Strings;
        t["KEY_NAME"] = "Key";
        t["KEY_DESC"] = "A small key.";
        t["KEY_PNAME"] = "Bent key";
        t["KEY_PDESC"] = "It will not turn now.";
        t["KEY_WRONG"] = "Not here.";
    }
    void TearDown() override { engine::ClassState::ResetAll(); }
};

TEST_F(InventoryRecord, InitializeLocalizesAndChangeTypeTakesThePrimedTextsEveryTime) {
    Inventory inv(InventoryType::IT_Key, "KEY_NAME", "KEY_DESC", "KEY_PNAME", "KEY_PDESC", "KEY_WRONG", false, false);
    inv.Initialize(false);
    EXPECT_EQ(inv.NameString, "Key");
    EXPECT_EQ(inv.DescriptionString, "A small key.");
    EXPECT_EQ(inv.WrongZoneTooltip, "Not here.");
    EXPECT_EQ(inv.NameStringCode(), "KEY_NAME") << "the key is kept the first time";

    // The name now comes from KEY_PNAME and the icon from the new kind.
    inv.ChangeType(InventoryType::IT_Pigkey);
    EXPECT_EQ(inv.Type, InventoryType::IT_Pigkey);
    EXPECT_EQ(inv.NameString, "Bent key");
    EXPECT_EQ(inv.IconBasePath(), "inventory/I_pigkey");
    // Going back to the first kind restores its icon but not its first name: the texts follow the
    // act of changing, not the kind.
    inv.ChangeType(InventoryType::IT_Key);
    EXPECT_EQ(inv.NameString, "Bent key") << "a second change shows the primed texts again";
    EXPECT_EQ(inv.DescriptionString, "It will not turn now.");
}

// The new kind alone decides the edition. The record is built for the first edition, and each
// change resets ZDR2Inventory to match, so the same key moves from inventory/I_key to
// inventory2/key and back.
TEST_F(InventoryRecord, ChangingToTheOtherEditionsKindLooksInThatEditionsFolder) {
    Inventory inv(InventoryType::IT_Key, "KEY_NAME", "KEY_DESC", "KEY_PNAME", "KEY_PDESC", false);
    inv.ChangeType(InventoryType::IT2_Key);
    EXPECT_TRUE(inv.ZDR2Inventory);
    EXPECT_EQ(inv.IconBasePath(), "inventory2/key");
    inv.ChangeType(InventoryType::IT_Key);
    EXPECT_FALSE(inv.ZDR2Inventory);
    EXPECT_EQ(inv.IconBasePath(), "inventory/I_key");
}

TEST(InventoryManagerTest, RemovingAKindTakesTheFirstOneTakenAndKeepsTheRecordsShared) {
    itemtest::ItemWorld world;
    world.Begin();
    zdr::InventoryManager& m = *world.inventory;
    auto first = itemtest::ItemWorld::Object(InventoryType::IT_Egg);
    auto second = itemtest::ItemWorld::Object(InventoryType::IT_Egg);
    auto glue = itemtest::ItemWorld::Object(InventoryType::IT_Glue);
    std::vector<Inventory*> told;
    // The listener should hear of each added record once, in list order, and not of the null
    // entry.
    m.OnInventoryAdded.Subscribe([&](Inventory* inv) { told.push_back(inv); });
    m.AddInventory({first, glue, nullptr, second});
    ASSERT_EQ(m.InventoryItems.size(), 3u) << "an empty entry carries nothing";
    EXPECT_EQ(told, (std::vector<Inventory*>{first.get(), glue.get(), second.get()}));
    EXPECT_EQ(m.InventoryItems[0], first) << "the record itself, not a copy";
    EXPECT_FALSE(m.HasInventory(InventoryType::IT_NONE));
    // The list goes from egg, glue, egg to glue, egg: one record leaves, the earliest, and the
    // rest keep their order.
    m.RemoveInventory(InventoryType::IT_Egg);
    ASSERT_EQ(m.InventoryItems.size(), 2u);
    EXPECT_EQ(m.InventoryItems[0], glue);
    EXPECT_EQ(m.InventoryItems[1], second);
    m.RemoveInventory(InventoryType::IT_Key);  // not carried: nothing
    EXPECT_EQ(m.InventoryItems.size(), 2u);
    // The manager's answer follows what Pranko holds. Holding the glue puts him in Action, and an
    // empty hand puts him back in Hover.
    world.pranko->SetUsedInventory(glue);
    EXPECT_TRUE(m.IsUsingInventory(InventoryType::IT_Glue));
    EXPECT_EQ(world.pranko->State, zdr::PrankoState::Action);
    world.pranko->SetUsedInventory(nullptr);
    EXPECT_EQ(world.pranko->State, zdr::PrankoState::Hover);
}

}  // namespace
