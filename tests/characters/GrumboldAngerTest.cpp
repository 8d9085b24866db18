/*
 * Checks how a trick moves Grumbold's AngryMeter in each edition. A test builds a fresh ItemWorld,
 * picks the edition through Pranko's ZDR2Path, adds trick items and calls Begin. It then hands an
 * item straight to PlayAngryAnimation and reads the result off Grumbold at once, so no walking,
 * routine or prank is involved. The first test covers the meter, the shown level and the count of
 * big angers; the second covers the extra amounts that flags on the item add.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ItemWorld.h"
#include "game/items/TrickItem.h"

namespace {

using itemtest::ItemWorld;
using itemtest::Seq;
using zdr::GrumboldAngerLevel;
using zdr::TrickItem;
using S = zdr::AnimationState;

// Makes an item whose own anger is exactly the given amount. The three angry animations are ones
// AddCharacter gives to every pawn, so Grumbold has a strip for each. The item belongs to the
// world's scene, so the reference must not outlive the world.
TrickItem& Trick(ItemWorld& w, const std::string& name, float anger) {
    TrickItem& t = w.AddItem<TrickItem>(name);
    t.AngerAmount = anger;
    t.AnimationAngryEasyUp = S::AngryEasyUp;
    t.AnimationAngryEasyDown = S::AngryEasyDown;
    t.AnimationAngryHard = S::AngryHard;
    t.CanFix = false;
    return t;
}

// The edition is the level's Pranko's, whether or not Grumbold was given a
// reference to him: two quick tricks of 30 climb the second edition's meter,
// while the first edition's classic rule makes the second one the big anger.
TEST(GrumboldAnger, TheLevelsEditionDecidesTheMeterEvenWithoutHisPrankoReference) {
    // The two vectors hold the reading after each trick, in order, while bigAngers is the total
    // once both are done.
    struct Case {
        bool secondEdition;
        std::vector<float> meter;
        std::vector<GrumboldAngerLevel> shown;
        int bigAngers;
    };
    // In the second edition the meter adds up, 30 and then 30 + 30 = 60, and no big anger is
    // counted. In the first edition it reads 100 both times whatever the item's amount, so only
    // the level and the count tell the two angers apart.
    const Case cases[] = {
        {false, {100, 100}, {GrumboldAngerLevel::Level1, GrumboldAngerLevel::Level3}, 1},
        {true, {30, 60}, {GrumboldAngerLevel::Level1, GrumboldAngerLevel::Level2}, 0},
    };
    for (const Case& c : cases) {
        ItemWorld w;
        w.pranko->ZDR2Path = c.secondEdition;
        // With a reference of his own, the test could no longer show that the edition comes from
        // the level.
        ASSERT_FALSE(w.grumbold->Pranko) << "the world gives Grumbold no Pranko of his own";
        TrickItem& sofa = Trick(w, "Sofa", 30);
        TrickItem& lamp = Trick(w, "Lamp", 30);
        w.Begin();
        std::vector<float> meter;
        std::vector<GrumboldAngerLevel> shown;
        // No frame runs between the two angers, so the second edition's meter has no time to decay
        // and can be compared exactly.
        for (TrickItem* item : {&sofa, &lamp}) {
            item->Tricked = true;
            w.grumbold->PlayAngryAnimation(item);
            meter.push_back(w.grumbold->AngryMeter);
            shown.push_back(w.grumbold->LastAngerLevel);
        }
        const char* edition = c.secondEdition ? "second edition" : "first edition";
        EXPECT_EQ(meter, c.meter) << edition;
        EXPECT_EQ(shown, c.shown) << edition;
        EXPECT_EQ(w.grumbold->AngryCountTicks, c.bigAngers) << edition;
        EXPECT_EQ(w.grumbold->CanDecreaseAngryMeter, c.secondEdition) << edition << ": the meter decays";
    }
}

// The named extra anger of the second edition: the first rule that applies
// adds its amount and spends its flag; the others wait for the next anger.
TEST(GrumboldAnger, AnExtraAngerRuleAddsOnceAndOnlyTheFirstThatApplies) {
    // These are references, so a setup changes the world's own objects. Grumbold gets angry at the
    // item only; the other two count through its pointers.
    struct House {
        TrickItem& item;
        TrickItem& linked;
        zdr::Item& basket;
    };
    // The meter is the total after a single anger, and flagsRight looks at the item after that
    // anger.
    struct Case {
        const char* what;
        std::function<void(House&)> setup;
        float meter;
        std::function<bool(const zdr::Item&)> flagsRight;  // a used flag spent, an unused one kept
    };
    // The rules of ExtraCoin206 and ExtraCoin210 need both halves tricked. The half case sets only
    // the item's own Tricked and gets 0.
    auto linkBoth = [](House& h) { h.item.Tricked = h.linked.Tricked = true; };
    const Case cases[] = {
        {"a linked toilet trick",
         [](House& h) { h.item.ExtraCoinLinkedTrickToiletBehavior211 = true; }, 20,
         [](const zdr::Item& i) { return !i.ExtraCoinLinkedTrickToiletBehavior211; }},
        {"a compound extra with its second object",
         [](House& h) { h.item.CompoundExtraCoin = h.item.CompoundTricked = true; }, 20,
         [](const zdr::Item& i) { return !i.CompoundExtraCoin; }},
        {"a compound extra without its second object", [](House& h) { h.item.CompoundExtraCoin = true; }, 0,
         [](const zdr::Item& i) { return i.CompoundExtraCoin; }},
        {"both halves of a linked trick",
         [&](House& h) {
             h.item.ExtraCoin206 = true;
             linkBoth(h);
         },
         15, [](const zdr::Item& i) { return !i.ExtraCoin206; }},
        {"half a linked trick", [](House& h) { h.item.ExtraCoin206 = h.item.Tricked = true; }, 0,
         [](const zdr::Item& i) { return i.ExtraCoin206; }},
        {"a carnivorous plant with its second object",
         [](House& h) { h.item.PlantCarnivoreExtraAnger = h.item.CompoundTricked = true; }, 10,
         [](const zdr::Item& i) { return !i.PlantCarnivoreExtraAnger; }},
        {"a linked trick with the basket primed",
         [&](House& h) {
             h.item.ExtraCoin210 = h.basket.Primed = true;
             linkBoth(h);
         },
         10, [](const zdr::Item& i) { return !i.ExtraCoin210; }},
        {"a linked trick with the basket not primed",
         [&](House& h) {
             h.item.ExtraCoin210 = true;
             linkBoth(h);
         },
         0, [](const zdr::Item& i) { return i.ExtraCoin210; }},
        {"a linked trick with no basket",
         [&](House& h) {
             // The basket is primed here but no longer tied to the item, so the 0 shows that the
             // rule goes by the item's pointer and not by a basket being in the level.
             h.item.ExtraCoin210 = h.basket.Primed = true;
             h.item.DogBasketBehavior210 = nullptr;
             linkBoth(h);
         },
         0, [](const zdr::Item& i) { return i.ExtraCoin210; }},
        {"the basket rule behind the linked-trick rule",
         [&](House& h) {
             // Both rules could apply. Adding both would give 15 + 10 = 25; the expected 15, with
             // ExtraCoin210 still set, shows that the basket rule was not reached.
             h.item.ExtraCoin206 = h.item.ExtraCoin210 = h.basket.Primed = true;
             linkBoth(h);
         },
         15, [](const zdr::Item& i) { return !i.ExtraCoin206 && i.ExtraCoin210; }},
    };
    for (const Case& c : cases) {
        ItemWorld w;
        w.pranko->ZDR2Path = true;
        // No anger of their own: the meter shows the extra alone.
        House h{Trick(w, "Pool", 0), Trick(w, "Slide", 0), w.AddItem("DogBasket")};
        h.item.LinkedItemTrick = &h.linked;
        h.item.DogBasketBehavior210 = &h.basket;
        w.Begin();
        // The setup runs after the links are made, so a case can also undo one, as the case with
        // no basket does.
        c.setup(h);
        w.grumbold->PlayAngryAnimation(&h.item);
        EXPECT_EQ(w.grumbold->AngryMeter, c.meter) << c.what;
        EXPECT_TRUE(c.flagsRight(h.item)) << c.what << ": the flags";
    }
}

}  // namespace
