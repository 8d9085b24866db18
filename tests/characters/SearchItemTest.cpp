/*
 * Drives the containers Pranko searches or hides in through public calls in a small test world,
 * then reads back their fields and the state of their look. Drawer builds the container that the
 * search tests share, and Take plays both halves of one search on it. Options that shape an item
 * are set before Begin, because the zone lists and the starting look are expected to be ready
 * right after it. Tricked and Primed are changed later, as they would be during play.
 */
#include <gtest/gtest.h>

#include "ItemWorld.h"
#include "../support/TestAnimation.h"
#include "game/animation/ItemAnimationController.h"
#include "game/items/HideItem.h"
#include "game/items/SearchItem.h"

namespace {

using itemtest::ItemWorld;
using zdr::InventoryType;
using zdr::ItemAnimationState;

// A drawer with an open picture and a controller holding its four looks.
zdr::SearchItem& Drawer(ItemWorld& world, std::vector<std::shared_ptr<zdr::Inventory>> inside) {
    // AnimController is not set here. The controller sits on a child object, and the tests reach
    // it through the drawer only after Begin.
    auto& drawer = world.AddItem<zdr::SearchItem>("Drawer");
    auto& open = world.scene().CreateObject("DrawerOpen", &drawer.gameObject());
    drawer.OpenObject = &open;
    auto* controller = world.scene().CreateObject("Look", &drawer.gameObject()).AddComponent<zdr::ItemAnimationController>();
    // Four different states are used so that the one showing tells which field was chosen:
    // CakeNormal for full, CakeDead for empty, CakeLit for primed and CakeTNT for tricked.
    for (ItemAnimationState s : {ItemAnimationState::CakeNormal, ItemAnimationState::CakeDead,
                                 ItemAnimationState::CakeLit, ItemAnimationState::CakeTNT})
        controller->Animations.push_back(testsupport::TwoFrameLook(s, zdr::AnimationType::Single));
    drawer.FullAnimation = ItemAnimationState::CakeNormal;
    drawer.EmptyAnimation = ItemAnimationState::CakeDead;
    drawer.PrimedAnimation = ItemAnimationState::CakeLit;
    drawer.TrickedAnimation = ItemAnimationState::CakeTNT;
    drawer.InventoryItems = std::move(inside);
    return drawer;
}

// Pranko's part of a take: the accepted use, then the end of his animation.
bool Take(ItemWorld& world, zdr::SearchItem& drawer) {
    // A refused use returns before the end of the animation is reported, so callers must assert on
    // the result before they look at the inventory.
    if (!drawer.Use(world.pranko)) return false;
    // No frame runs in this helper, so the end of the animation has to be reported by hand.
    drawer.OnFinishAnimationCompelted();
    return true;
}

TEST(SearchItem, TakingGivesTheObjectsTheirSourceAndEmptiesTheContainer) {
    ItemWorld world;
    auto cork = ItemWorld::Object(InventoryType::IT_Cork);
    auto pins = ItemWorld::Object(InventoryType::IT_Pins);
    auto& drawer = Drawer(world, {cork, pins});
    // The flag limits the link back to the drawer, not the number taken: both objects move over
    // and the count becomes 2, but only the cork points at the drawer.
    drawer.AssignFirstInventoryOnly = true;
    world.Begin();
    ASSERT_TRUE(Take(world, drawer));
    ASSERT_EQ(world.inventory->InventoryItems.size(), 2u);
    EXPECT_EQ(world.inventory->InventoryItems[0], cork);
    EXPECT_EQ(cork->Item.get(), &drawer);
    EXPECT_EQ(pins->Item.get(), nullptr) << "only the first remembers the drawer";
    EXPECT_EQ(drawer.AcquiredInventoryCount, 2);
    EXPECT_FALSE(drawer.HasInventoryItems());
    EXPECT_TRUE(drawer.Used);
    EXPECT_EQ(drawer.AnimController->AnimState(), ItemAnimationState::CakeDead);
}

TEST(SearchItem, AKeptFullContainerRefillsUntilPrankoCarriesItsObject) {
    ItemWorld world;
    auto bucket = ItemWorld::Object(InventoryType::IT_Soil);
    auto& pile = Drawer(world, {bucket});
    pile.KeepFull = true;
    // Two takes are needed: the first lowers the count from 2 to 1 and leaves the pile full, the
    // second turns KeepFull off and empties it.
    pile.TakeItemCount = 2;
    world.Begin();
    ASSERT_TRUE(Take(world, pile));
    EXPECT_TRUE(pile.HasInventoryItems()) << "the first take leaves it full";
    EXPECT_TRUE(pile.KeepFull);
    EXPECT_EQ(pile.TakeItemCount, 1);
    ASSERT_TRUE(Take(world, pile));
    EXPECT_FALSE(pile.KeepFull) << "he carries it now";
    EXPECT_FALSE(pile.HasInventoryItems());
}

TEST(SearchItem, TheContainerStaysOpenLongerWhenNothingWasTakenBefore) {
    ItemWorld world;
    auto& drawer = Drawer(world, {});
    world.Begin();
    ASSERT_TRUE(drawer.Use(world.pranko));
    EXPECT_TRUE(drawer.IsOpen());
    // Nothing was acquired before, so the longer time applies. Frames last 0.02 s: 74 of them make
    // 1.48 s, just short of 1.5, and two more make 1.52 s.
    EXPECT_FLOAT_EQ(drawer.CloseTime, 1.5f);
    world.Frame(74);  // 1.48 s
    EXPECT_TRUE(drawer.IsOpen());
    world.Frame(2);
    EXPECT_FALSE(drawer.IsOpen());

    // One earlier acquisition is enough to shorten the time to 1.0 s, although the drawer is just
    // as empty as before.
    drawer.AcquiredInventoryCount = 1;
    ASSERT_TRUE(drawer.Use(world.pranko));
    EXPECT_FLOAT_EQ(drawer.CloseTime, 1.0f);
    drawer.SearchingItem = false;  // a single object: no timer runs
    // Zeroing the time first makes any write visible, since a running timer would put 1.0 back
    // here.
    drawer.CloseTime = 0;
    ASSERT_TRUE(drawer.Use(world.pranko));
    EXPECT_FLOAT_EQ(drawer.CloseTime, 0);
}

TEST(SearchItem, ItsLookFollowsTheTrickAndPrimeStateOncePerChange) {
    ItemWorld world;
    auto& drawer = Drawer(world, {});
    world.Begin();
    zdr::ItemAnimationController& look = *drawer.AnimController;
    EXPECT_EQ(look.AnimState(), ItemAnimationState::CakeNormal);
    struct Step {
        bool tricked, primed;
        ItemAnimationState look;
    };
    // Each step changes at least one flag from the step before. Both flags together give the empty
    // look and not either flag's own, while neither flag gives the full look even though this
    // drawer holds nothing.
    const Step steps[] = {
        {false, true, ItemAnimationState::CakeLit},
        {true, true, ItemAnimationState::CakeDead},
        {true, false, ItemAnimationState::CakeTNT},
        {false, false, ItemAnimationState::CakeNormal},
    };
    for (const Step& s : steps) {
        drawer.Tricked = s.tricked;
        drawer.Primed = s.primed;
        // Setting the flags does not change the look by itself; the frame picks it up.
        world.Frame();
        EXPECT_EQ(look.AnimState(), s.look) << s.tricked << s.primed;
    }
    // The same state again replays nothing.
    look.PlayAnimationDirectly(ItemAnimationState::CakeDead);
    // The flags have not moved since the last step, so the look forced by hand survives. If the
    // look were chosen afresh in each frame, CakeNormal would come back here.
    world.Frame();
    EXPECT_EQ(look.AnimState(), ItemAnimationState::CakeDead);
}

TEST(SearchItem, ZoneChangesPlayTheOppositeLookUnlessTricked) {
    ItemWorld world;
    auto& drawer = Drawer(world, {});
    drawer.EnterZone = ItemAnimationState::CakeLit;
    drawer.LeaveZone = ItemAnimationState::CakeTNT;
    world.Begin();
    // A search item with zone looks joins the search lists of its zone, and the plain ZoneEnter
    // list stays empty.
    ASSERT_EQ(world.zone->ZoneEnterSearch.size(), 1u);
    ASSERT_EQ(world.zone->ZoneLeaveSearch.size(), 1u);
    EXPECT_TRUE(world.zone->ZoneEnter.empty());
    zdr::Zone* hall = world.scene().CreateObject("Zone02").AddComponent<zdr::Zone>();
    // The zone is assigned directly so that he starts outside without any look being played; the
    // ChangeZone call after it is then a real entry into the drawer's room.
    world.pranko->Zone = hall;
    world.pranko->ChangeZone(world.zone);
    EXPECT_EQ(drawer.AnimController->AnimState(), ItemAnimationState::CakeTNT) << "entering plays the leave look";
    world.pranko->ChangeZone(hall);
    EXPECT_EQ(drawer.AnimController->AnimState(), ItemAnimationState::CakeLit);
    drawer.Tricked = true;
    world.pranko->ChangeZone(world.zone);
    world.pranko->ChangeZone(hall);
    EXPECT_EQ(drawer.AnimController->AnimState(), ItemAnimationState::CakeLit);
}

TEST(HideItem, PrankoHidesInsideAndComesOutWithHisLeaveAnimation) {
    ItemWorld world;
    auto& wardrobe = world.AddItem<zdr::HideItem>("Wardrobe");
    wardrobe.HidePranko = true;
    world.Begin();
    ASSERT_TRUE(wardrobe.Use(world.pranko));
    EXPECT_TRUE(world.pranko->Hiding);
    EXPECT_EQ(world.pranko->HidingItem.get(), &wardrobe);
    EXPECT_TRUE(world.pranko->AnimController->Hidden);
    world.pranko->Unhide();
    EXPECT_FALSE(world.pranko->Hiding);
    EXPECT_FALSE(world.pranko->AnimController->Hidden);
    // The leaving mark lasts from Unhide until the leave animation is reported as complete, and
    // the wardrobe is still remembered as the last hiding place after he is out.
    EXPECT_TRUE(wardrobe.PrankoLeaving);
    EXPECT_EQ(world.PrankoAnim(), zdr::AnimationState::Hide_Out);
    EXPECT_EQ(world.pranko->LastHidingItem.get(), &wardrobe);
    wardrobe.OnUseAnimationCompleted();
    EXPECT_FALSE(wardrobe.PrankoLeaving);
}

}  // namespace
