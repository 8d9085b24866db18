/*
 * Checks item rules that hang on particular names or links in the game's scenes, by loading a real
 * scene and acting on its items. Each case builds a fresh NamedScene, looks up its items, calls
 * Begin, then sets the state it needs and triggers one action, so no case inherits another's
 * changes. Results are read from the items' public fields, their colliders and animation
 * controllers, and in two tests from the captured log, where a broken link must show up as a
 * warning.
 */
#include <gtest/gtest.h>

#include "NamedScene.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/animation/ItemAnimationController.h"
#include "game/items/Drawing.h"
#include "game/items/SearchItem.h"
#include "game/items/TrickItem.h"

namespace {

using namedtest::NamedScene;
using zdr::InventoryType;
using S = zdr::AnimationState;
using I = zdr::ItemAnimationState;

// A missing collider and a disabled one both give false, so a test that expects false first needs
// to know the collider was there and on.
bool ColliderOn(zdr::Item& item) {
    auto* box = item.GetComponent<engine::BoxCollider>();
    return box && box->enabled();
}

// Set loose, the dove leaves the picture Grumbold draws of the balcony
// without a bird: the drawing step of his use, which follows the cleaning
// when there is one.
TEST(HouseNamedRules, TheDoveSetLooseLeavesThePictureWithoutItsBird) {
    struct Case {
        const char* what;
        std::vector<S> use;
        bool drawing;
        std::vector<S> after;
        bool warned;
    };
    // The swap goes by value, not position: {GoldCupClean, BalconyDrawing} keeps its first step
    // and changes only the second. An empty list stays empty and earns a warning, as does a
    // missing link.
    const Case cases[] = {
        {"he only draws", {S::BalconyDrawing}, true, {S::BalconyDrawingWithoutBird}, false},
        {"he cleans first", {S::GoldCupClean, S::BalconyDrawing}, true, {S::GoldCupClean, S::BalconyDrawingWithoutBird}, false},
        {"the picture has no use of his", {}, true, {}, true},
        {"no picture", {S::BalconyDrawing}, false, {S::BalconyDrawing}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NamedScene balcony("Balcony");
        auto& dove = balcony.In("Dove");
        auto& easel = balcony.In<zdr::Drawing>("Easel");
        ASSERT_EQ(dove.Drawing.get(), &easel) << "the scene names the picture";
        balcony.Begin("Balcony");
        *easel.GrumboldUseAnimation = c.use;
        // The link is cut only after the easel has its steps, so the last case can show that the
        // picture is left untouched.
        if (!c.drawing) dove.Drawing.reset();
        ASSERT_TRUE(ColliderOn(dove));
        // Capturing starts after the setup, so only what the use itself logs is judged.
        engine::LogCapture logged;
        EXPECT_TRUE(dove.Use(balcony.world->pranko));
        EXPECT_FALSE(ColliderOn(dove)) << "a dove set loose is gone from the rail";
        EXPECT_TRUE(dove.Used);
        EXPECT_EQ(*easel.GrumboldUseAnimation, c.after);
        EXPECT_EQ(logged.Contains(engine::LogLevel::Warning, "Dove"), c.warned);
    }
}

// The cow's chain: her flowers, her knife, and the crap Pranko takes from
// under her, after which the heap is gone and she stands as her trick leaves her.
TEST(HouseNamedRules, TakingTheCowsCrapLeavesHerAsHerTrickLeavesHer) {
    struct Case {
        const char* what;
        bool fed, cut, cowKnown;
        I cowLook;
    };
    const Case cases[] = {
        {"fed and cut loose", true, true, true, I::N2TrickItemIdleTricked},
        {"cut loose, never fed", false, true, true, I::N2TrickItemIdleTricked},
        {"untouched", false, false, true, I::N2TrickItemIdleNormal},
        {"no cow named", false, true, false, I::N2TrickItemIdleTricked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NamedScene field("CowField");
        auto& cow = field.In<zdr::TrickItem>("Cow");
        auto& crap = field.In<zdr::SearchItem>("CowCrap");
        auto& bed = field.In("FlowerBed");
        ASSERT_EQ(crap.CrapBehaviorCow.get(), &cow);
        field.Begin("Field");
        auto& world = *field.world;
        zdr::ItemAnimationController* crapLooks = crap.AnimController.get();
        ASSERT_TRUE(crapLooks && cow.AnimController);
        // Switched off beforehand, so that finding it on after the cut proves the cut did it.
        crapLooks->SetEnabled(false);
        // Cut before the knife is used: the "no cow named" case still expects the heap to come
        // alive, so that step must not rely on this link.
        if (!c.cowKnown) crap.CrapBehaviorCow.reset();

        if (c.fed) {
            field.Take(field.In("Vase"));
            world.Hold(world.inventory->Find(InventoryType::IT2_Flowers));
            cow.Use(world.pranko);
            EXPECT_TRUE(cow.Primed) << "the flowers feed her";
            EXPECT_FALSE(bed.Primed);
            EXPECT_FALSE(world.inventory->HasInventory(InventoryType::IT2_Flowers));
        }
        if (c.cut) {
            field.Take(field.In("Shed"));
            world.Hold(world.inventory->Find(InventoryType::IT2_Knife));
            ASSERT_TRUE(cow.Use(world.pranko));
            // Called by hand to finish the trick, since the test plays no animation through;
            // Tricked is checked only after it.
            cow.OnUseAnimationCompleted();
            EXPECT_TRUE(cow.Tricked);
            EXPECT_TRUE(crapLooks->enabled()) << "cut loose, her crap comes alive";
        }
        engine::LogCapture logged;
        world.Hold(nullptr);
        field.Take(crap);
        EXPECT_TRUE(world.inventory->HasInventory(InventoryType::IT2_Crap));
        EXPECT_FALSE(ColliderOn(crap)) << "the heap is gone";
        EXPECT_FALSE(crapLooks->enabled());
        EXPECT_EQ(logged.Contains(engine::LogLevel::Warning, "CowCrap"), !c.cowKnown);
        // With the link gone the taking cannot reach the cow, so her look is checked only in the
        // other cases.
        if (c.cowKnown) {
            EXPECT_EQ(cow.AnimController->AnimState(), c.cowLook);
            EXPECT_EQ(cow.AnimController->CurrentAnimation->Type, zdr::AnimationType::Looping);
        }
    }
}

}  // namespace

namespace {

// Alerted, the football can be tapped and used again; another alerted item
// only gets its collider back.
TEST(HouseNamedRules, TheAlertedFootballCanBeUsedAgain) {
    for (const char* name : {"Football", "Ball"}) {
        SCOPED_TRACE(name);
        NamedScene living("Living");
        auto& ball = living.In<zdr::TrickItem>("Football");
        // The same item plays both parts, so the name is the only difference between the two runs.
        // It is renamed after the lookup, which needs the old name.
        ball.gameObject().SetName(name);
        living.Begin("Living");
        ball.GetComponent<engine::BoxCollider>()->SetEnabled(false);
        ball.PlayAlertAnimation();
        EXPECT_TRUE(ColliderOn(ball));
        // Wrapped in std::string so that the text is compared, not the pointers.
        EXPECT_EQ(ball.CanUse, std::string(name) == "Football");
    }
}

// The chair he assembles stays in view while he uses it untricked, and hides
// as any item does once it or what it depends on is tricked.
TEST(HouseNamedRules, TheAssembledChairStaysInViewUnlessATrickIsAtIt) {
    struct Case {
        const char* item;
        bool tricked, dependsTricked;
        bool hidden;
    };
    // Only the first row stays in view: right name, neither trick. Each later row changes one of
    // those three conditions, and each change alone is enough to hide the item.
    const Case cases[] = {
        {"ChairAssembly", false, false, false},
        {"ChairAssembly", true, false, true},
        {"ChairAssembly", false, true, true},
        {"Armchair", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.tricked ? ", tricked" : "") + (c.dependsTricked ? ", its dependency tricked" : ""));
        NamedScene living("Living");
        auto& seat = living.In<zdr::TrickItem>(c.item);
        auto& ball = living.In<zdr::TrickItem>("Football");
        living.Begin("Living");
        seat.Tricked = c.tricked;
        // Linked in every case, so the ball's Tricked flag alone decides whether the dependency
        // counts.
        seat.DependsOn = &ball;
        ball.Tricked = c.dependsTricked;
        seat.Use(living.world->grumbold);
        EXPECT_EQ(seat.IsHidden, c.hidden);
    }
}

}  // namespace
