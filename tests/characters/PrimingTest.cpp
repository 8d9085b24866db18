/*
 * Checks what priming changes besides the Primed flag: the use point, the item's position, the
 * object in Pranko's hand and the items linked to the primed one. Fields are set before
 * world.Begin where the start matters, because the start itself calls SetPrimed and so already
 * shifts or flips the use point.
 */
#include <gtest/gtest.h>

#include "ItemWorld.h"

namespace {

using itemtest::ItemWorld;
using zdr::InventoryType;

TEST(SetPrimed, ToggledTwiceTheUsePointComesBackButTheItemStaysMoved) {
    ItemWorld world;
    zdr::Item& lamp = world.AddItem("Lamp", {1, 0, 0});
    lamp.DeltaLocation = {0.5f, 0, 0};
    lamp.DeltaPrimedLocation = {0.25f, 0, 0};
    lamp.PrimedOffset = {0, 1, 0};
    lamp.Primed = true;  // start primes once: the use point moves there already
    world.Begin();
    EXPECT_FLOAT_EQ(lamp.DeltaLocation.x, 0.75f);
    EXPECT_FLOAT_EQ(lamp.position().y, 1);
    lamp.SetPrimed(false);
    EXPECT_FLOAT_EQ(lamp.DeltaLocation.x, 0.5f);
    EXPECT_FLOAT_EQ(lamp.position().y, 1) << "unpriming does not move it back";
    lamp.SetPrimed(false);
    EXPECT_FLOAT_EQ(lamp.DeltaLocation.x, 0.25f) << "not idempotent: each call moves the use point";
    // Two more calls take the use point from 0.25 to 0.75 in steps of 0.25. Each priming also adds
    // the offset's 1 to the height, so y goes from 1 to 3.
    lamp.SetPrimed(true);
    lamp.SetPrimed(true);
    EXPECT_FLOAT_EQ(lamp.DeltaLocation.x, 0.75f);
    EXPECT_FLOAT_EQ(lamp.position().y, 3);
}

TEST(SetPrimed, AWaterPuddleFlipsItsUsePointOnEveryChangeAndATrickCanHoldThePrime) {
    ItemWorld world;
    zdr::Item& puddle = world.AddItem("WaterPuddle");
    puddle.DeltaLocation = {0.4f, 0, 0};
    puddle.FinalDeltaLocationNormal = {-1, 0, 0};
    zdr::Item& box = world.AddItem("Box");
    box.DontPrimeWhileTricked = true;
    world.Begin();
    EXPECT_FLOAT_EQ(puddle.DeltaLocation.x, -0.4f) << "the start's SetPrimed already flips it";
    puddle.SetPrimed(true);
    EXPECT_FLOAT_EQ(puddle.DeltaLocation.x, 0.4f);
    EXPECT_FLOAT_EQ(puddle.FinalDeltaLocationNormal.x, -1);
    // Tricked must be set before the call, since the refusal depends on both flags.
    box.Tricked = true;
    box.SetPrimed(true);
    EXPECT_FALSE(box.Primed);
}

TEST(PrankoPrime, ChangesTheObjectInUseAndFollowsTheChainWithoutLooping) {
    ItemWorld world;
    zdr::Item& tap = world.AddItem("Tap");
    zdr::Item& sink = world.AddItem("Sink");
    tap.PrimedInventoryType = InventoryType::IT_Fullbottle;
    tap.ObjectToPrimeWhenPrimed = &sink;
    tap.UnlockObjectToPrime = true;
    sink.Locked = true;
    // Priming the tap primes the sink, which points back at the tap. The chain has to stop at an
    // item it has already reached, or the call below would never return.
    sink.ObjectToPrimeWhenPrimed = &tap;  // a content cycle
    world.Begin();
    auto bottle = ItemWorld::Object(InventoryType::IT_Emptybottle);
    world.Hold(bottle);
    EXPECT_TRUE(tap.PrankoPrime(world.pranko));
    EXPECT_TRUE(tap.Primed);
    EXPECT_TRUE(sink.Primed);
    EXPECT_FALSE(sink.Locked);
    EXPECT_EQ(bottle->Type, InventoryType::IT_Fullbottle);

    // Nothing in use: the type change does nothing, the priming still happens.
    zdr::Item& well = world.AddItem("Well");
    well.PrimedInventoryType = InventoryType::IT_Fuel;
    world.pranko->SetUsedInventory(nullptr);
    EXPECT_TRUE(well.PrankoPrime(world.pranko));
    EXPECT_TRUE(well.Primed);
}

}  // namespace
