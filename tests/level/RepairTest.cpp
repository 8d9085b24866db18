/*
 * Checks what a repair does to an item, to Grumbold and to his routine, first for items in general
 * and then for those whose name brings rules of its own. Each test builds a fresh ItemWorld for
 * every case, so no state passes from one case to the next. Items and their looks are added before
 * Begin() runs, and the trick state is set after it, just before the repair, use or anger under
 * test. Where a rule should report a problem, a log capture is opened right before the call and
 * searched for the item's name. The last tests leave repairs and cover named rules that act on
 * use, on priming or at the end of a look.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../characters/ItemWorld.h"
#include "../support/TestAnimation.h"
#include "engine/core/Log.h"
#include "game/animation/ItemAnimationController.h"
#include "game/characters/Grumbold.h"
#include "engine/physics/BoxCollider.h"
#include "game/items/SearchItem.h"
#include "game/items/TrickItem.h"
#include "game/level/GameInfo.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionUse.h"

namespace {

using itemtest::ItemWorld;
using itemtest::Seq;
using zdr::InventoryType;
using zdr::Item;
using zdr::TrickItem;
using S = zdr::AnimationState;
using I = zdr::ItemAnimationState;

// Grumbold has fallen for the item: it is tricked, counted, and he is in his reaction.
void FallenFor(ItemWorld& w, Item& item) {
    // Tricked is the flag a repair takes back; the other two record that the trick has worked, and
    // a general repair has to leave them on. Call this after Begin(), and before any changes of a
    // case, so that a case can take single flags back.
    item.Tricked = item.GotTricked = item.AlreadyTricked = true;
    w.grumbold->TrickedAux = true;
}

// Gives Grumbold a routine that stands at the given action. Only the index is set: Actions stays
// as it was created, so a test that depends on the routine's length must resize it, and one that
// needs a current action must set ActiveAction. The reference lets the test read the index after
// the repair.
zdr::ActionManager& Routine(ItemWorld& w, int activeIndex) {
    auto* routine = w.scene().CreateObject("Routine").AddComponent<zdr::ActionManager>();
    routine->ActiveActionIndex = activeIndex;
    w.grumbold->ActionManager = routine;
    return *routine;
}

// Every row starts from an item Grumbold has fallen for, changes a few fields, runs one Fix() and
// looks at the outcome. Rows often come in pairs that differ in a single flag, so a failure points
// at the rule that flag controls.
TEST(Repair, TheRepairClearsTheTrickInItsOrderAndNeverTheCount) {
    struct Case {
        const char* what;
        // The arguments are the world, the item that gets repaired and a second item for rows that
        // link two tricks.
        std::function<void(ItemWorld&, TrickItem&, TrickItem&)> before;
        std::function<void(ItemWorld&, TrickItem&, TrickItem&)> check;
    };
    const Case cases[] = {
        {"a plain repair", [](ItemWorld&, TrickItem&, TrickItem&) {},
         [](ItemWorld& w, TrickItem& i, TrickItem&) {
             EXPECT_FALSE(i.Tricked);
             EXPECT_TRUE(i.GotTricked && i.AlreadyTricked) << "a repaired trick is not counted again";
             EXPECT_FALSE(w.grumbold->TrickedAux);
         }},
        {"used many times, then blocked: the block wins",
         [](ItemWorld&, TrickItem& i, TrickItem&) {
             // UseItemMultipleTimes alone would clear UseOnce, as the next row shows. With
             // BlockAfterFix set as well, UseOnce has to stay on and CanUndoTrick has to go, so
             // the block must be applied after the release or overrule it.
             i.UseOnce = i.UseItemMultipleTimes = i.BlockAfterFix = i.CanUndoTrick = true;
         },
         [](ItemWorld&, TrickItem& i, TrickItem&) {
             EXPECT_TRUE(i.UseOnce);
             EXPECT_FALSE(i.CanUndoTrick);
         }},
        {"used many times", [](ItemWorld&, TrickItem& i, TrickItem&) { i.UseOnce = i.UseItemMultipleTimes = true; },
         [](ItemWorld&, TrickItem& i, TrickItem&) { EXPECT_FALSE(i.UseOnce); }},
        {"linked, both tricked",
         [](ItemWorld&, TrickItem& i, TrickItem& o) {
             // Both links point at the same item. The repair reaches the second trick only if both
             // items are tricked; the next row has the same links and differs only in the first
             // item's flag.
             i.FixItemTrickLinked = &o;
             i.LinkedItemTrick = &o;
             o.Tricked = true;
         },
         [](ItemWorld&, TrickItem&, TrickItem& o) { EXPECT_FALSE(o.Tricked); }},
        {"linked, only the linked one tricked",
         [](ItemWorld&, TrickItem& i, TrickItem& o) {
             i.FixItemTrickLinked = &o;
             i.LinkedItemTrick = &o;
             // Takes back what FallenFor set. With the repaired item itself plain, the linked
             // trick has to survive.
             i.Tricked = false;
             o.Tricked = true;
         },
         [](ItemWorld&, TrickItem&, TrickItem& o) { EXPECT_TRUE(o.Tricked); }},
        {"another trick repaired along", [](ItemWorld&, TrickItem& i, TrickItem& o) { i.FixItemTrick = &o, o.Tricked = true; },
         [](ItemWorld&, TrickItem&, TrickItem& o) { EXPECT_FALSE(o.Tricked); }},
        {"fixed texts",
         [](ItemWorld&, TrickItem& i, TrickItem&) {
             i.UseFixedStrings = true;
             i.NameFixedString = "N";
             i.WithFixedString = "W";
             i.DescriptionFixedString = "D";
         },
         [](ItemWorld&, TrickItem& i, TrickItem&) {
             // Joining the three texts checks them in one go: a text that was not copied, or was
             // copied to the wrong field, gives something other than "NWD".
             EXPECT_EQ(i.NameString + i.WithString + i.DescriptionString, "NWD");
         }},
        {"everything undone", [](ItemWorld&, TrickItem& i, TrickItem&) { i.FixAll = i.Primed = i.IsUsing = true; },
         [](ItemWorld&, TrickItem& i, TrickItem&) {
             // FixAll reaches beyond the trick itself: the priming and the running use end too,
             // and the flag for the next action is raised.
             EXPECT_FALSE(i.Primed || i.IsUsing);
             EXPECT_TRUE(i.NextActionAfterGramaphoneTricked);
         }},
        {"the valve blocked",
         [](ItemWorld&, TrickItem& i, TrickItem&) {
             i.BlockValveAfterFix = true;
             // Starts from a different object, so that the change to IT_Balloon can only come from
             // the repair.
             i.RequiredInventory = InventoryType::IT2_Bucket;
         },
         [](ItemWorld&, TrickItem& i, TrickItem&) {
             EXPECT_EQ(i.RequiredInventory, InventoryType::IT_Balloon);
             EXPECT_TRUE(i.ChangeMouseOverAfterTrick);
         }},
        {"the iron's priming taken off", [](ItemWorld&, TrickItem& i, TrickItem&) { i.TakeOffIronPrimed = i.Primed = true; },
         [](ItemWorld&, TrickItem& i, TrickItem&) {
             // Taking the priming off also has to raise both flags for the changed iron routine.
             // This holds for a plain "Chair"; only the renewed use is tied to the name Iron, as
             // the named repairs below show.
             EXPECT_FALSE(i.Primed);
             EXPECT_TRUE(i.ChangeIronRoutine && i.ChangeIronRoutineLastPath);
         }},
        {"hidden while tricked: shown again", [](ItemWorld&, TrickItem& i, TrickItem&) { i.SetObjectHidden(true); },
         [](ItemWorld&, TrickItem& i, TrickItem&) { EXPECT_FALSE(i.IsHidden); }},
        {"hidden, not to be shown on repair",
         [](ItemWorld&, TrickItem& i, TrickItem&) {
             // Same start as the row above. DontShowOnFix alone decides that the item stays
             // hidden.
             i.SetObjectHidden(true);
             i.DontShowOnFix = true;
         },
         [](ItemWorld&, TrickItem& i, TrickItem&) { EXPECT_TRUE(i.IsHidden); }},
        {"hidden, and the tool Grumbold carries",
         [](ItemWorld& w, TrickItem& i, TrickItem&) {
             i.SetObjectHidden(true);
             // The hidden item is the very tool Grumbold is carrying. Showing it on repair would
             // make it appear in the level while he still holds it, so it stays hidden even
             // without DontShowOnFix.
             w.grumbold->FixingItem = &i;
         },
         [](ItemWorld&, TrickItem& i, TrickItem&) { EXPECT_TRUE(i.IsHidden); }},
        {"carried away: its looks wait for its return",
         [](ItemWorld&, TrickItem& i, TrickItem&) {
             // These two flags together make the item count as away. The trick flag is cleared at
             // once, but visibility and the tricked picture are left as they are.
             i.UseAtOtherPlace = true;
             i.AtHome = false;
             i.SetObjectHidden(true);
         },
         [](ItemWorld&, TrickItem& i, TrickItem&) {
             EXPECT_FALSE(i.Tricked);
             EXPECT_TRUE(i.IsHidden);
             EXPECT_TRUE(i.TrickedObject->activeSelf());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemWorld w;
        auto& item = w.AddItem<TrickItem>("Chair");
        auto& other = w.AddItem<TrickItem>("Stool");
        item.TrickedObject = &w.scene().CreateObject("ChairTricked", &item.gameObject());
        w.Begin();
        // Comes before the row's own changes, because some rows clear flags that this sets.
        FallenFor(w, item);
        c.before(w, item, other);
        item.Fix();
        c.check(w, item, other);
        // The row with the item carried away expects the tricked picture to be still on, so the
        // common check has to leave it out.
        if (!item.IsAway()) {
            EXPECT_FALSE(item.TrickedObject->activeSelf()) << "the tricked picture goes";
        }
    }
}

// The routine stands at action 3. Repairing a tricked item moves it back to 2, so that one step
// forward arrives at 3 again; repairing a plain item leaves it at 3.
TEST(Repair, AnInterruptedActionRepeatsOnlyWhenTheItemWasTricked) {
    for (bool tricked : {true, false}) {
        ItemWorld w;
        auto& item = w.AddItem<TrickItem>("Chair");
        // Set in both runs, so the only difference between them is whether the item was tricked.
        item.RestartCurrentActionAfterTricked = true;
        w.Begin();
        zdr::ActionManager& routine = Routine(w, 3);
        item.Tricked = tricked;
        item.Fix();
        EXPECT_EQ(routine.ActiveActionIndex, tricked ? 2 : 3) << "tricked " << tricked;
    }
}

// TryFix() has three outcomes, told apart by two flags. Repaired means neither tricked nor
// spoiled, spoiled means both flags are on, and waiting for the tool means still tricked but not
// spoiled.
TEST(Repair, AfterHisAngerTheItemIsRepairedSpoiledOrWaitsForTheTool) {
    struct Case {
        const char* what;
        // The first three flags describe the situation before TryFix(), the last two the expected
        // state after it.
        bool canFix;
        bool tool;
        bool carrying;
        bool tricked;  // after
        bool spoiled;
    };
    const Case cases[] = {
        {"may be repaired", true, false, false, false, false},
        {"may not, and no tool", false, false, false, true, true},
        {"a tool, Grumbold's hands free: he goes for it", false, true, false, true, false},
        {"a tool, but he carries another", false, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemWorld w;
        auto& item = w.AddItem<TrickItem>("Chair");
        auto& tool = w.AddItem<Item>("Hammer");
        auto& wrench = w.AddItem<Item>("Wrench");
        auto& victim = w.AddItem<Item>("Vase");
        w.Begin();
        FallenFor(w, item);
        item.CanFix = c.canFix;
        if (c.tool) item.FixingItem = &tool;
        // The wrench is not the tool the chair asks for. With his hands full Grumbold cannot go
        // for the hammer, so the chair is spoiled just as if it had no tool.
        if (c.carrying) w.grumbold->FixingItem = &wrench;
        // Makes the chair responsible for a trick on the vase. That trick has to end whichever way
        // TryFix() goes, so it must not depend on the chair being repaired.
        item.LetUntrickTrickedItem = true;
        item.SetTrickedOnItem = &victim;
        victim.Tricked = true;
        item.TryFix();
        EXPECT_EQ(item.Tricked, c.tricked);
        EXPECT_EQ(item.FuckedUp, c.spoiled);
        EXPECT_FALSE(victim.Tricked) << "the item it set tricked is let off in every case";
        // The setup raised only the vase's Tricked. Being let off clears that flag but must leave
        // the vase marked as having been fallen for.
        EXPECT_TRUE(victim.GotTricked);
    }
}

// Spoils an item, sets the trick on it once more and tries again, to show that the spoiled state
// outlasts both.
TEST(Repair, ASpoiledItemIsNoTrickAndSaysSoUntilARepairWithItsTool) {
    ItemWorld w;
    auto& item = w.AddItem<TrickItem>("Chair");
    w.Begin();
    // There is no FixingItem either, so TryFix() can neither repair the chair nor send Grumbold
    // for a tool, and spoils it.
    item.CanFix = false;
    item.NameFuckedupString = "BROKEN_CHAIR";
    FallenFor(w, item);
    item.TryFix();
    EXPECT_TRUE(item.FuckedUp);
    // IsTricked() is not the same as the Tricked field. The table above expects that field to stay
    // on for a spoiled item, yet the question has to be answered with no.
    EXPECT_FALSE(item.IsTricked());
    EXPECT_EQ(item.GetNameString(), "BROKEN_CHAIR");
    item.Tricked = true;  // Pranko sets it again: still spoiled, still no trick
    item.TryFix();
    EXPECT_TRUE(item.FuckedUp);
    EXPECT_FALSE(item.IsTricked());
}

// The tool is tricked as well and names itself as its own tool. A repair that simply followed
// FixingItem from one item to the next would come back to the hammer without end, so the chain has
// to stop after one round.
TEST(Repair, ATrickedToolThatIsRepairedWithItselfIsUsedOnce) {
    ItemWorld w;
    auto& chair = w.AddItem<TrickItem>("Chair");
    auto& hammer = w.AddItem<TrickItem>("Hammer");
    chair.GrumboldUseAnimation = hammer.GrumboldUseAnimation = Seq({S::AngryEasyUp});
    chair.GrumboldUseTrickedAnimation = hammer.GrumboldUseTrickedAnimation = Seq({S::AngryHard});
    w.Begin();
    chair.FixingItem = &hammer;
    hammer.FixingItem = &hammer;  // the tool is repaired with itself
    chair.Tricked = hammer.Tricked = true;
    // He already holds the hammer, so using the chair is the repair and not the start of a search
    // for the tool.
    w.grumbold->FixingItem = &hammer;
    EXPECT_TRUE(chair.GrumboldUse(w.grumbold)) << "he ends with the tool's plain use";
    EXPECT_FALSE(chair.Tricked);
    EXPECT_FALSE(hammer.Tricked) << "the tricked tool is used and repaired once";
}

// ---- the repair rules of named objects ------------------------------------

template <class T = TrickItem>
T& Named(ItemWorld& w, const std::string& name) {
    // The name is what selects the rule under test. The Chair rows below set the same flags as a
    // named item and expect no effect, which shows that the flags alone are not enough.
    return w.AddItem<T>(name);
}

// Works like the table for plain repairs, but the row also gives the name the item is created
// with. Names appear more than once where a rule has a condition: one row meets it, another does
// not.
TEST(NamedRepairs, EachNameChangesItsOwnItemOnRepair) {
    struct Case {
        const char* name;
        const char* what;
        std::function<void(ItemWorld&, TrickItem&, TrickItem&)> before;
        std::function<void(ItemWorld&, TrickItem&, TrickItem&)> check;
    };
    const Case cases[] = {
        {"TurbanShop", "usable again", [](ItemWorld&, TrickItem& i, TrickItem&) { i.Used = true; },
         [](ItemWorld&, TrickItem& i, TrickItem&) { EXPECT_FALSE(i.Used); }},
        {"BeerMat", "his priming starts by lying down",
         [](ItemWorld&, TrickItem& i, TrickItem&) { i.GrumboldPrimeAnimation = Seq({S::Search, S::AngryHard}); },
         [](ItemWorld&, TrickItem& i, TrickItem&) {
             // Only the first step is exchanged: Search and AngryHard become BeachLayDown and
             // AngryHard. The next row has an empty sequence, which must stay empty, since there
             // is no first step to write to.
             EXPECT_EQ((*i.GrumboldPrimeAnimation)[0], S::BeachLayDown);
             EXPECT_EQ((*i.GrumboldPrimeAnimation)[1], S::AngryHard);
         }},
        {"BeerMat", "no priming sequence", [](ItemWorld&, TrickItem& i, TrickItem&) { i.GrumboldPrimeAnimation = Seq({}); },
         [](ItemWorld&, TrickItem& i, TrickItem&) { EXPECT_TRUE(i.GrumboldPrimeAnimation->empty()); }},
        {"WaterPuddle", "the water is back, its use points stay",
         [](ItemWorld&, TrickItem& i, TrickItem&) { i.DeltaLocation = {1, 0, 0}; },
         [](ItemWorld&, TrickItem& i, TrickItem&) {
             // The repair primes the puddle again. DeltaLocation was moved to 1 beforehand, so a
             // reset of the use point along with the water would show here.
             EXPECT_TRUE(i.Primed);
             EXPECT_EQ(i.DeltaLocation.x, 1.0f);
         }},
        {"Polish", "untricked: the extra picture goes",
         [](ItemWorld&, TrickItem& i, TrickItem& o) {
             // FallenFor has set the flag, so it is cleared to get the untricked case. The next
             // row keeps it and expects the extra picture to stay.
             i.Tricked = false;
             i.ExtraItemAux = &o;
         },
         [](ItemWorld&, TrickItem&, TrickItem& o) { EXPECT_TRUE(o.IsHidden); }},
        {"Polish", "tricked: it stays", [](ItemWorld&, TrickItem& i, TrickItem& o) { i.ExtraItemAux = &o; },
         [](ItemWorld&, TrickItem&, TrickItem& o) { EXPECT_FALSE(o.IsHidden); }},
        {"LaunchPad", "tricked: the rabbit comes",
         [](ItemWorld&, TrickItem& i, TrickItem& o) {
             i.Rabbit206 = &o;
             // Switched off first, so that finding it active afterwards proves the repair brought
             // it. The untricked row starts the same way and expects it to remain off.
             o.gameObject().SetActive(false);
         },
         [](ItemWorld&, TrickItem&, TrickItem& o) { EXPECT_TRUE(o.gameObject().activeSelf()); }},
        {"LaunchPad", "untricked: no rabbit",
         [](ItemWorld&, TrickItem& i, TrickItem& o) {
             i.Tricked = false;
             i.Rabbit206 = &o;
             o.gameObject().SetActive(false);
         },
         [](ItemWorld&, TrickItem&, TrickItem& o) { EXPECT_FALSE(o.gameObject().activeSelf()); }},
        {"PlantCarnivore", "compound-tricked: only the compound trick goes",
         [](ItemWorld&, TrickItem& i, TrickItem&) {
             // With the compound trick set, the repair takes only that one away and the piranha
             // can still be asked for. In the next row there is no compound trick, and the same
             // repair sets the required object to IT_NONE.
             i.CompoundTricked = true;
             i.CompoundRequiredInventory = InventoryType::IT2_Piranha;
         },
         [](ItemWorld&, TrickItem& i, TrickItem&) {
             EXPECT_FALSE(i.CompoundTricked);
             EXPECT_EQ(i.CompoundRequiredInventory, InventoryType::IT2_Piranha);
         }},
        {"PlantCarnivore", "no compound trick: the piranha is no longer asked for",
         [](ItemWorld&, TrickItem& i, TrickItem&) { i.CompoundRequiredInventory = InventoryType::IT2_Piranha; },
         [](ItemWorld&, TrickItem& i, TrickItem&) { EXPECT_EQ(i.CompoundRequiredInventory, InventoryType::IT_NONE); }},
        {"Rope", "fallen for: may be set again", [](ItemWorld&, TrickItem& i, TrickItem&) { i.UseOnce = true; },
         [](ItemWorld&, TrickItem& i, TrickItem&) {
             // An exception to the general rule, where GotTricked survives a repair. The rope
             // forgets it and becomes usable again, but only if it had been fallen for; in the
             // next row GotTricked is off and UseOnce stays.
             EXPECT_FALSE(i.GotTricked);
             EXPECT_FALSE(i.UseOnce);
         }},
        {"Rope", "never fallen for: stays used",
         [](ItemWorld&, TrickItem& i, TrickItem&) { i.UseOnce = true, i.GotTricked = false; },
         [](ItemWorld&, TrickItem& i, TrickItem&) { EXPECT_TRUE(i.UseOnce); }},
        {"Iron", "priming taken off: usable again",
         [](ItemWorld&, TrickItem& i, TrickItem&) { i.UseOnce = i.TakeOffIronPrimed = i.Primed = true; },
         [](ItemWorld&, TrickItem& i, TrickItem&) { EXPECT_FALSE(i.UseOnce); }},
        {"Iron", "priming kept: stays used", [](ItemWorld&, TrickItem& i, TrickItem&) { i.UseOnce = true; },
         [](ItemWorld&, TrickItem& i, TrickItem&) { EXPECT_TRUE(i.UseOnce); }},
        {"Chair", "another name with the iron's toggle: stays used",
         [](ItemWorld&, TrickItem& i, TrickItem&) { i.UseOnce = i.TakeOffIronPrimed = i.Primed = true; },
         [](ItemWorld&, TrickItem& i, TrickItem&) { EXPECT_TRUE(i.UseOnce); }},
        {"Pipe", "stays hidden", [](ItemWorld&, TrickItem& i, TrickItem&) { i.SetObjectHidden(true); },
         [](ItemWorld&, TrickItem& i, TrickItem&) { EXPECT_TRUE(i.IsHidden); }},
        {"Pig", "its keys lose their trick",
         [](ItemWorld&, TrickItem& i, TrickItem& o) {
             // The keys are cleared only when three things meet: the name Pig, DependsPigKeys and
             // a link to the keys. The two rows after this one drop the flag and the name in turn,
             // and the keys keep their trick.
             i.DependsPigKeys = true;
             i.PigKeys = &o;
             o.Tricked = o.Primed = true;
         },
         [](ItemWorld&, TrickItem&, TrickItem& o) { EXPECT_FALSE(o.Tricked || o.Primed); }},
        {"Pig", "keys it does not depend on keep theirs",
         [](ItemWorld&, TrickItem& i, TrickItem& o) {
             i.PigKeys = &o;
             o.Tricked = o.Primed = true;
         },
         [](ItemWorld&, TrickItem&, TrickItem& o) { EXPECT_TRUE(o.Tricked && o.Primed); }},
        {"Chair", "another name keeps its keys",
         [](ItemWorld&, TrickItem& i, TrickItem& o) {
             i.DependsPigKeys = true;
             i.PigKeys = &o;
             o.Tricked = true;
         },
         [](ItemWorld&, TrickItem&, TrickItem& o) { EXPECT_TRUE(o.Tricked); }},
    };
    for (const Case& c : cases) {
        // Several names occur more than once, so the trace needs the description too in order to
        // tell which row failed.
        SCOPED_TRACE(std::string(c.name) + ": " + c.what);
        ItemWorld w;
        auto& item = Named(w, c.name);
        auto& other = Named(w, "Other");
        w.Begin();
        FallenFor(w, item);
        c.before(w, item, other);
        item.Fix();
        c.check(w, item, other);
    }
}

// Gives an item an animation controller with one short look for each listed state and hooks it up
// as the item's own. Call it before Begin(), and list every state the test expects to see, because
// the controller has no others to show.
zdr::ItemAnimationController& Looks(Item& item, std::initializer_list<I> states) {
    auto* c = item.gameObject().AddComponent<zdr::ItemAnimationController>();
    for (I s : states) c->Animations.push_back(testsupport::TwoFrameLook(s));
    item.AnimController = c;
    return *c;
}

// The change to the dirty look is delayed. Right after the repair the idle look is still the old
// one, and it changes only after time has passed and only if the beer has not been primed in
// between.
TEST(NamedRepairs, TheBeerStandsDirtyAWhileAfterItsRepairUnlessSetAgain) {
    for (bool setAgain : {false, true}) {
        ItemWorld w;
        auto& beer = Named(w, "Beer");
        zdr::ItemAnimationController& looks = Looks(beer, {I::BBQStart, I::BBQDirty});
        beer.IdleNormal = I::BBQStart;
        beer.Animating = beer.Looping = true;
        w.Begin();
        FallenFor(w, beer);
        beer.Fix();
        EXPECT_EQ(beer.IdleNormal, I::BBQStart) << "not at once";
        // Primed after the repair but before the delay is over. The rule therefore has to look at
        // the flag when the delay ends, not when the repair happens.
        if (setAgain) beer.Primed = true;
        w.Frame(30);
        EXPECT_EQ(beer.IdleNormal, setAgain ? I::BBQStart : I::BBQDirty) << "set again " << setAgain;
        if (!setAgain) {
            // IdleNormal is only the look to return to; this makes sure the controller is really
            // showing it as well.
            EXPECT_EQ(looks.AnimState(), I::BBQDirty);
        }
    }
}

// The repair switches the controller off instead of returning to the normal look, so the picture
// stays on the last state shown.
TEST(NamedRepairs, TheElectricTrapKeepsTheLookItHasWhenRepaired) {
    ItemWorld w;
    auto& trap = Named(w, "ElectricTrap");
    zdr::ItemAnimationController& looks = Looks(trap, {I::BBQStart, I::BBQFire});
    trap.IdleNormal = I::BBQStart;
    trap.IdleTricked = I::BBQFire;
    trap.Animating = trap.Looping = true;
    w.Begin();
    FallenFor(w, trap);
    // Brings the tricked look, BBQFire, onto the controller first. Without this step the final
    // check could not tell a kept look from one that was never shown.
    trap.ReturnToIdleAnimation();
    trap.Fix();
    EXPECT_FALSE(looks.enabled());
    EXPECT_EQ(looks.AnimState(), I::BBQFire);
}

}  // namespace

namespace {

// A tricked repair moves the routine on by two, as long as the result is not greater than the
// number of actions. With 5 actions, 3 + 2 = 5 is still accepted, while 4 + 2 = 6 is refused: the
// index stays at 4 and an error is logged.
TEST(NamedRepairs, TheBullsControlsSkipTwoActionsOnlyWithinTheRoutine) {
    struct Case {
        const char* what;
        bool tricked;
        int actions;
        int from;
        int to;
        bool error;
    };
    const Case cases[] = {
        {"tricked", true, 5, 1, 3, false},
        {"tricked, up to the routine's end", true, 5, 3, 5, false},
        {"tricked, past the routine's end", true, 5, 4, 4, true},
        {"untricked", false, 5, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemWorld w;
        auto& controls = w.AddItem<TrickItem>("MechanicalBullControls");
        w.Begin();
        zdr::ActionManager& routine = Routine(w, c.from);
        // Only the length counts for this rule, so the entries need no content.
        routine.Actions.resize(static_cast<std::size_t>(c.actions));
        controls.Tricked = c.tricked;
        engine::LogCapture logged;
        controls.Fix();
        EXPECT_EQ(routine.ActiveActionIndex, c.to);
        EXPECT_EQ(logged.Contains(engine::LogLevel::Error, "MechanicalBullControls"), c.error);
    }
}

TEST(NamedRepairs, ZornaWaitsInTheKartOnceItsTrickIsRepaired) {
    for (bool tricked : {true, false}) {
        ItemWorld w;
        auto& kart = w.AddItem<TrickItem>("PullKart");
        // Zorna has to own this animation before the repair can start it. Looping keeps her in it.
        w.zorna->AnimController->Animations.push_back(
            testsupport::FourFrameAnimation(S::RickshawWait, zdr::AnimationType::Looping));
        w.Begin();
        kart.Tricked = tricked;
        kart.Fix();
        // One comparison covers both runs: she must be waiting if the kart was tricked, and must
        // not be if it was plain.
        EXPECT_EQ(w.zorna->AnimController->AnimState() == S::RickshawWait, tricked) << "tricked " << tricked;
    }
}

TEST(NamedRepairs, TheKartWithoutZornaRepairsQuietly) {
    ItemWorld w;
    auto& kart = w.AddItem<TrickItem>("PullKart");
    w.Begin();
    // Removed from the referee after Begin(), so the rule meets a null Zorna during the repair. It
    // has to skip her animation and still clear the trick.
    w.referee->zorna = nullptr;
    kart.Tricked = true;
    kart.Fix();
    EXPECT_FALSE(kart.Tricked);
}

}  // namespace

namespace {

// A world with two thrones linked to each other and an idol that one of them can activate. The
// pointers refer to objects living in w, so they are valid only as long as this object exists.
struct Thrones {
    ItemWorld w;
    TrickItem* first = nullptr;
    TrickItem* second = nullptr;
    TrickItem* idol = nullptr;
    zdr::ItemAnimationController* firstLooks = nullptr;
    zdr::ItemAnimationController* secondLooks = nullptr;
    Thrones() {
        first = &w.AddItem<TrickItem>("AztecThrone");
        second = &w.AddItem<TrickItem>("AztecThrone2");
        idol = &w.AddItem<TrickItem>("Idol");
        // The three looks are the plain idle, the one for both thrones tricked, and the one a
        // repaired throne shows while the other is still tricked.
        firstLooks = &Looks(*first, {I::BBQStart, I::BBQFire, I::N2TrickItemExtra1});
        secondLooks = &Looks(*second, {I::BBQStart, I::BBQFire, I::N2TrickItemExtra1});
        for (TrickItem* t : {first, second}) {
            t->Throne212Behavior = t->Animating = t->Looping = true;
            t->IdleNormal = I::BBQStart;
            t->IdleLinkedTricked = I::BBQFire;
        }
        // Linked in both directions, because either throne may be the one that is set or repaired
        // and has to find its partner from there.
        first->LinkedItemTrick = second;
        second->LinkedItemTrick = first;
        w.Begin();
    }
};

TEST(NamedRepairs, TheTempleThronesTakeTurnsAndTheFirstShowsBothTricked) {
    // Runs the test once with each throne as the last one set, picked through a pointer to member.
    // The result has to be the same both times.
    for (TrickItem* Thrones::*set : {&Thrones::first, &Thrones::second}) {
        Thrones t;
        TrickItem& last = *(t.*set);
        // Follows the link of the last throne: if it leads to the first, that is the other one,
        // otherwise it is the second.
        TrickItem& other = *(last.LinkedItemTrick.get() == t.first ? t.first : t.second);
        other.Tricked = true;
        last.Tricked = true;
        // Calls the name's rule directly, as if the trick animation had just ended, so no
        // animation has to be played for it.
        last.Named().OnTrickAnimationEnds(last);
        EXPECT_TRUE(last.UseOnce && other.UseOnce) << "both set once";
        // Even when the second throne is set last, it is the first one that changes to the shared
        // look.
        EXPECT_EQ(t.firstLooks->AnimState(), I::BBQFire) << last.name() << " set last: the first throne shows both";
    }
}

// Only the first throne is repaired, but UseOnce is released on both. What the first one shows,
// and whether the idol keeps its trick, depends on the state of the second.
TEST(NamedRepairs, ARepairedThroneTakesItsTurnBackAndShowsWhatTheOtherIs) {
    for (bool otherTricked : {true, false}) {
        Thrones t;
        t.first->ActivateItemTrick = t.idol;
        t.idol->Tricked = true;
        t.first->UseOnce = t.second->UseOnce = true;
        t.first->Tricked = true;
        t.second->Tricked = otherTricked;
        t.first->Fix();
        EXPECT_FALSE(t.first->UseOnce || t.second->UseOnce) << "both reusable";
        EXPECT_EQ(t.first->IdleNormal, otherTricked ? I::N2TrickItemExtra1 : I::BBQStart) << otherTricked;
        EXPECT_EQ(t.firstLooks->AnimState(), otherTricked ? I::N2TrickItemExtra1 : I::BBQStart) << otherTricked;
        // While the second throne is still tricked, the idol has to keep its trick too; it goes
        // only when neither throne is tricked any more.
        EXPECT_EQ(t.idol->Tricked, otherTricked) << "the idol is let off only when the other throne is plain";
    }
}

}  // namespace


namespace {

// FixWithoutAnimations decides everything here: priming, the idle look, the first step of the use
// sequence and whether the current action still hides the fence.
TEST(NamedRepairs, TheLiveBullRepairedWithoutAnimationsStandsPrimedAndIsOnlyLookedAt) {
    struct Case {
        const char* what;
        bool withoutAnimations;
        bool hasSequence;
    };
    const Case cases[] = {{"without animations", true, true},
                          {"without animations, no use sequence", true, false},
                          {"with animations", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemWorld w;
        auto& bull = w.AddItem<TrickItem>("LiveBull");
        auto& fence = w.AddItem<Item>("Fence");
        auto* use = w.scene().CreateObject("UseBull").AddComponent<zdr::RoutineActionUse>();
        use->HideObjectDuringUse = true;
        use->ObjectToHideDuringUse = &fence;
        w.Begin();
        zdr::ActionManager& routine = Routine(w, 0);
        // The repair has to reach the use action through the routine's current action. The test
        // then checks that hiding the fence was switched off on this very object.
        routine.ActiveAction = use;
        bull.FixWithoutAnimations = c.withoutAnimations;
        bull.GrumboldUseAnimation = c.hasSequence ? Seq({S::Search, S::AngryHard}) : Seq({});
        FallenFor(w, bull);
        engine::LogCapture logged;
        bull.Fix();
        EXPECT_EQ(bull.Primed, c.withoutAnimations);
        EXPECT_EQ(use->HideObjectDuringUse, !c.withoutAnimations);
        EXPECT_EQ(bull.IdleNormal == I::N2TrickItemExtra1, c.withoutAnimations);
        if (c.hasSequence) {
            EXPECT_EQ(bull.GrumboldUseAnimation->front(), c.withoutAnimations ? S::LookRight : S::Search);
        } else {
            // An empty sequence has no first step to exchange, so a warning is logged. The checks
            // above still apply to this row: the missing step must not stop the rest of the
            // repair.
            EXPECT_TRUE(logged.Contains(engine::LogLevel::Warning, "LiveBull"));
        }
    }
}

}  // namespace

namespace {

// The hatch is repaired in two stages. The first repair turns it into a lock and leaves the
// routine alone; the second shuts it and removes one action. From 6 actions at index 5 this gives
// 5 actions at index 4, the last valid one. At index 0 the index stays, and a routine of 4 at
// index 2 is left untouched with an error.
TEST(NamedRepairs, TheHatchBecomesALockThenShutsAndDropsTheVisitAfterIt) {
    struct Case {
        const char* what;
        bool lock;  // already a lock to pick
        int actions;
        int from;
        int actionsAfter;
        int to;
        bool error;
    };
    const Case cases[] = {
        {"first repair: a lock, the routine untouched", false, 6, 5, 6, 5, false},
        {"the lock repaired: the visit after it goes", true, 6, 5, 5, 4, false},
        {"the lock repaired at the routine's start", true, 5, 0, 4, 0, false},
        {"the lock repaired, the routine too short", true, 4, 2, 4, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemWorld w;
        auto& hatch = w.AddItem<TrickItem>("Hatch");
        auto* use = w.scene().CreateObject("UseHatch").AddComponent<zdr::RoutineActionUse>();
        w.Begin();
        zdr::ActionManager& routine = Routine(w, c.from);
        routine.Actions.resize(static_cast<std::size_t>(c.actions));
        routine.ActiveAction = use;
        hatch.Dexterity.Enabled = hatch.Dexterity.TrickItem = c.lock;
        // Starts as the opposite of what each stage should leave behind, so the repair must really
        // change it: a lock ends with UseOnce on, a fresh hatch with it off.
        hatch.UseOnce = !c.lock;
        hatch.GrumboldUseAnimation = Seq({S::Search, S::AngryHard});
        hatch.GrumboldUseSecondTrickedAnimation = Seq({S::AngryEasyUp});
        FallenFor(w, hatch);
        engine::LogCapture logged;
        hatch.Fix();
        EXPECT_EQ(routine.Actions.size(), static_cast<std::size_t>(c.actionsAfter));
        EXPECT_EQ(routine.ActiveActionIndex, c.to);
        EXPECT_EQ(logged.Contains(engine::LogLevel::Error, "Hatch"), c.error);
        if (c.lock) {
            EXPECT_TRUE(hatch.UseOnce) << "shut for good";
            EXPECT_EQ(hatch.IdleNormal, I::N2TrickItemIdleFuckedup);
            // Repairing the lock keeps the mark, whereas the first repair below clears it.
            // Otherwise the lock could not count as a new trick after the hatch had counted.
            EXPECT_TRUE(hatch.AlreadyTricked);
            continue;
        }
        EXPECT_FALSE(hatch.AlreadyTricked) << "the lock counts as a trick of its own";
        EXPECT_TRUE(hatch.GotTricked);
        EXPECT_FALSE(hatch.UseOnce);
        EXPECT_TRUE(hatch.Dexterity.Enabled && hatch.Dexterity.TrickItem);
        EXPECT_EQ(hatch.IdleNormal, I::N2TrickItemPrimedNormal);
        EXPECT_EQ(hatch.IdleTricked, I::N2TrickItemPrimedNormal);
        // The plain use now starts with a look at the hatch, and the tricked use takes over the
        // second tricked sequence, since from here on falling for it means falling for the lock.
        EXPECT_EQ(hatch.GrumboldUseAnimation->front(), S::HatchLook);
        EXPECT_EQ(hatch.GrumboldUseTrickedAnimation, hatch.GrumboldUseSecondTrickedAnimation);
        EXPECT_EQ(hatch.Animation, S::TakeOneFrameZDR2Down);
        EXPECT_FLOAT_EQ(hatch.DeltaPrankoLocation.x, 1.5f);
        EXPECT_FLOAT_EQ(hatch.PrankoDeltaUseHeight, 0.7f);
        EXPECT_TRUE(use->HideObjectDuringUse);
        // The action hid nothing in the setup. The repair makes it hide the hatch itself while
        // Grumbold uses it, again by way of the routine's current action.
        EXPECT_EQ(use->ObjectToHideDuringUse.get(), &hatch);
    }
}

// The empty sequence leaves no first step to replace, and no routine is attached either. The
// repair has to warn about the sequence and still finish turning the hatch into a lock.
TEST(NamedRepairs, TheHatchWithoutAUseSequenceStillBecomesALock) {
    ItemWorld w;
    auto& hatch = w.AddItem<TrickItem>("Hatch");
    w.Begin();
    hatch.GrumboldUseAnimation = Seq({});
    FallenFor(w, hatch);
    engine::LogCapture logged;
    hatch.Fix();
    EXPECT_TRUE(logged.Contains(engine::LogLevel::Warning, "Hatch"));
    EXPECT_TRUE(hatch.Dexterity.Enabled);
}

// No repair takes place here; Grumbold's anger alone triggers the change. It needs both the lock
// and a linked trick: without a link, not even the broken look appears.
TEST(NamedRepairs, HisAngerAtTheLockedHatchShowsItBrokenAndBringsItsLinkedTrick) {
    struct Case {
        const char* what;
        bool lock;
        bool linked;
        bool brought;
    };
    const Case cases[] = {
        {"a lock with a linked trick", true, true, true},
        {"still the plain hatch", false, true, false},
        {"a lock, nothing linked", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemWorld w;
        auto& hatch = w.AddItem<TrickItem>("Hatch");
        auto& carpet = w.AddItem<TrickItem>("Carpet");
        zdr::ItemAnimationController& looks = Looks(hatch, {I::BBQStart, I::N2TrickItemIdleFuckedup});
        hatch.ChangeItemAnimationWhenAngry = true;
        w.Begin();
        // Switched off after Begin(), so that finding it active later can only come from his
        // anger.
        carpet.gameObject().SetActive(false);
        hatch.Dexterity.Enabled = c.lock;
        if (c.linked) hatch.LinkedItemTrick = &carpet;
        FallenFor(w, hatch);
        w.grumbold->PlayAngryAnimation(&hatch);
        EXPECT_EQ(carpet.gameObject().activeSelf(), c.brought);
        EXPECT_EQ(looks.AnimState() == I::N2TrickItemIdleFuckedup, c.brought);
    }
}

// The end of one particular look makes the valve give way and opens the container it primes. The
// test reports the end of the look by hand and compares both colliders and the container's look.
TEST(NamedRules, TheValveOpensItsContainerTheFirstTimeItsLookEnds) {
    struct Case {
        const char* what;
        I ended;
        bool container;  // the valve primes a container
        bool opens;
    };
    const Case cases[] = {
        {"its opening look ends", I::N2TrickItemExtra1, true, true},
        {"another look ends", I::BBQStart, true, false},
        {"nothing to open", I::N2TrickItemExtra1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemWorld w;
        auto& valve = w.AddItem<TrickItem>("Valve");
        auto& tank = w.AddItem<zdr::SearchItem>("Tank");
        auto* valveBox = valve.gameObject().AddComponent<engine::BoxCollider>();
        auto* tankBox = tank.gameObject().AddComponent<engine::BoxCollider>();
        zdr::ItemAnimationController& tankLooks = Looks(tank, {I::BBQStart, I::N2TrickItemIdleNormal});
        tank.Looping = true;
        if (c.container) valve.ObjectToPrimeWhenPrimed = &tank;
        w.Begin();
        // A closed container cannot be reached. The collider starts off, so that opening has
        // something to switch on.
        tankBox->SetEnabled(false);
        engine::LogCapture logged;
        valve.OnItemAnimationCompleted(c.ended);
        // Does not depend on the container: the valve's own collider goes off when the opening
        // look ends, even if there is nothing to open and only a warning follows.
        EXPECT_EQ(valveBox->enabled(), !(c.ended == I::N2TrickItemExtra1)) << "the valve gives way";
        EXPECT_EQ(tankBox->enabled(), c.opens);
        EXPECT_EQ(tank.PrimedAnimation == I::N2TrickItemIdleNormal, c.opens);
        EXPECT_EQ(tankLooks.AnimState() == I::N2TrickItemIdleNormal, c.opens);
        EXPECT_EQ(logged.Contains(engine::LogLevel::Warning, "Valve"), !c.container);
        if (!c.opens) continue;
        // Only the first time: a later end leaves what the level made of it.
        tankBox->SetEnabled(false);
        // Both colliders are put in the opposite state to the one the first opening left. If the
        // rule ran a second time, it would switch both back and be noticed.
        valveBox->SetEnabled(true);
        valve.OnItemAnimationCompleted(I::N2TrickItemExtra1);
        EXPECT_FALSE(tankBox->enabled());
        EXPECT_TRUE(valveBox->enabled());
    }
}

}  // namespace

namespace {

// The basket stirs only if three conditions meet: the object is a bone, it came from a place, and
// the basket was not primed already. Each of the other rows breaks exactly one of them.
TEST(NamedRules, ABoneFromItsPlaceStirsTheUnsetBasketAsPrankoLaughs) {
    struct Case {
        const char* what;
        InventoryType object;
        bool fromAPlace;
        bool primed;
        bool stirs;
    };
    const Case cases[] = {
        {"a bone from its place", InventoryType::IT2_Bone, true, false, true},
        {"a bone from nowhere", InventoryType::IT2_Bone, false, false, false},
        {"a bone, the basket already set", InventoryType::IT2_Bone, true, true, false},
        {"another object", InventoryType::IT2_Piranha, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemWorld w;
        auto& basket = w.AddItem<TrickItem>("DogBasket");
        auto& kennel = w.AddItem<Item>("Kennel");
        zdr::ItemAnimationController& looks = Looks(basket, {I::BBQStart, I::N2TrickItemExtra2});
        w.Begin();
        // Asks for whatever the row holds, so the use itself succeeds in every row and only the
        // stirring differs.
        basket.RequiredInventory = c.object;
        basket.Primed = c.primed;
        w.Hold(ItemWorld::Object(c.object, c.fromAPlace ? &kennel : nullptr));
        ASSERT_TRUE(basket.Use(w.pranko));
        // With the used object gone, the rule cannot read it here any more. It must have noted the
        // bone while the use was running.
        basket.UsedInventory.reset();  // as the use's end forgets it
        basket.Named().OnTrickAnimationEnds(basket);
        EXPECT_EQ(looks.AnimState() == I::N2TrickItemExtra2, c.stirs);
    }
}

// Two effects with different conditions. The pool sequence needs the dog's basket primed and the
// linked trick set, whatever the item is called; the extra count also needs the name DogBasket,
// which is why the Chair row falls into the pool but counts 0.
TEST(NamedRules, TheDogsBasketSetTurnsTheLinkedFallIntoThePoolAndTheBasketCountsOnceMore) {
    struct Case {
        const char* name;
        const char* what;
        bool dogsBasketSet;
        bool linkedTricked;
        bool intoThePool;
        int counted;
    };
    const Case cases[] = {
        {"DogBasket", "the dog's basket set", true, true, true, 1},
        {"DogBasket", "the dog's basket empty", false, true, false, 0},
        {"DogBasket", "the linked trick not set", true, false, false, 0},
        {"Chair", "any item with the dog's basket set: the pool, no extra count", true, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.what);
        ItemWorld w;
        auto* game = w.scene().CreateObject("GameInfo").AddComponent<zdr::GameInfo>();
        // Set well above the single trick that can be counted here, so the count stays far from
        // both totals.
        game->TotalTricksCount = game->WinningTricksCount = 10;
        auto& basket = w.AddItem<TrickItem>(c.name);
        auto& pool = w.AddItem<TrickItem>("Pool");
        auto& dogs = w.AddItem<Item>("FifiBasket");
        w.Begin();
        basket.LinkedItemTrick = &pool;
        basket.DogBasketBehavior210 = &dogs;
        basket.GrumboldUseTrickedLinkedAnimation = Seq({S::AngryHard});
        dogs.Primed = c.dogsBasketSet;
        basket.Tricked = true;
        pool.Tricked = c.linkedTricked;
        basket.PlayAnimation(w.grumbold);
        EXPECT_EQ(basket.GrumboldUseTrickedLinkedAnimation->front() == S::GrumTickle, c.intoThePool);
        if (c.intoThePool) {
            // The whole sequence is replaced, not just its first step: the AngryHard from the
            // setup must be gone.
            EXPECT_EQ(*basket.GrumboldUseTrickedLinkedAnimation,
                      (std::vector<S>{S::GrumTickle, S::PoolFallEmpty, S::PoolLeaveEmpty}));
        }
        EXPECT_EQ(game->CompletedTricksCount, c.counted);
    }
}

}  // namespace

namespace {

// The cow takes the flowers and is primed in every row; whether she is tricked decides only which
// prime look she gets. The flower bed is then made to wait for new flowers.
TEST(NamedRules, FlowersFeedTheCowAndTheirPlaceWaitsForNewOnes) {
    struct Case {
        const char* what;
        bool cowTricked;
        bool place;
        I primeLook;
    };
    const Case cases[] = {
        {"a plain cow", false, true, I::N2TrickItemPrimedNormal},
        {"a tricked cow", true, true, I::N2TrickItemPrimedTricked},
        {"no place for the flowers", false, false, I::N2TrickItemPrimedNormal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemWorld w;
        auto& cow = w.AddItem<TrickItem>("Cow");
        auto& vase = w.AddItem<Item>("Vase");
        auto& bed = w.AddItem<Item>("FlowerBed");
        w.Begin();
        cow.RequiredInventory = InventoryType::IT2_Flowers;
        cow.Tricked = c.cowTricked;
        if (c.place) cow.CowBehaviorFlowers = &bed;
        // The bed starts out primed and with a different object, so that each of the later checks
        // on it needs a change made by the rule.
        bed.Primed = true;
        bed.PrimedInventoryType = InventoryType::IT2_Bucket;
        // The flowers first claim to come from the vase. After the use their origin has to be the
        // bed, so that it is the bed they belong to from then on.
        const auto flowers = ItemWorld::Object(InventoryType::IT2_Flowers, &vase);
        w.Hold(flowers);
        engine::LogCapture logged;
        EXPECT_TRUE(cow.Use(w.pranko)) << "the cow takes them";
        EXPECT_TRUE(cow.Primed);
        EXPECT_EQ(cow.PrimeOther, c.primeLook);
        EXPECT_FALSE(w.inventory->HasInventory(InventoryType::IT2_Flowers));
        EXPECT_EQ(logged.Contains(engine::LogLevel::Warning, "Cow"), !c.place);
        // Without a bed there is nothing further to compare. The checks above still hold, so the
        // cow is fed even though a warning is logged.
        if (!c.place) continue;
        EXPECT_EQ(flowers->Item.get(), &bed) << "they came from their place";
        EXPECT_FALSE(bed.Primed);
        EXPECT_TRUE(bed.RequirePriming);
        EXPECT_EQ(bed.PrimedInventoryType, InventoryType::IT_NONE);
    }
}

// The trick on the cow works in every row. Only the heap differs: it comes alive when the object
// is the knife and its collider is on.
TEST(NamedRules, TheKnifeOnTheCowBringsItsCrapAliveOnlyWhereTheCrapCanBeReached) {
    struct Case {
        const char* what;
        InventoryType object;
        bool crapReachable;
        bool alive;
    };
    const Case cases[] = {
        {"the knife, the crap reachable", InventoryType::IT2_Knife, true, true},
        {"the knife, the crap out of reach", InventoryType::IT2_Knife, false, false},
        {"another object", InventoryType::IT2_Bone, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemWorld w;
        auto& cow = w.AddItem<TrickItem>("Cow");
        auto& crap = w.AddItem<zdr::SearchItem>("CowCrapHeap");
        auto* box = crap.gameObject().AddComponent<engine::BoxCollider>();
        zdr::ItemAnimationController& looks = Looks(crap, {I::BBQStart});
        w.Begin();
        // Starts switched off after Begin(), so that an enabled controller at the end shows that
        // the rule woke it.
        looks.SetEnabled(false);
        box->SetEnabled(c.crapReachable);
        cow.CowBehaviorCrap = &crap;
        cow.RequiredInventory = c.object;
        w.Hold(ItemWorld::Object(c.object, &crap));
        ASSERT_TRUE(cow.Use(w.pranko));
        // The trick takes effect when the use animation ends, not when Use() returns. No animation
        // runs to its end here, so the end is reported by hand.
        cow.OnUseAnimationCompleted();
        EXPECT_TRUE(cow.Tricked);
        EXPECT_EQ(looks.enabled(), c.alive);
    }
}

}  // namespace

namespace {

// The same bucket is primed in two ways. Reached through the tap, it refuses the priming, asks for
// a bucket instead and spoils the drink. Primed directly, it behaves like other items and the
// drink is unharmed.
TEST(NamedRules, TheIceBucketPrimedAlongAChainWaitsForItsOwnBucketAndSpoilsTheNext) {
    for (bool alongAChain : {true, false}) {
        SCOPED_TRACE(alongAChain ? "along a chain" : "primed itself");
        ItemWorld w;
        auto& tap = w.AddItem<Item>("Tap");
        auto& bucket = w.AddItem<zdr::SearchItem>("IceBucket");
        auto& drink = w.AddItem<TrickItem>("Drink");
        w.Begin();
        if (alongAChain) tap.ObjectToPrimeWhenPrimed = &bucket;
        // Builds the chain from tap to bucket to drink; without the tap's link only the last part
        // is left.
        bucket.ObjectToPrimeWhenPrimed = &drink;
        w.Hold(ItemWorld::Object(InventoryType::IT2_Fish, &tap));
        (alongAChain ? tap : static_cast<Item&>(bucket)).PrankoPrime(w.pranko);
        EXPECT_EQ(bucket.Primed, !alongAChain);
        EXPECT_EQ(bucket.RequirePriming, alongAChain);
        EXPECT_EQ(bucket.PrimedInventoryType, alongAChain ? InventoryType::IT2_Bucket : InventoryType::IT_NONE);
        EXPECT_EQ(drink.FuckedUp, alongAChain);
        // The link to the drink is dropped once the drink is spoiled, so priming the bucket later
        // cannot reach it again through this chain.
        EXPECT_EQ(bucket.ObjectToPrimeWhenPrimed.get() == nullptr, alongAChain);
        EXPECT_EQ(w.inventory->HasInventory(InventoryType::IT2_Fish), !alongAChain);
    }
}

// Handing out the fish empties the bucket. That clears its primed look and gives Pranko a new
// two-step sequence for priming it the next time.
TEST(NamedRules, TheEmptiedIceBucketIsFishedFromAbove) {
    ItemWorld w;
    auto& bucket = w.AddItem<zdr::SearchItem>("IceBucket");
    w.Begin();
    bucket.PrimedAnimation = I::BBQStart;
    bucket.InventoryItems.push_back(ItemWorld::Object(InventoryType::IT2_Fish));
    bucket.InternalUse();
    EXPECT_TRUE(w.inventory->HasInventory(InventoryType::IT2_Fish));
    EXPECT_EQ(bucket.PrimedAnimation, I::NONE);
    // Must hold before the next line reads through it, so the test stops here if no sequence was
    // set.
    ASSERT_TRUE(bucket.PrankoPrimeAnimation);
    EXPECT_EQ(*bucket.PrankoPrimeAnimation, (std::vector<S>{S::ItemFoundUp, S::TakeLow}));
}

}  // namespace

namespace {

// Both items are marked as used, but only the one named Rabbit is switched off. The carrot shows
// that use alone does not remove an item.
TEST(NamedRules, TheRabbitIsGoneOnceUsedAndOtherThingsStay) {
    for (const char* name : {"Rabbit", "Carrot"}) {
        SCOPED_TRACE(name);
        ItemWorld w;
        auto& item = w.AddItem<Item>(name);
        w.Begin();
        item.UseItem();
        EXPECT_TRUE(item.Used);
        EXPECT_EQ(item.gameObject().activeSelf(), std::string(name) != "Rabbit");
    }
}

}  // namespace
