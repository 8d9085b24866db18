/*
 * Puts items into a small test world and checks which animation Grumbold plays, what the referee
 * counts and how Pranko's uses change an item. A case builds an ItemWorld, adds and links its
 * items, calls Begin and then puts them into the state in question. Chair gives the sequences of a
 * trick item different animations, so the state of Grumbold's controller after PlayAnimation tells
 * which sequence was picked. The Counting fixture shares one world with a referee and two items
 * linked to each other. Later cases cover a drawing, a television and looks handed along a chain.
 */
#include <gtest/gtest.h>

#include <functional>

#include "../characters/ItemWorld.h"
#include "../support/TestAnimation.h"
#include "game/items/Rake.h"
#include "game/items/SearchItem.h"
#include "game/items/Toilet.h"
#include "game/items/TrickItem.h"
#include "game/level/GameInfo.h"

namespace {

using itemtest::ItemWorld;
using itemtest::Seq;
using zdr::AnimationState;
using zdr::TrickItem;
using S = AnimationState;

// A trick item whose every sequence starts with its own animation.
TrickItem& Chair(ItemWorld& w, const std::string& name = "Chair") {
    // The six animations must stay different from one another, or a test could no longer tell the
    // sequences apart. Search and PeepStart are left free for tests that need a further one.
    TrickItem& chair = w.AddItem<TrickItem>(name);
    chair.GrumboldUseAnimation = Seq({S::AngryEasyUp});
    chair.GrumboldUseTrickedAnimation = Seq({S::AngryHard});
    chair.GrumboldUseTrickedLinkedAnimation = Seq({S::AngryCollapse});
    chair.GrumboldCustomTricked = Seq({S::FixMid});
    chair.GrumboldCompoundUseTricked = Seq({S::Desperate});
    chair.GrumboldUseFuckedUp = Seq({S::FindLeftFar});
    return chair;
}

// An item's own Tricked counts unless it is neutral, used elsewhere, priming or spoiled. Failing
// that, a dependency that is both Tricked and GotTricked can make the item count as tricked.
TEST(TrickItemState, TheEffectiveTrickFollowsItsOwnFlagsOrItsFiredDependency) {
    struct Case {
        const char* what;
        std::function<void(TrickItem&, TrickItem&)> setup;  // item, its DependsOn
        bool tricked;
    };
    const Case cases[] = {
        {"untouched", [](TrickItem&, TrickItem&) {}, false},
        {"tricked", [](TrickItem& i, TrickItem&) { i.Tricked = true; }, true},
        {"tricked but neutral", [](TrickItem& i, TrickItem&) { i.Tricked = i.Neutral = true; }, false},
        {"tricked but carried away", [](TrickItem& i, TrickItem&) { i.Tricked = i.UseAtOtherPlace = true; }, false},
        {"tricked while priming", [](TrickItem& i, TrickItem&) { i.Tricked = i.WasPriming = true; }, false},
        {"tricked but spoiled", [](TrickItem& i, TrickItem&) { i.Tricked = i.FuckedUp = true; }, false},
        {"neutral, its dependency fired",
         [](TrickItem& i, TrickItem& d) {
             // Neutral masks the item's own trick, so the expected true can come only from the
             // dependency.
             i.Tricked = i.Neutral = true;
             d.Tricked = d.GotTricked = true;
         },
         true},
        {"dependency tricked, not fired", [](TrickItem&, TrickItem& d) { d.Tricked = true; }, false},
        {"dependency fired, used only while tricked, untricked",
         [](TrickItem& i, TrickItem& d) {
             // The item's own Tricked stays false, and with UseDependsOnWhenTricked set that shuts
             // out the dependency's trick although it has fired.
             i.UseDependsOnWhenTricked = true;
             d.Tricked = d.GotTricked = true;
         },
         false},
        {"dependency fired, spoiled", [](TrickItem& i, TrickItem& d) {
             // Being spoiled outweighs the dependency too: the same two flags on it gave true for
             // the neutral item above.
             i.FuckedUp = true;
             d.Tricked = d.GotTricked = true;
         },
         false},
    };
    for (const Case& c : cases) {
        ItemWorld w;
        TrickItem& item = Chair(w);
        TrickItem& depends = Chair(w, "Shelf");
        // The dependency is linked in all cases, so the untouched one also shows that merely
        // having a dependency tricks nothing.
        item.DependsOn = &depends;
        w.Begin();
        // The flags are set after Begin, so nothing done at the start can alter them before
        // IsTricked reads them.
        c.setup(item, depends);
        EXPECT_EQ(item.IsTricked(), c.tricked) << c.what;
    }
}

// Several flags can hold at once, and the more special sequence wins over the plain tricked one:
// custom, compound and linked each replace AngryHard. Compound flags without Tricked change
// nothing, and a spoiled item falls back to its plain sequence unless its own scene is asked for.
TEST(TrickItemLadder, GrumboldPlaysTheFirstSequenceThatApplies) {
    struct Case {
        const char* what;
        std::function<void(TrickItem&, TrickItem& linked, TrickItem& depends)> setup;
        S plays;
        bool plainUse;  // the use result: true for a plain or spoiled use
    };
    const Case cases[] = {
        {"plain", [](TrickItem&, TrickItem&, TrickItem&) {}, S::AngryEasyUp, true},
        {"tricked", [](TrickItem& i, TrickItem&, TrickItem&) { i.Tricked = true; }, S::AngryHard, false},
        {"tricked with its linked item", [](TrickItem& i, TrickItem& l, TrickItem&) { i.Tricked = l.Tricked = true; },
         S::AngryCollapse, false},
        {"linked item untricked", [](TrickItem& i, TrickItem&, TrickItem&) { i.Tricked = true; }, S::AngryHard, false},
        {"custom trick",
         [](TrickItem& i, TrickItem&, TrickItem&) { i.Tricked = i.PlayCustomTrickedSequence = true; }, S::FixMid,
         false},
        {"compound trick",
         [](TrickItem& i, TrickItem&, TrickItem&) { i.Tricked = i.Compound = i.CompoundTricked = true; },
         S::Desperate, false},
        {"compound object alone",
         [](TrickItem& i, TrickItem&, TrickItem&) { i.Compound = i.CompoundTricked = true; }, S::AngryEasyUp, true},
        {"spoiled with its own scene",
         [](TrickItem& i, TrickItem&, TrickItem&) { i.FuckedUp = i.ShouldPlayGrumboldFuckedUpAnim = true; },
         S::FindLeftFar, true},
        {"spoiled", [](TrickItem& i, TrickItem&, TrickItem&) { i.FuckedUp = true; }, S::AngryEasyUp, true},
        {"neutral", [](TrickItem& i, TrickItem&, TrickItem&) { i.Tricked = i.Neutral = true; }, S::AngryEasyUp, true},
        {"dependency fired",
         [](TrickItem&, TrickItem&, TrickItem& d) { d.Tricked = d.GotTricked = true; }, S::Search, false},
        {"neutral, used with its dependency's plain use",
         [](TrickItem& i, TrickItem&, TrickItem&) { i.Tricked = i.Neutral = i.UseDependsOnWhenTricked = true; },
         S::PeepStart, false},
    };
    // A new world for each case keeps the flags and Grumbold's last animation from leaking into
    // the next one.
    for (const Case& c : cases) {
        ItemWorld w;
        TrickItem& item = Chair(w);
        TrickItem& linked = Chair(w, "Lamp");
        TrickItem& depends = Chair(w, "Shelf");
        // Neither animation occurs in Chair, so a use borrowed from the dependency can't be
        // mistaken for the item's own: PeepStart marks its plain use, Search its tricked one.
        depends.GrumboldUseAnimation = Seq({S::PeepStart});
        depends.GrumboldUseTrickedAnimation = Seq({S::Search});
        item.LinkedItemTrick = &linked;
        item.DependsOn = &depends;
        w.Begin();
        c.setup(item, linked, depends);
        // The result doesn't simply mirror the kind of sequence: the neutral item that borrows its
        // dependency's plain use plays PeepStart and still returns false. PlayAnimation has to run
        // before the controller's state is read below.
        EXPECT_EQ(item.PlayAnimation(w.grumbold), c.plainUse) << c.what;
        EXPECT_EQ(w.grumbold->AnimController->AnimState(), c.plays) << c.what;
    }
}

// For the toilet a trick comes before the question of paper, and an empty holder makes the use
// count as not plain even though nobody tricked it. The rake needs CompoundTricked on top of
// Tricked.
TEST(TrickItemLadder, ToiletAndRakeHaveTheirOwnRules) {
    struct Case {
        const char* what;
        bool tricked, paper;
        S plays;
        bool plainUse;
    };
    for (const Case& c : {Case{"tricked", true, true, S::AngryHard, false},
                          Case{"paper on the holder", false, true, S::AngryEasyUp, true},
                          Case{"no paper left", false, false, S::Search, false}}) {
        ItemWorld w;
        auto& toilet = w.AddItem<zdr::Toilet>("Toilet");
        toilet.GrumboldUseAnimation = Seq({S::AngryEasyUp});
        toilet.GrumboldUseTrickedAnimation = Seq({S::AngryHard});
        toilet.GrumboldNoPaperAnimation = Seq({S::Search});
        auto& holder = w.AddItem<zdr::SearchItem>("PaperHolder");
        // The toilet is never told about the paper directly; it has to find it among the items of
        // the holder linked below.
        if (c.paper) holder.InventoryItems.push_back(ItemWorld::Object(zdr::InventoryType::IT_Wcpaper));
        toilet.ToiletPaper = &holder;
        w.Begin();
        toilet.Tricked = c.tricked;
        EXPECT_EQ(toilet.PlayAnimation(w.grumbold), c.plainUse) << c.what;
        EXPECT_EQ(w.grumbold->AnimController->AnimState(), c.plays) << c.what;
    }
    // With second false the rake is Tricked and yet gives the result of a plain use, true; with
    // second true it gives false and plays AngryHard.
    for (bool second : {false, true}) {
        ItemWorld w;
        auto& rake = w.AddItem<zdr::Rake>("Rake");
        rake.GrumboldUseTrickedAnimation = Seq({S::AngryHard});
        w.Begin();
        rake.Tricked = true;
        rake.CompoundTricked = second;
        EXPECT_EQ(rake.PlayAnimation(w.grumbold), !second) << "the rake bites only with its second object";
        // This rake has no plain sequence set, so the check is only whether AngryHard plays, not
        // what plays instead.
        EXPECT_EQ(w.grumbold->AnimController->AnimState() == S::AngryHard, second);
    }
}

// Counting goes through the referee; the linked flag makes one count two.
class Counting : public ::testing::Test {
protected:
    // The referee is in the scene before Begin runs, and both items are linked and scored by then
    // as well.
    void SetUp() override {
        auto& go = w.scene().CreateObject("GameInfo");
        game = go.AddComponent<zdr::GameInfo>();
        // Both totals lie well above the highest count reached in these tests, 3, so no test runs
        // into the winning count.
        game->TotalTricksCount = 10;
        game->WinningTricksCount = 10;
        a = &Chair(w, "Iron");
        b = &Chair(w, "Board");
        // The link runs both ways, so either item finds its partner. Tests about a single trick
        // cut it first.
        a->LinkedItemTrick = b;
        b->LinkedItemTrick = a;
        // The scores differ so that the final score shows whose was taken.
        a->TrickScore = 10;
        b->TrickScore = 15;
        w.Begin();
    }
    // The framework makes a new fixture for each test, so counts start afresh. The pointers below
    // lead into this world and are good only as long as it lives.
    ItemWorld w;
    zdr::GameInfo* game = nullptr;
    TrickItem* a = nullptr;
    TrickItem* b = nullptr;
};

// One call on a counts b as well and marks both AlreadyTricked, which is why the later calls on
// either add nothing.
TEST_F(Counting, TwoLinkedTricksAreOneReactionAndTwoTricks) {
    a->Tricked = b->Tricked = true;
    a->OnTrickDone(w.grumbold);
    EXPECT_EQ(game->CompletedTricksCount, 2);
    EXPECT_TRUE(a->AlreadyTricked && b->AlreadyTricked);
    a->OnTrickDone(w.grumbold);
    b->OnTrickDone(w.grumbold);
    EXPECT_EQ(game->CompletedTricksCount, 2) << "each trick counts once";
    // The count takes both items but the score only one: 10 from a, not 10 + 15 = 25.
    EXPECT_EQ(game->FinalTrickScore, 10);
}

// The linked pair gives 2 and the extra coin one more, so a single call brings the count to 3.
TEST_F(Counting, AnExtraCoinLinkedTrickCountsThree) {
    a->ExtraCoinLinkedTrick = true;
    a->Tricked = b->Tricked = true;
    a->OnTrickDone(w.grumbold);
    EXPECT_EQ(game->CompletedTricksCount, 3);
}

TEST_F(Counting, ALinkedItemAlreadyCountedAddsOne) {
    b->Tricked = true;
    b->LinkedItemTrick = nullptr;  // fell for alone first
    b->OnTrickDone(w.grumbold);
    // The link is restored only after b has been counted alone, so a now meets a partner that is
    // already AlreadyTricked and must add 1, not 2.
    b->LinkedItemTrick = a;
    EXPECT_EQ(game->CompletedTricksCount, 1);
    a->Tricked = true;
    a->OnTrickDone(w.grumbold);
    EXPECT_EQ(game->CompletedTricksCount, 2);
    // The flag that doubles a count must be down here, or b would be counted a second time.
    EXPECT_FALSE(game->LinkedTrick);
}

// Playing and counting are separate: PlayAnimation goes by the current Tricked, while the count
// goes by AlreadyTricked, which clearing Tricked doesn't reset.
TEST_F(Counting, ARepairedAndRetrickedItemPlaysAgainButCountsNoMore) {
    a->LinkedItemTrick = nullptr;
    a->Tricked = true;
    a->OnTrickDone(w.grumbold);
    a->Tricked = false;  // repaired
    a->Tricked = true;   // tricked again
    EXPECT_FALSE(a->PlayAnimation(w.grumbold)) << "the trick plays";
    a->OnTrickDone(w.grumbold);
    EXPECT_EQ(game->CompletedTricksCount, 1);
}

// OnCompoundTrickDone is called before and after OnTrickDone, and the repeat must not raise
// CompoundTricks. The compound score replaces the item's own: 25, not 10 and not 35.
TEST_F(Counting, ACompoundTrickIsNotedOnceAndScoresItsCompoundScore) {
    a->LinkedItemTrick = nullptr;
    a->Compound = a->CompoundTricked = a->Tricked = true;
    a->CompoundTrickScore = 25;
    a->OnCompoundTrickDone();
    a->OnTrickDone(w.grumbold);
    a->OnCompoundTrickDone();
    EXPECT_EQ(game->CompoundTricks, 1);
    EXPECT_EQ(game->FinalTrickScore, 25);
}

TEST(TrickItemPrepare, AnObjectOfTwoUsesIsKeptAfterTheFirstTrickAndGoneAfterTheSecond) {
    ItemWorld w;
    TrickItem& chair = Chair(w);
    chair.RequiredInventory = zdr::InventoryType::IT_Glue;
    // Without this the second round couldn't show the trick being undone by another completed use.
    chair.CanUndoTrick = true;
    w.Begin();
    auto glue = ItemWorld::Object(zdr::InventoryType::IT_Glue);
    // The first completion spends one use and leaves one, so the glue stays in the inventory; the
    // second spends the last and the glue goes.
    glue->UseCount = 2;
    for (int round = 1; round <= 2; ++round) {
        w.Hold(glue);
        // This has to be set again in each round, because a completed use clears it.
        chair.UsedInventory = glue;
        chair.OnUseAnimationCompleted();
        EXPECT_EQ(w.inventory->HasInventory(zdr::InventoryType::IT_Glue), round == 1) << "round " << round;
        EXPECT_EQ(chair.Tricked, round == 1) << "a second completion undoes the trick";
        EXPECT_FALSE(chair.UsedInventory) << "the object is forgotten";
    }
}

// Either of two objects may go first; each brings its own requirement, tricked
// look, Grumbold's sequence, count and texts, and the other is asked next.
TEST(TrickItemPrepare, TheSecondOfTwoObjectsUsedFirstBringsEverythingOfItsOwn) {
    using I = zdr::ItemAnimationState;
    ItemWorld w;
    TrickItem& chair = Chair(w);
    chair.RequiredInventory = zdr::InventoryType::IT_Glue;
    chair.SecondRequiredInventory = zdr::InventoryType::IT_Pins;
    // Both halves of each pair get different values, so a pair left out of the exchange would show
    // up below. The counterpart of the second sequence is AngryHard, set by Chair.
    chair.IdleTricked = I::BedPins;
    chair.SecondIdleTricked = I::BedDirty;
    chair.GrumboldUseSecondTrickedAnimation = Seq({S::AngryCollapse});
    chair.SecondAlreadyTricked = true;
    w.Begin();
    // Texts are set after the start, which puts the localized ones in place.
    chair.NameTrickedString = "GLUED";
    chair.NameCompoundString = "PINNED";
    chair.DescriptionTrickedString = "GLUE_ON_SEAT";
    chair.SecondRequiredItemString = "PINS_ON_SEAT";
    w.Hold(ItemWorld::Object(zdr::InventoryType::IT_Pins));
    // CanPrankoUse does more than answer: finding the object of the second slot in hand, it
    // exchanges the first and second values before it returns.
    EXPECT_TRUE(chair.CanPrankoUse(w.pranko));
    EXPECT_EQ(chair.RequiredInventory, zdr::InventoryType::IT_Pins);
    EXPECT_EQ(chair.SecondRequiredInventory, zdr::InventoryType::IT_Glue);
    EXPECT_EQ(chair.IdleTricked, I::BedDirty);
    EXPECT_EQ(chair.SecondIdleTricked, I::BedPins);
    // Asserted rather than expected, because the next line dereferences it.
    ASSERT_TRUE(chair.GrumboldUseTrickedAnimation);
    EXPECT_EQ(*chair.GrumboldUseTrickedAnimation, std::vector<S>{S::AngryCollapse});
    ASSERT_TRUE(chair.GrumboldUseSecondTrickedAnimation);
    EXPECT_EQ(*chair.GrumboldUseSecondTrickedAnimation, std::vector<S>{S::AngryHard});
    EXPECT_TRUE(chair.AlreadyTricked);
    EXPECT_FALSE(chair.SecondAlreadyTricked);
    // The text pairs don't share a name pattern: NameTrickedString changes places with
    // NameCompoundString, and DescriptionTrickedString with SecondRequiredItemString.
    EXPECT_EQ(chair.NameTrickedString, "PINNED");
    EXPECT_EQ(chair.NameCompoundString, "GLUED");
    EXPECT_EQ(chair.DescriptionTrickedString, "PINS_ON_SEAT");
    EXPECT_EQ(chair.SecondRequiredItemString, "GLUE_ON_SEAT");

    // The first object then swaps nothing back: it is now the one asked for.
    w.Hold(ItemWorld::Object(zdr::InventoryType::IT_Glue));
    // Glue sits in the second slot by now, so this call exchanges the pairs once more:
    // RequiredInventory goes from Pins to Glue, and IdleTricked from BedDirty to BedPins.
    chair.CanPrankoUse(w.pranko);
    EXPECT_EQ(chair.IdleTricked, I::BedPins);
    EXPECT_EQ(chair.RequiredInventory, zdr::InventoryType::IT_Glue);
}

// Grumbold asleep in the bed: Pranko is told so and shakes his head.
TEST(TrickItemPrepare, TheBedGrumboldSleepsInIsRefused) {
    // The awake round proves that the sleeper is the reason: the same bed must then be usable,
    // with no head shaken and no text shown.
    for (bool sleeping : {false, true}) {
        ItemWorld w;
        TrickItem& bed = Chair(w, "Bed");
        bed.IsBed = true;
        w.Begin();
        bed.ItemInUseString = "SLEEPING_HERE";
        bed.IsGrumboldSleeping = sleeping;
        EXPECT_EQ(bed.CanPrankoUse(w.pranko), !sleeping) << (sleeping ? "asleep" : "awake");
        EXPECT_EQ(w.PrankoAnim() == AnimationState::NoNo, sleeping) << (sleeping ? "asleep" : "awake");
        EXPECT_EQ(w.hud->Last() == "SLEEPING_HERE", sleeping) << (sleeping ? "asleep" : "awake");
    }
}

TEST(TrickItemPrepare, AWrongTrickPreparesNothingAndAMobileItemAwayIsRefused) {
    ItemWorld w;
    TrickItem& chair = Chair(w);
    w.Begin();
    // WrongTrick makes a completed use leave Tricked alone.
    chair.WrongTrick = true;
    chair.OnUseAnimationCompleted();
    EXPECT_FALSE(chair.Tricked);
    chair.WrongTrick = false;
    // With both flags set, each use by Grumbold moves the item between home and away, so the first
    // takes it off and the second returns it. Pranko can't use it in between.
    chair.UseAtOtherPlace = chair.ShouldReturn = true;
    chair.GrumboldUse(w.grumbold);
    EXPECT_FALSE(chair.AtHome) << "carried away";
    EXPECT_FALSE(chair.CanPrankoUse(w.pranko));
    chair.GrumboldUse(w.grumbold);
    EXPECT_TRUE(chair.AtHome) << "brought back";
}

}  // namespace

