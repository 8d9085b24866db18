#include <gtest/gtest.h>

#include "ItemWorld.h"
#include "game/items/SearchItem.h"

namespace {

using itemtest::ItemWorld;
using zdr::InventoryType;

// The snake remembers, for its level, that the mouse was primed on it: from
// then on the mouse carrying a rat is primed there at once, which before
// the feeding it is not.
TEST(NamedRooms, TheSnakeRemembersItsFeedingAndThenPrimesTheMouseWithARat) {
    ItemWorld world;
    auto& snake = world.AddItem("Snake");
    auto& mouse = world.AddItem("Mouse");
    auto& box = world.AddItem<zdr::SearchItem>("Box");
    mouse.RequirePriming = true;
    mouse.InventoryToAdd = &box;
    snake.RequirePriming = true;
    world.Begin();

    auto tryRat = [&] {
        const auto rat = ItemWorld::Object(InventoryType::IT2_Rat, &mouse);
        world.Hold(rat);
        snake.Use(world.pranko);
        return rat;
    };
    // Not its priming place and not fed yet: the rat does nothing for the mouse.
    tryRat();
    EXPECT_FALSE(mouse.Primed);

    // Fed at its priming place: the rat turns into the snake and the box gets a rat again.
    mouse.PrimingItem = &snake;
    const auto fed = tryRat();
    EXPECT_TRUE(snake.Primed);
    EXPECT_EQ(fed->Type, InventoryType::IT2_Snake);
    EXPECT_TRUE(box.HasInventoryItems());
    EXPECT_TRUE(mouse.Primed);

    mouse.PrimingItem = nullptr;
    mouse.Primed = false;
    tryRat();
    EXPECT_TRUE(mouse.Primed);
}

// An item's rules follow its name: renamed, it answers with the new name's.
TEST(NamedRooms, ARenamedItemTakesTheRulesOfItsNewName) {
    ItemWorld world;
    auto& item = world.AddItem("Puddle");
    item.DeltaLocation = {1, 0, 0};
    world.Begin();
    item.SetPrimed(true);
    EXPECT_FLOAT_EQ(item.DeltaLocation.x, 1);
    item.gameObject().SetName("WaterPuddle");
    item.SetPrimed(false);
    EXPECT_FLOAT_EQ(item.DeltaLocation.x, -1);
    item.gameObject().SetName("Puddle");
    item.SetPrimed(false);
    EXPECT_FLOAT_EQ(item.DeltaLocation.x, -1);
}

// The chair falls apart on the second element of its user's sequence, and
// only once its book was tricked.
TEST(NamedRooms, TheChairFallsApartOnItsSecondElementOnlyOnceItsBookWasTricked) {
    const struct {
        bool bookTricked;
        int index;
        bool hidden;
    } cases[] = {{false, 2, false}, {true, 1, false}, {true, 2, true}, {true, 3, false}};
    for (const auto& c : cases) {
        ItemWorld world;
        auto& chair = world.AddItem("ChairAssembly");
        auto& book = world.AddItem("ChairAssemblyBook");
        world.Begin();
        book.GotTricked = c.bookTricked;
        chair.OnUserSequenceStep(zdr::PawnRole::Grumbold, c.index);
        EXPECT_EQ(chair.IsHidden, c.hidden) << "book tricked " << c.bookTricked << ", element " << c.index;
        EXPECT_EQ(chair.CurrentSequenceIndex, c.index);
    }
}

}  // namespace
