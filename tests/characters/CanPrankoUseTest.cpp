/*
 * Checks what one use of an item by Pranko leads to: the returned result, the item's WrongTrick
 * flag, the animation he shows and the last speech bubble. RunCase builds a fresh world for each
 * table row, so rows share no state and their order is free. It makes the item, starts the world,
 * lets the row arrange its conditions, puts the chosen object in his hand and only then calls Use.
 * The two longer tests follow one item through several uses instead, where the state left by one
 * use decides the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "ItemWorld.h"
#include "game/items/GroundItem.h"
#include "game/world/IDexterityGame.h"
#include "game/items/InspectItem.h"
#include "game/items/SearchItem.h"
#include "game/items/TrickItem.h"
#include "game/world/Door.h"

namespace {

using itemtest::ItemWorld;
using zdr::AnimationState;
using zdr::InventoryType;

// A dexterity game that only counts its starts.
class CountingGame : public engine::Component, public zdr::IDexterityGame {
public:
    int starts = 0;
    void StartDexterityGame(zdr::Item*) override { ++starts; }
    void OnGuardedItemFrame() override {}
};

// One use of `item` by Pranko: what the scene held, what he had in use.
struct Use {
    ItemWorld& world;
    zdr::Item& item;
    zdr::Item& other;  // another item of the level: a priming place, a source
    // Null means empty hands. The arrange step only picks the object; RunCase passes it to
    // world.Hold afterwards.
    std::shared_ptr<zdr::Inventory> inv;
    // `from` becomes the object's source item, which the rows about priming elsewhere depend on.
    void Hold(InventoryType type, zdr::Item* from = nullptr) { inv = ItemWorld::Object(type, from); }
};

// One row of the table. A null arrange or check is skipped, and an empty bubble means that speech
// is not checked, not that none was shown.
struct Case {
    const char* what;
    std::function<zdr::Item&(ItemWorld&)> make;  // the item used
    std::function<void(Use&)> arrange;
    bool result;
    bool wrong;
    AnimationState anim;          // what Pranko shows after (Walk_Left: untouched)
    std::optional<std::string> bubble;  // the last speech bubble
    std::function<void(Use&)> check;
};

zdr::Item& Plain(ItemWorld& w) { return w.AddItem("Thing"); }

template <class T>
std::function<zdr::Item&(ItemWorld&)> Named(const char* name) {
    // The written return type matters: without it the lambda would return a copy of the item by
    // value. Only the pointer to the name is captured, so the name must outlive the function, as
    // the string literals in the rows do.
    return [name](ItemWorld& w) -> zdr::Item& { return w.AddItem<T>(name); };
}

void RunCase(const Case& c) {
    SCOPED_TRACE(c.what);
    ItemWorld world;
    zdr::Item& item = c.make(world);
    zdr::Item& other = world.AddItem("Other");
    world.Begin();
    // After the start, which localizes the texts.
    item.DescriptionString = "DESC";
    // Distinct marker texts let a row tell which of the item's strings reached the bubble.
    item.NotPrimedTooltip = "NOT_PRIMED";
    item.MultipleItemsString = "ONE_IS_ENOUGH";
    Use use{world, item, other, nullptr};
    // Runs after the default texts are set, so a row may replace them, as the locked item does
    // with LOCKED_DESC.
    if (c.arrange) c.arrange(use);
    world.Hold(use.inv);
    world.pranko->AnimController->PlayLoopingAnimation(AnimationState::Walk_Left);
    // Drops bubbles from the set-up, so that a checked text comes from the use itself.
    world.hud->bubbles.clear();

    EXPECT_EQ(item.Use(world.pranko), c.result);
    EXPECT_EQ(item.WrongTrick, c.wrong);
    EXPECT_EQ(world.PrankoAnim(), c.anim);
    if (c.bubble) {
        EXPECT_EQ(world.hud->Last(), *c.bubble);
    }
    // False does not always mean that nothing happened: the fuel row primes its item and still
    // returns false, so it too must leave UsedInventory empty.
    if (!c.result) {
        EXPECT_FALSE(item.UsedInventory) << "a refused use forgets the object";
    }
    if (c.check) c.check(use);
}

// Must stay the animation that RunCase starts before the use, or the untouched rows compare
// against the wrong state.
constexpr AnimationState kUntouched = AnimationState::Walk_Left;
constexpr AnimationState kStand = AnimationState::Stand_Left;
constexpr AnimationState kRefused = AnimationState::NoNo;

// Reaches the blocked state through Fix() itself, on a tricked valve that requires glue. The cast
// is unchecked, so call it only in rows whose item is a TrickItem.
void BlockValve(Use& u) {
    auto& valve = static_cast<zdr::TrickItem&>(u.item);
    valve.BlockValveAfterFix = true;
    valve.RequiredInventory = InventoryType::IT_Glue;
    valve.Tricked = true;
    valve.Fix();
}

// Rows that set several conditions at once show which rule wins: a blocked valve holding its
// required glue is still refused as blocked.
TEST(CanPrankoUse, TheRulesInTheirOrder) {
    const Case cases[] = {
        {"a plain item with nothing in hand is used", Plain, nullptr, true, false, kUntouched, std::nullopt,
         [](Use& u) { EXPECT_TRUE(u.item.Used); }},
        {"an object on a plain item is refused even when it is the one required", Plain,
         [](Use& u) {
             // The required kind and the held kind match, yet the use is refused. In the last row
             // a required object is accepted, but there RequirePriming is set and the object has
             // no source.
             u.item.RequiredInventory = InventoryType::IT_Glue;
             u.Hold(InventoryType::IT_Glue, &u.other);
         },
         false, false, kRefused, std::nullopt, nullptr},
        {"an item needing glue, tried empty-handed: he stands and the description shows", Plain,
         [](Use& u) { u.item.RequiredInventory = InventoryType::IT_Glue; }, false, false, kStand, "DESC",
         nullptr},
        {"a valve blocked by its repair refuses even the balloon", Named<zdr::TrickItem>("Valve"),
         [](Use& u) {
             BlockValve(u);
             u.Hold(InventoryType::IT_Balloon, &u.other);
         },
         false, true, kRefused, std::nullopt, nullptr},
        {"a valve blocked by its repair refuses the object it took before", Named<zdr::TrickItem>("Valve"),
         [](Use& u) {
             // Glue is exactly what BlockValve makes the valve require, so a matching object does
             // not lift the block.
             BlockValve(u);
             u.Hold(InventoryType::IT_Glue, &u.other);
         },
         false, true, kRefused, std::nullopt, nullptr},
        {"a blocked valve that was grabbed by hand is no longer: he stands", Named<zdr::TrickItem>("Valve"),
         [](Use& u) {
             // Set before the repair, so Fix() already sees it. The outcome changes from a NoNo
             // marked wrong, as in the two rows above, to a plain stand.
             u.item.GrabDirectly = true;
             BlockValve(u);
         },
         false, false, kStand, std::nullopt, nullptr},
        {"the wrong object on a priming item shows that object's text", Plain,
         [](Use& u) {
             u.item.RequirePriming = true;
             zdr::Inventory tip;
             // The tip is matched by kind: it has the type of the egg in hand, so its text appears
             // instead of NOT_PRIMED.
             tip.Type = InventoryType::IT_Egg;
             tip.DescriptionString = "NO_EGGS_HERE";
             u.item.InventoryTooltips.push_back(tip);
             u.Hold(InventoryType::IT_Egg, &u.other);
         },
         false, false, kRefused, "NO_EGGS_HERE", nullptr},
        {"an object to be primed elsewhere is refused here and marks this item wrong", Plain,
         [](Use& u) {
             u.item.RequirePriming = true;
             u.other.RequirePriming = true;
             // The source names itself as its priming place, so the item being used is the wrong
             // place for this bottle.
             u.other.PrimingItem = &u.other;
             u.Hold(InventoryType::IT_Emptybottle, &u.other);
         },
         false, true, kRefused, std::nullopt, [](Use& u) { EXPECT_FALSE(u.other.Primed); }},
        {"at its own priming item the object's source is primed and the object changes", Plain,
         [](Use& u) {
             u.item.RequirePriming = true;
             u.other.RequirePriming = true;
             // This link is what differs from the row above: the priming place is now the item
             // being used. The carried object then turns from IT_Emptybottle into
             // PrimedInventoryType, IT_Fullbottle.
             u.other.PrimingItem = &u.item;
             u.other.PrimedInventoryType = InventoryType::IT_Fullbottle;
             u.Hold(InventoryType::IT_Emptybottle, &u.other);
         },
         // No filling pose given: he stops walking and stands.
         false, false, AnimationState::Stand_Left, std::nullopt,
         [](Use& u) {
             EXPECT_TRUE(u.other.Primed);
             // The item used is merely the place of priming, so it stays unprimed and Use returns
             // false although the work was done.
             EXPECT_FALSE(u.item.Primed);
             EXPECT_EQ(u.world.inventory->InventoryItems.front()->Type, InventoryType::IT_Fullbottle);
         }},
        {"an item primed with an object takes it and keeps the click", Plain,
         [](Use& u) {
             u.item.RequirePriming = true;
             // The held kind equals this one, so the fuel is consumed and the item becomes primed.
             // The click is spent on that, which is why the result is false and the animation
             // untouched.
             u.item.PrimeWithInventory = InventoryType::IT_Fuel;
             u.Hold(InventoryType::IT_Fuel, &u.other);
         },
         false, false, kUntouched, std::nullopt,
         [](Use& u) {
             EXPECT_TRUE(u.item.Primed);
             EXPECT_FALSE(u.world.inventory->HasInventory(InventoryType::IT_Fuel));
         }},
        {"a busy item refuses; a nail shows why", Plain,
         [](Use& u) {
             u.item.DoNothingWhileBeeingUsed = true;
             u.item.IsUsing = true;
             u.item.RequirePriming = true;
             u.Hold(InventoryType::IT_Nail, &u.other);
         },
         false, false, kRefused, "NOT_PRIMED", nullptr},
        {"a prime-toggled item not yet primed: an object is wrong", Plain,
         [](Use& u) {
             u.item.RequirePriming = u.item.GrumboldUseTogglesPrime = true;
             u.Hold(InventoryType::IT_Key, &u.other);
         },
         false, true, kRefused, std::nullopt, nullptr},
        {"a prime-toggled item not yet primed, empty-handed: a shrug when asked", Plain,
         [](Use& u) {
             // Same unprimed state as the row above, but with empty hands it is not marked wrong,
             // and the forced shrug replaces the NoNo.
             u.item.RequirePriming = u.item.GrumboldUseTogglesPrime = u.item.ForceWhatsUpAnimWhenNotPrimed = true;
         },
         false, false, AnimationState::WhatsUp, "NOT_PRIMED", nullptr},
        {"a used single-use item whose trick has fired is refused", Plain,
         [](Use& u) { u.item.UseOnce = u.item.Used = true; }, false, true, kRefused, std::nullopt, nullptr},
        {"a used single-use item tricked but not yet fallen for shows its description", Plain,
         [](Use& u) {
             // Tricked is what separates this row from the one above: he stands and the tricked
             // description is shown instead of a NoNo. WrongTrick is set in both.
             u.item.UseOnce = u.item.Used = u.item.Tricked = true;
             u.item.DescriptionTrickedString = "READY";
         },
         false, true, kStand, "READY", nullptr},
        {"a locked item shows its description", Plain,
         [](Use& u) {
             u.item.Locked = true;
             u.item.DescriptionString = "LOCKED_DESC";
         },
         false, false, kRefused, "LOCKED_DESC", nullptr},
        {"a locked tutorial drawer only makes him stand", Named<zdr::SearchItem>("Drawer"),
         [](Use& u) { u.item.Locked = u.item.TutorialDrawers = true; }, false, false, kStand, "DESC", nullptr},
        {"a second object already carried: the container refuses", Named<zdr::SearchItem>("Drawer"),
         [](Use& u) {
             u.item.TakeItemMultipleTimes = true;
             auto& drawer = static_cast<zdr::SearchItem&>(u.item);
             drawer.InventoryItems = {ItemWorld::Object(InventoryType::IT_Cork)};
             // The cork is carried but not in hand, since u.inv stays null. The drawer offers the
             // same kind, and the refusal shows MultipleItemsString.
             u.world.inventory->InventoryItems.push_back(ItemWorld::Object(InventoryType::IT_Cork));
         },
         false, false, kRefused, "ONE_IS_ENOUGH", nullptr},
        {"the pig keys once taken: a shrug", Named<zdr::Item>("PigKeys"),
         [](Use& u) { u.item.ItemRemoved = true; }, false, false, AnimationState::WhatsUp, std::nullopt, nullptr},
        {"an unlocked door refuses through the item rules", Named<zdr::Door>("Door"), nullptr, false, false,
         kRefused, std::nullopt, nullptr},
        {"a locked door shows its description and he stands facing it", Named<zdr::Door>("Door"),
         [](Use& u) { u.item.Locked = true; }, false, false, AnimationState::Stand_Down, "DESC", nullptr},
        {"a ground item only describes", Named<zdr::GroundItem>("Rug"), nullptr, false, false, kStand, "DESC",
         nullptr},
        {"an inspect item describes its changed state once the other has fallen for its trick",
         Named<zdr::InspectItem>("Photo"),
         [](Use& u) {
             u.item.ItemThatChangesTooltip = &u.other;
             u.item.DescriptionPrimedString = "AFTER";
             // The flag sits on the linked item, not on the photo, whose own state is unchanged;
             // the link alone switches DESC to AFTER.
             u.other.GotTricked = true;
         },
         false, false, kStand, "AFTER", nullptr},
        {"an accepted use that does not anger makes the item single-use", Plain,
         [](Use& u) { u.item.DontGetAngry = true; }, true, false, kUntouched, std::nullopt,
         [](Use& u) { EXPECT_TRUE(u.item.UseOnce); }},
        {"two required objects: the second one used first swaps them", Plain,
         [](Use& u) {
             u.item.RequirePriming = true;
             u.item.RequiredInventory = InventoryType::IT_Glue;
             // Using pins first turns the pair glue, pins into pins, glue, and NameTrickedString
             // takes over the compound name, so GLUED becomes PINNED.
             u.item.SecondRequiredInventory = InventoryType::IT_Pins;
             u.item.NameTrickedString = "GLUED";
             u.item.NameCompoundString = "PINNED";
             u.Hold(InventoryType::IT_Pins);
         },
         true, false, kUntouched, std::nullopt,
         [](Use& u) {
             EXPECT_EQ(u.item.RequiredInventory, InventoryType::IT_Pins);
             EXPECT_EQ(u.item.SecondRequiredInventory, InventoryType::IT_Glue);
             EXPECT_EQ(u.item.NameTrickedString, "PINNED");
         }},
    };
    for (const Case& c : cases) RunCase(c);
}

TEST(CanPrankoUse, TheMainValveAlternatesBetweenOpenAndClosed) {
    ItemWorld world;
    zdr::Item& valve = world.AddItem("ValveMain");
    // The first use clears this; the later uses are accepted without the test setting it again.
    valve.Primed = true;
    world.Begin();
    // Its name reads as open or shut.
    valve.NameString = "OPEN";
    valve.NameTrickedString = "SHUT";
    // The two names read in reverse for this valve: untricked it shows NameTrickedString, tricked
    // it shows NameString.
    EXPECT_EQ(valve.GetNameString(), "SHUT");
    ASSERT_TRUE(valve.Use(world.pranko));
    EXPECT_TRUE(valve.Tricked && valve.GotTricked);
    EXPECT_EQ(valve.GetNameString(), "OPEN");
    EXPECT_FALSE(valve.Primed);
    ASSERT_TRUE(valve.Use(world.pranko));
    EXPECT_FALSE(valve.Tricked || valve.GotTricked);
    EXPECT_EQ(valve.GetNameString(), "SHUT");
    // A third use shows a lasting cycle, with Tricked going true, false, true, rather than a
    // single undo.
    ASSERT_TRUE(valve.Use(world.pranko));
    EXPECT_TRUE(valve.Tricked);
}

TEST(CanPrankoUse, ADexterityGameGuardsTheContainerUntilWonThenTakesTheUnlockingObject) {
    ItemWorld world;
    auto& drawer = world.AddItem<zdr::SearchItem>("Safe");
    // This game never finishes by itself, so the test sets the win by hand further down.
    auto* game = drawer.gameObject().AddComponent<CountingGame>();
    drawer.Dexterity.Enabled = true;
    drawer.Dexterity.Unlocker = InventoryType::IT_Paperknife;
    drawer.Dexterity.Animation = AnimationState::Walk_Up;
    drawer.TakeItemCount = 1;
    drawer.InventoryItems = {ItemWorld::Object(InventoryType::IT_Fuse)};
    world.Begin();
    auto knife = ItemWorld::Object(InventoryType::IT_Paperknife, &drawer);
    world.Hold(knife);
    // The click is spent on starting the game, so nothing is taken yet and the knife is noted in
    // Dexterity.UsedInventory.
    EXPECT_FALSE(drawer.Use(world.pranko));
    EXPECT_EQ(game->starts, 1);
    EXPECT_TRUE(world.pranko->InDexterity);
    EXPECT_EQ(world.PrankoAnim(), AnimationState::Walk_Up);
    EXPECT_EQ(drawer.Dexterity.UsedInventory, knife);

    // Won: the game gives the use back; no object is asked for again.
    world.pranko->DexterityDone = true;
    // With nothing in use, the second use can succeed only if the won game stands in for the
    // unlocking object.
    world.pranko->SetUsedInventory(nullptr);
    EXPECT_TRUE(drawer.Use(world.pranko));
    EXPECT_FALSE(world.pranko->InDexterity || world.pranko->DexterityDone);
    EXPECT_FALSE(drawer.Dexterity.Enabled) << "a single take: the game is over for good";
    // The knife is gone although it was not in use this time; the first use had noted it.
    EXPECT_FALSE(world.inventory->HasInventory(InventoryType::IT_Paperknife));
    EXPECT_EQ(game->starts, 1);
}

}  // namespace
