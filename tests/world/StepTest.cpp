/*
 * Checks how a Step, one leg of a Path, is filled by its constructors and by Pawn::StepToItem. The
 * fixture puts a door, a staircase and an item under one zone, and the tests read the steps built
 * from them without running the scene. What counts is which flags and references each way of
 * building sets and which it leaves empty.
 */
#include <gtest/gtest.h>

#include "game/nav/Path.h"
#include "game/world/Pawn.h"
#include "game/world/Transition.h"
#include "game/nav/Zone.h"
#include "WorldFixture.h"

using engine::Vector3;
using zdr::Door;
using zdr::Step;

namespace {

class StepTest : public worldtest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        auto& z = scene.CreateObject("Zone01");
        zone = z.AddComponent<zdr::Zone>();
        auto& d = scene.CreateObject("BackDoor", &z);
        d.SetPosition({2, 1, 0});
        door = d.AddComponent<Door>();
        // Door, stairs and item all ask to be walked up to, so a step without IsUp shows a rule of
        // Step and not a missing setting.
        door->ShouldWalkUp = true;
        auto& t = scene.CreateObject("Stairs", &z);
        t.SetPosition({-3, 0, 0});
        stairs = t.AddComponent<zdr::Transition>();
        stairs->ShouldWalkUp = true;
        auto& i = scene.CreateObject("Fridge", &z);
        i.SetPosition({4, 0, 0});
        item = i.AddComponent<zdr::Item>();
        item->DeltaLocation = {0.5f, -1, 0};
        item->ShouldWalkUp = true;
        item->ComplexMove = true;
    }
    // Owns the objects behind the pointers below.
    engine::Scene scene{"T"};
    zdr::Zone* zone = nullptr;
    Door* door = nullptr;
    zdr::Transition* stairs = nullptr;
    zdr::Item* item = nullptr;
};

TEST_F(StepTest, ThroughADoorOrStairs) {
    const Step portal(door);
    EXPECT_TRUE(portal.IsPortal);
    EXPECT_FALSE(portal.IsTransition);
    EXPECT_TRUE(portal.IsUp);
    EXPECT_EQ(portal.TargetLocation, Vector3(2, 1, 0));
    EXPECT_EQ(portal.TargetDoor.get(), door);
    EXPECT_EQ(portal.Target.get(), door);
    EXPECT_FALSE(portal.TargetTransition);

    // The cast picks the constructor for doors, yet the step still recognises the staircase, so
    // the object decides and not the pointer's type.
    const Step up(static_cast<Door*>(stairs));
    EXPECT_TRUE(up.IsTransition);
    EXPECT_FALSE(up.IsPortal);
    EXPECT_FALSE(up.IsUp) << "stairs are never walked up to";
    EXPECT_EQ(up.TargetTransition.get(), stairs);
    EXPECT_EQ(up.TargetDoor.get(), stairs);
    EXPECT_EQ(up.Target.get(), stairs);
    EXPECT_EQ(up.TargetLocation, Vector3(-3, 0, 0));

    // A bare nullptr would not say which constructor is meant.
    const Step none(static_cast<Door*>(nullptr));
    EXPECT_FALSE(none.IsPortal || none.IsTransition || none.Target);
}

TEST_F(StepTest, ToAnItemWithAndWithoutOffset) {
    const Step use = zdr::Pawn::StepToItem(item);
    EXPECT_TRUE(use.IsItem);
    EXPECT_TRUE(use.IsUp);
    EXPECT_TRUE(use.ItemOverrideY);
    EXPECT_EQ(use.Target.get(), item);
    EXPECT_EQ(use.TargetLocation, Vector3(4.5f, -1, 0)) << "the item's use point, not its position";
    EXPECT_FALSE(use.TargetDoor);

    // The extra offset is added to the item's own: 4 + 0.5 + 1 = 5.5 and 0 - 1 + 2 = 1.
    const Step shifted = zdr::Pawn::StepToItem(item, {1, 2, 0});
    EXPECT_EQ(shifted.TargetLocation, Vector3(5.5f, 1, 0));
}

TEST_F(StepTest, LocationsWithAndWithoutZoneChange) {
    const Step plain(Vector3{1, 2, 3});
    EXPECT_EQ(plain.TargetLocation, Vector3(1, 2, 3));
    EXPECT_FALSE(plain.TransferToZone || plain.ComplexMove || plain.IsItem || plain.IsPortal);

    // The middle argument sets ComplexMove. The last may be a door, where TargetTransition takes
    // only a staircase, or a zone to transfer to.
    const Step leg({1, 2, 3}, true, door);
    EXPECT_TRUE(leg.ComplexMove);
    EXPECT_FALSE(leg.TargetTransition) << "an ordinary door is no staircase";
    const Step stairLeg({1, 2, 3}, true, stairs);
    EXPECT_EQ(stairLeg.TargetTransition.get(), stairs);
    EXPECT_FALSE(stairLeg.TargetDoor) << "only the door constructor sets the door";

    const Step move({0, 1, 0}, zone);
    EXPECT_TRUE(move.TransferToZone);
    EXPECT_EQ(move.EndZone.get(), zone);
    EXPECT_FALSE(move.ComplexMove);
    const Step complexMove({0, 1, 0}, true, zone);
    EXPECT_TRUE(complexMove.TransferToZone && complexMove.ComplexMove);

    const Step empty;
    EXPECT_EQ(empty.TargetLocation, Vector3());
    EXPECT_FALSE(empty.Target || empty.EndZone || empty.TargetDoor);
}

TEST_F(StepTest, APathStartsEmptyAndKeepsItsOrder) {
    zdr::Path path;
    EXPECT_TRUE(path.Steps.empty());
    path.Steps.emplace_back(door);
    path.Steps.push_back(zdr::Pawn::StepToItem(item));
    EXPECT_EQ(path.Steps[0].Target.get(), door);
    EXPECT_EQ(path.Steps[1].Target.get(), item);
}

}  // namespace