#include "game/animation/ItemAnimationController.h"
#include "game/items/Drawing.h"
#include "game/items/Television.h"

namespace {

// Shortens the shared helper, so a controller can be given one look for each state it has to show.
zdr::ItemAnimationInstance Look(zdr::ItemAnimationState s) { return testsupport::TwoFrameLook(s); }

// Each use by Grumbold shows the next look. The third also prepares the cleaning for the following
// use, which starts again at the first look.
TEST(Drawing, GrumboldDrawsThreeLooksThenCleansTheWallAndStartsAgain) {
    using I = zdr::ItemAnimationState;
    ItemWorld w;
    auto& drawing = w.AddItem<zdr::Drawing>("Drawing");
    auto* look = drawing.gameObject().AddComponent<zdr::ItemAnimationController>();
    for (I s : {I::Drawing1, I::Drawing2, I::Drawing3}) look->Animations.push_back(Look(s));
    drawing.GrumboldUseAnimation = Seq({S::Search});
    w.Begin();
    drawing.EmptyDrawingString = "EMPTY_WALL";
    // While the wall is bare Pranko has nothing to tamper with, and the description is the text
    // for an empty wall.
    EXPECT_TRUE(drawing.DrawingHidden()) << "the wall starts bare";
    EXPECT_FALSE(drawing.CanPrankoUse(w.pranko));
    EXPECT_EQ(drawing.GetDescriptionString(), "EMPTY_WALL");
    const I expected[] = {I::Drawing1, I::Drawing2, I::Drawing3, I::Drawing1};
    for (int use = 0; use < 4; ++use) {
        drawing.GrumboldUse(w.grumbold);
        EXPECT_FALSE(drawing.DrawingHidden());
        EXPECT_EQ(look->AnimState(), expected[use]) << "use " << use;
        // DoneCleaning is up after the third use only; the fourth takes it down again.
        EXPECT_EQ(drawing.DoneCleaning, use == 2) << "use " << use;
        if (use == 2) {
            // The cleaning is put in front of Search, which makes two steps. The size is asserted
            // before front() is read.
            ASSERT_EQ(drawing.GrumboldUseAnimation->size(), 2u);
            EXPECT_EQ(drawing.GrumboldUseAnimation->front(), S::GoldCupClean) << "next he cleans first";
        }
    }
    ASSERT_EQ(drawing.GrumboldUseAnimation->size(), 1u) << "after the cleaning his use is one step again";
    EXPECT_EQ(drawing.GrumboldUseAnimation->front(), S::Search);
    // Fix bares the wall and sets the series back to its first look, wherever it stood.
    drawing.Fix();
    EXPECT_TRUE(drawing.DrawingHidden());
    EXPECT_TRUE(drawing.SkipAction);
    EXPECT_EQ(drawing.CurrentDrawing, I::Drawing1);
}

// The two pictures are child objects of the set, and after tampering as after repair just one of
// them is active.
TEST(Television, ATamperedSetShowsItsSpoiledPictureUntilRepaired) {
    ItemWorld w;
    auto& tv = w.AddItem<zdr::Television>("Television");
    auto& on = w.scene().CreateObject("TVOn", &tv.gameObject());
    auto& bad = w.scene().CreateObject("TVBad", &tv.gameObject());
    tv.TVOn = &on;
    tv.TVBad = &bad;
    w.Begin();
    tv.OnUseAnimationCompleted();
    EXPECT_TRUE(tv.Tricked);
    EXPECT_FALSE(on.activeSelf());
    EXPECT_TRUE(bad.activeSelf());
    tv.Fix();
    EXPECT_TRUE(on.activeSelf());
    EXPECT_FALSE(bad.activeSelf());
}

}  // namespace

