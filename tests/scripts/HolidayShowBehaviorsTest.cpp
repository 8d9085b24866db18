/*
 * Tests six level behaviours that hide, show or re-layer things as named animations, routine
 * actions and catches are reported to them. Many effects come one call late: an animation only
 * arms a flag, and the next PlayAnimation, whatever its name, carries the change out. That is why
 * neutral names such as Stand_Down or Walk_Left follow the telling ones, and why the order of
 * calls is the thing under test. The world's fridge and cupboard serve as whichever item a
 * behaviour needs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptWorld.h"
#include "../support/TestAnimation.h"

#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/items/SearchItem.h"
#include "game/items/TrickItem.h"
#include "game/routine/RoutineActionUse.h"
#include "game/scripts/Level206Behavior.h"
#include "game/scripts/Level206RoutineBehavior.h"
#include "game/scripts/Level211Behavior.h"
#include "game/scripts/Level211LifeBoatBehavior.h"
#include "game/scripts/Level213Behavior.h"
#include "game/scripts/Level213ZornaBehavior.h"

namespace {

using scripttest::ScriptWorld;

// Adds a controller to the item's own object and links it as AnimController, so that depth changes
// made through the item can be read from the returned pointer.
zdr::ItemAnimationController* GiveLook(zdr::Item* item) {
    auto* c = item->gameObject().AddComponent<zdr::ItemAnimationController>();
    item->AnimController = c;
    return c;
}

// Visits to the launch pad, tricked or not, and what each leaves: the count
// goes back to 0 at three every time, and only after a visit that found the
// pad tricked does the third one clear its trick.
TEST(Level206RoutineBehavior, TheThirdVisitAfterATrickClearsIt) {
    ScriptWorld w;
    auto* b = w.grumbold->gameObject().AddComponent<zdr::Level206RoutineBehavior>();
    b->LaunchPad = w.fridge;
    auto* atPad = w.grumbold->gameObject().AddComponent<zdr::RoutineActionUse>();
    atPad->Item = w.fridge;
    auto* elsewhere = w.grumbold->gameObject().AddComponent<zdr::RoutineActionUse>();
    elsewhere->Item = w.cupboard;
    struct Visit {
        zdr::RoutineAction* action;
        bool tricked;
        int count;
        bool cleared;
    };
    // Each row gives the action, the pad's state before it, and the count and clearing expected
    // after it. Visits 1, 3 and 4 reach three without a trick, so the count wraps to 0 and nothing
    // is cleared. Visits 5 to 7 are tricked only at the first, yet the third still clears: the
    // trick has to be remembered across visits. An action elsewhere, or null, leaves the count
    // alone.
    const std::vector<Visit> visits = {
        {atPad, false, 1, false}, {elsewhere, false, 1, false}, {atPad, false, 2, false}, {atPad, false, 0, false},
        {atPad, true, 1, false},  {atPad, false, 2, false},     {atPad, false, 0, true},  {nullptr, false, 0, false},
    };
    for (std::size_t i = 0; i < visits.size(); ++i) {
        SCOPED_TRACE(i);
        w.fridge->Tricked = visits[i].tricked;
        // Both flags are raised again before each visit, so finding them down means this very
        // visit cleared them.
        w.fridge->GotTricked = w.fridge->Used = true;
        b->OnStartRoutineAction(visits[i].action);
        EXPECT_EQ(b->LaunchCount, visits[i].count);
        EXPECT_EQ(!w.fridge->GotTricked && !w.fridge->Used, visits[i].cleared);
    }
}

// The harpoon: primed with the pad tricked, gone with Fifi's shot, back
// tricked at his fright, and ready for a new trick after his repair.
TEST(Level206Behavior, TheHarpoonFollowsThePadFromShotToRepair) {
    ScriptWorld w;
    auto* harpoon = w.game->gameObject().scene().CreateObject("FifiHarpoon").AddComponent<zdr::SearchItem>();
    zdr::ItemAnimationController* look = GiveLook(harpoon);
    // Only the tricked idle look is supplied, because it is the one checked with IsPlaying; the
    // first priming is read from PrimedAnimation instead.
    look->Animations.push_back(testsupport::TwoFrameLook(zdr::ItemAnimationState::N2TrickItemIdleTricked));
    auto* b = w.grumbold->gameObject().AddComponent<zdr::Level206Behavior>();
    b->LaunchPad = w.fridge;
    b->FifiHarpoon = harpoon;
    b->Update();
    EXPECT_FALSE(b->FifiTricked) << "an untricked pad changes nothing";
    w.fridge->Tricked = true;
    // Priming happens in Update, not in an animation hook, so the pad's trick is noticed only when
    // Update runs again.
    b->Update();
    EXPECT_EQ(harpoon->PrimedAnimation, zdr::ItemAnimationState::N2TrickItemExtra1);
    EXPECT_EQ(look->AnimationGUIDepth, 13);
    b->PlayAnimation("FifiFire");
    EXPECT_TRUE(harpoon->IsHidden);
    EXPECT_EQ(look->AnimationGUIDepth, 32);
    b->PlayAnimation("WaitInFear");
    EXPECT_FALSE(harpoon->IsHidden);
    EXPECT_EQ(harpoon->PrimedAnimation, zdr::ItemAnimationState::N2TrickItemIdleTricked);
    EXPECT_TRUE(look->IsPlaying(zdr::ItemAnimationState::N2TrickItemIdleTricked));
    b->PlayAnimation("FixMid");
    EXPECT_TRUE(b->OneTime);
    // OneTime outlasts FixMid itself and falls at the animation after it.
    b->PlayAnimation("Stand_Down");
    EXPECT_FALSE(b->OneTime) << "the next trick of the pad primes the harpoon again";
}

// The kid's depth changes at the seventh wait in fear, and only then.
TEST(Level211Behavior, TheKidMovesInFrontAtTheSeventhWaitOnly) {
    ScriptWorld w;
    zdr::ItemAnimationController* kid = GiveLook(w.cupboard);
    auto* b = w.grumbold->gameObject().AddComponent<zdr::Level211Behavior>();
    b->Kid = w.cupboard;
    b->PlayAnimation("WaitInFear2");
    for (int wait = 1; wait <= 9; ++wait) {
        // Set back before each wait, so a depth of 20 can only come from the wait just played.
        kid->AnimationGUIDepth = 0;
        // The two frames together make one wait. If both counted, the seventh count would fall in
        // the fourth pass; passes 8 and 9 show that the change is not repeated from the seventh
        // on.
        b->OnAdvanceFrame(2);
        b->OnAdvanceFrame(3);
        EXPECT_EQ(kid->AnimationGUIDepth, wait == 7 ? 20 : 0) << "wait " << wait;
    }
}

// The boat he falls out of: spoiled for good, gone while he looks around,
// back at the animation after.
TEST(Level211Behavior, TheBoatComesBackAfterHeLooksAround) {
    ScriptWorld w;
    auto* boat = w.game->gameObject().scene().CreateObject("Boat").AddComponent<zdr::TrickItem>();
    auto* b = w.grumbold->gameObject().AddComponent<zdr::Level211Behavior>();
    b->Boat = boat;
    b->ToiletMen = w.fridge;
    b->PlayAnimation("FallBoat");
    EXPECT_EQ(boat->IdleNormal, zdr::ItemAnimationState::N2TrickItemIdleFuckedup);
    // LookAround only arms the change: the boat is still shown here, goes at the next animation
    // and returns at the one after. Using Walk_Left for both shows that the order decides, not the
    // name.
    b->PlayAnimation("LookAround");
    EXPECT_FALSE(boat->IsHidden);
    b->PlayAnimation("Walk_Left");
    EXPECT_TRUE(boat->IsHidden);
    b->PlayAnimation("Walk_Left");
    EXPECT_FALSE(boat->IsHidden);
    b->PlayAnimation("PukeMale");
    EXPECT_TRUE(w.fridge->IsHidden);
    b->PlayAnimation("Stand_Down");
    EXPECT_FALSE(w.fridge->IsHidden);
}

// A catch at the life boat leaves it shown, every frame after; a catch
// anywhere else leaves it alone.
TEST(Level211LifeBoatBehavior, ACatchAtTheBoatKeepsItShown) {
    for (bool atBoat : {true, false}) {
        SCOPED_TRACE(atBoat);
        ScriptWorld w;
        auto* boat = w.game->gameObject().scene().CreateObject("LifeBoat").AddComponent<zdr::TrickItem>();
        auto* use = w.grumbold->gameObject().AddComponent<zdr::RoutineActionUse>();
        use->Item = atBoat ? static_cast<zdr::Item*>(boat) : w.fridge;
        w.grumbold->manager->Actions.emplace_back(use);
        auto* b = w.game->gameObject().AddComponent<zdr::Level211LifeBoatBehavior>();
        b->LifeBoat = boat;
        boat->SetObjectHidden(true);
        w.Frame();
        // The active action is set by hand after the frame, so the catch finds him at the chosen
        // item without the routine having to lead him there.
        w.grumbold->manager->ActiveActionIndex = 0;
        w.grumbold->manager->ActiveAction = use;
        b->OnCaughtPranko();
        EXPECT_EQ(b->CaughtPranko, atBoat);
        // Hidden a second time after the catch: the next frame must show the boat again, which a
        // single showing at the catch would not do.
        boat->SetObjectHidden(true);
        w.Frame();
        EXPECT_EQ(boat->IsHidden, !atBoat);
    }
}

// His way out of the picnic waits for the animation after his leave: a
// leave keeps it pending, the next animation puts him in front again.
TEST(Level213Behavior, HisPicnicExitWaitsOutTheLeave) {
    ScriptWorld w;
    auto* his = w.grumbold->gameObject().AddComponent<zdr::PawnAnimationController>();
    w.grumbold->AnimController = his;
    auto* b = w.grumbold->gameObject().AddComponent<zdr::Level213Behavior>();
    b->Grumbold = w.grumbold;
    b->Bull = w.fridge;
    b->BullControls = w.cupboard;
    b->PlayAnimation("PicnicEnter");
    EXPECT_EQ(his->AnimationGUIDepth, 13);
    // The leave sets GrumLeave but keeps depth 13; the move to 18 comes with the next animation,
    // which also sets GrumLeft.
    b->PlayAnimation("PicnicLeave");
    EXPECT_TRUE(b->GrumLeave);
    EXPECT_EQ(his->AnimationGUIDepth, 13);
    b->PlayAnimation("Walk_Right");
    EXPECT_EQ(his->AnimationGUIDepth, 18);
    EXPECT_TRUE(b->GrumLeft);
    b->PlayAnimation("BullActivateManip");
    EXPECT_TRUE(w.cupboard->IsHidden);
    EXPECT_TRUE(w.fridge->IsHidden);
    b->PlayAnimation("Stand_Down");
    EXPECT_FALSE(w.cupboard->IsHidden) << "the controls come back, the bull stays gone";
    EXPECT_TRUE(w.fridge->IsHidden);
}

// Both effects finish one animation late. The bull, hidden beforehand, stays hidden through
// BullCrash and shows at the next call. A hit counts only while the bull is tricked: it puts the
// controls at depth 32, and the next animation sets them to 19.
TEST(Level213ZornaBehavior, TheBullComesBackAfterHerCrashAndHerHitMovesTheControls) {
    ScriptWorld w;
    zdr::ItemAnimationController* controls = GiveLook(w.cupboard);
    auto* b = w.grumbold->gameObject().AddComponent<zdr::Level213ZornaBehavior>();
    b->Bull = w.fridge;
    b->BullControls = w.cupboard;
    w.fridge->SetObjectHidden(true);
    b->PlayAnimation("BullCrash");
    EXPECT_TRUE(w.fridge->IsHidden);
    b->PlayAnimation("Stand_Down");
    EXPECT_FALSE(w.fridge->IsHidden);
    b->PlayAnimation("HitPawn");
    EXPECT_FALSE(b->ZornaHit) << "an untricked bull moves nothing";
    w.fridge->Tricked = true;
    b->PlayAnimation("HitPawn");
    EXPECT_EQ(controls->AnimationGUIDepth, 32);
    b->PlayAnimation("Stand_Down");
    EXPECT_EQ(controls->AnimationGUIDepth, 19);
}

}  // namespace
