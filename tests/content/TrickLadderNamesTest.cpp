/*
 * Checks three tricks whose outcome depends on other items or on an earlier trick: sweets with two
 * toilets, a plant that takes a second item, and a pig with keys and milk. Each test walks a table
 * of cases, builds a fresh NamedScene for each, calls Begin, sets the flags of the case, then
 * calls PlayAnimation and reads back the animation, the links and, where it matters, the referee's
 * trick count. PlayAnimation returns true for a plain use and false when a trick or a surprise
 * took over.
 */
#include <gtest/gtest.h>

#include "NamedScene.h"
#include "engine/core/Log.h"
#include "game/items/SearchItem.h"
#include "game/items/TrickItem.h"
#include "game/level/GameInfo.h"
#include "game/routine/RoutineActionUse.h"

namespace {

using namedtest::NamedScene;
using zdr::InventoryType;
using zdr::TrickItem;
using S = zdr::AnimationState;

// The referee of the scene, with the characters of the world.
zdr::GameInfo& Referee(NamedScene& scene, bool withZorna) {
    auto& game = scene.In<zdr::GameInfo>("GameInfo");
    game.Grumbold = scene.world->grumbold;
    game.Pranko = scene.world->pranko;
    // Without this the field keeps its default, which is how a case describes a level that lacks
    // Zorna, although deck.world still holds the pawn.
    if (withZorna) game.Zorna = scene.world->zorna;
    return game;
}

// Eaten tricked while the near toilet is set too, the sweets send him to the
// far toilet with Zorna after him, and count once more on their own.
TEST(TrickLadderNames, TheSweetsSendHimToTheFarToiletAndCountOnceMore) {
    // rule says whether the toilet trick should fire: it takes a tricked near toilet and Grumbold
    // as the eater. target says whether the sweets still name the far toilet, and counted marks
    // sweets that were scored before.
    struct Case {
        const char* what;
        bool toiletSet, zorna, target;
        bool byGrumbold;
        bool rule;
        bool counted = false;
    };
    const Case cases[] = {
        {"both set, Zorna aboard", true, true, true, true, true},
        {"the near toilet not set", false, true, true, true, false},
        {"no Zorna in the level", true, false, true, true, true},
        {"no far toilet named", true, true, false, true, true},
        {"Zorna eats them", true, true, true, false, false},
        {"set again after a repair", true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NamedScene deck("ExtraTricks");
        auto& sweets = deck.In<TrickItem>("Sweets");
        auto& nearToilet = deck.In<TrickItem>("NearToilet");
        auto& farToilet = deck.In("FarToilet");
        auto& visit = deck.In<zdr::RoutineActionUse>("ToiletVisit");
        zdr::GameInfo& game = Referee(deck, c.zorna);
        auto* grumbold = deck.world->grumbold;
        grumbold->ToiletAction = &visit;
        deck.Begin("Deck");
        NamedScene::CanPlay(grumbold, {S::SweetsEat});
        // The flags go in after Begin, so they describe the state at the moment of eating,
        // whatever the scene began with.
        sweets.Tricked = true;
        nearToilet.Tricked = c.toiletSet;
        sweets.AlreadyTricked = c.counted;
        if (!c.target) sweets.LinkedTrickRushToiletTarget.reset();

        engine::LogCapture logged;
        zdr::Pawn* eater = c.byGrumbold ? static_cast<zdr::Pawn*>(grumbold) : deck.world->zorna;
        EXPECT_FALSE(sweets.PlayAnimation(eater)) << "he falls for the trick";
        if (c.byGrumbold) {
            EXPECT_EQ(NamedScene::Playing(eater), S::SweetsEat);
        }

        // The visit moves only when the rule fires and a target is named. Without a target it
        // stays at the near toilet and a warning is logged, yet the link to Zorna, the flags and
        // the extra count below still follow the rule.
        const bool moved = c.rule && c.target;
        EXPECT_EQ(visit.Item.get(), moved ? static_cast<zdr::Item*>(&farToilet) : &nearToilet);
        EXPECT_EQ(logged.Contains(engine::LogLevel::Warning, "Sweets: no"), c.rule && !c.target);
        EXPECT_EQ(sweets.PawnToAffectWhenTricked.get(), c.rule && c.zorna ? deck.world->zorna : nullptr);
        EXPECT_EQ(sweets.PlayAngryAnimationAfterGoingToiletZDR2, c.rule);
        EXPECT_EQ(sweets.ExtraCoinLinkedTrickToiletBehavior211, c.rule);
        // The count is 1 for the first, third and fourth cases. It is 0 for the others: in two of
        // them the rule fails, and in the last the sweets were already counted.
        EXPECT_EQ(game.CompletedTricksCount, c.rule && !c.counted ? 1 : 0) << "the extra trick, before his anger counts his own";
    }
}

// Tricked, the plant takes a piranha too; its compound trick counts once more
// while it may anger him more.
TEST(TrickLadderNames, ThePlantTakesAPiranhaOnceTrickedAndItsBiteCountsOnceMore) {
    // tricks is the count after the bite: 1 only if the extra anger is on and the plant was not
    // counted before.
    const struct {
        const char* what;
        bool extra, counted;
        int tricks;
    } cases[] = {{"with the extra anger", true, false, 1},
                 {"without", false, false, 0},
                 {"set again after a repair", true, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool extra = c.extra;
        NamedScene deck("ExtraTricks");
        auto& plant = deck.In<TrickItem>("PlantCarnivore");
        zdr::GameInfo& game = Referee(deck, true);
        deck.Begin("Deck");
        auto& world = *deck.world;
        NamedScene::CanPlay(world.grumbold, {S::PlantBite, S::PlantBiteHard});
        plant.PlantCarnivoreExtraAnger = extra;
        plant.AlreadyTricked = c.counted;
        EXPECT_EQ(plant.CompoundRequiredInventory, InventoryType::IT_NONE);
        // The first trick has to run to its end before the piranha: use the fish, complete the use
        // animation, then end the trick animation. The required item reads IT_NONE before these
        // steps and IT2_Piranha after them.
        world.Hold(itemtest::ItemWorld::Object(InventoryType::IT2_Fish));
        ASSERT_TRUE(plant.Use(world.pranko));
        plant.OnUseAnimationCompleted();
        plant.Named().OnTrickAnimationEnds(plant);
        EXPECT_EQ(plant.CompoundRequiredInventory, InventoryType::IT2_Piranha);

        world.Hold(itemtest::ItemWorld::Object(InventoryType::IT2_Piranha));
        // Use returned true for the fish but returns false here although the piranha is taken, so
        // CompoundTricked on the next line is the proof that it went in.
        EXPECT_FALSE(plant.Use(world.pranko)) << "the piranha goes in at once";
        ASSERT_TRUE(plant.CompoundTricked);
        EXPECT_FALSE(plant.PlayAnimation(world.grumbold));
        // The hard bite plays in all three cases; the extra anger and the earlier count change
        // only the number of tricks.
        EXPECT_EQ(NamedScene::Playing(world.grumbold), S::PlantBiteHard);
        EXPECT_EQ(game.CompletedTricksCount, c.tricks);
    }
}

// While the pig's keys are set (primed and tricked) and its milk is not, he
// is only surprised at the pig, even when the pig itself is tricked.
TEST(TrickLadderNames, ThePigsKeysSetWithoutItsMilkOnlySurpriseHim) {
    struct Case {
        const char* what;
        bool depends, keysPrimed, keysTricked, milkTricked, pigTricked;
        S plays;
        bool plain;
    };
    // The surprise needs depends, keysPrimed and keysTricked true and milkTricked false. The
    // fourth case breaks this with unprimed keys and falls back to plain feeding. The fifth
    // switches the dependency off, so the pig's own trick decides and ShakePigMilkExplode plays.
    const Case cases[] = {
        {"keys set, milk not", true, true, true, false, false, S::SurpriseNotFound, false},
        {"keys set, milk not, the pig tricked too", true, true, true, false, true, S::SurpriseNotFound, false},
        {"keys and milk set", true, true, true, true, false, S::FeedPig, true},
        {"keys tricked, not primed", true, false, true, false, false, S::FeedPig, true},
        {"the pig does not depend on its keys", false, true, true, false, true, S::ShakePigMilkExplode, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NamedScene yard("PigPen");
        auto& pig = yard.In<TrickItem>("Pig");
        auto& keys = yard.In<zdr::SearchItem>("PigKeys");
        auto& milk = yard.In<TrickItem>("PigMilk");
        // Makes sure the pig's link leads to the very milk object that the cases change; otherwise
        // milkTricked would say nothing about this pig.
        ASSERT_EQ(pig.PigMilk.get(), &milk);
        yard.Begin("Yard");
        auto* grumbold = yard.world->grumbold;
        NamedScene::CanPlay(grumbold, {S::SurpriseNotFound, S::FeedPig, S::ShakePigMilkExplode});
        pig.DependsPigKeys = c.depends;
        keys.Primed = c.keysPrimed;
        keys.Tricked = c.keysTricked;
        milk.Tricked = c.milkTricked;
        pig.Tricked = c.pigTricked;
        EXPECT_EQ(pig.PlayAnimation(grumbold), c.plain);
        EXPECT_EQ(NamedScene::Playing(grumbold), c.plays);
        // True for the first case alone. In the second the pig itself is tricked, so a plain
        // feeding by Zorna is not expected there.
        if (c.plays == S::SurpriseNotFound && !c.pigTricked) {
            // Only he is surprised: Zorna feeds it as ever.
            auto* zorna = yard.world->zorna;
            NamedScene::CanPlay(zorna, {S::FeedPig});
            // A list with one animation, the same one CanPlay allows, leaves FeedPig as the single
            // choice for Zorna's use.
            pig.ZornaUseAnimation = std::make_shared<std::vector<S>>(std::vector<S>{S::FeedPig});
            EXPECT_TRUE(pig.PlayAnimation(zorna));
            EXPECT_EQ(NamedScene::Playing(zorna), S::FeedPig);
        }
    }
}

}  // namespace