namespace {

// A look played on an item runs along its dependants; a chain longer than
// the few the item keeps at hand, leading back into itself, still plays
// each item once and ends.
TEST(TrickItemLooks, ALookRunsAlongTheDependantsOnceEachEvenRoundALoop) {
    using I = zdr::ItemAnimationState;
    // Three links make the path 0, 1, 2 and back to 1; forty make a long one that also returns to
    // link 1.
    for (int length : {3, 40}) {
        ItemWorld w;
        std::vector<TrickItem*> chain;
        std::vector<zdr::ItemAnimationController*> looks;
        for (int i = 0; i < length; ++i) {
            TrickItem& item = w.AddItem<TrickItem>("Link" + std::to_string(i));
            auto* look = item.gameObject().AddComponent<zdr::ItemAnimationController>();
            look->Animations.push_back(Look(I::Drawing1));
            look->Animations.push_back(Look(I::Drawing2));
            item.AnimController = look;
            item.Animating = item.AnimateDependant = item.Looping = true;
            chain.push_back(&item);
            looks.push_back(look);
        }
        for (int i = 0; i + 1 < length; ++i) chain[i]->Dependant = chain[i + 1];
        // The way back leads to link 1, not to the start, so a walk that stopped only on meeting
        // its first item again would never end.
        chain.back()->Dependant = chain[1];  // back round into the chain
        w.Begin();
        // All links begin on Drawing1, so finding Drawing2 on one afterwards proves that the new
        // look reached it.
        for (auto* look : looks) look->PlayLoopingAnimation(I::Drawing1);
        chain.front()->PlayItemAnimation(I::Drawing2);
        for (int i = 0; i < length; ++i) EXPECT_EQ(looks[i]->AnimState(), I::Drawing2) << length << ": link " << i;
    }
}

}  // namespace
