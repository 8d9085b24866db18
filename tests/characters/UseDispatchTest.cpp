/*
 * Checks what an item does when a pawn uses it, and the two questions asked around a use: whether
 * the pawn is in reach and where the hint icon goes. Chair gives each user and trick state its own
 * animation, so the state a pawn ends up in shows which branch ran. Items are configured before
 * Begin, and the trick is set after it, just ahead of the call under test. Use returns whether it
 * was accepted, and it also leaves marks on the item, on the pawn and, for a repair, on the pawn's
 * manager.
 */
#include <gtest/gtest.h>

#include "ItemWorld.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionGrab.h"
#include "game/routine/RoutineActionUseFixingItem.h"

namespace {

using itemtest::ItemWorld;
using itemtest::Seq;
using zdr::AnimationSequenceState;
using zdr::AnimationState;

// An item with a distinct sequence for every user and state.
zdr::Item& Chair(ItemWorld& world) {
    zdr::Item& chair = world.AddItem("Chair");
    chair.GrumboldUseAnimation = Seq({AnimationState::AngryEasyUp});
    chair.GrumboldUseTrickedAnimation = Seq({AnimationState::AngryHard});
    chair.MotherUseAnimation = Seq({AnimationState::AngryEasyDown});
    chair.MotherUseTrickedAnimation = Seq({AnimationState::AngryCollapse});
    chair.ZornaUseAnimation = Seq({AnimationState::FindLeftFar});
    // Her tricked sequence is filled in although the table below expects it not to play; choosing
    // it by mistake would show as FindRightFar.
    chair.ZornaUseTrickedAnimation = Seq({AnimationState::FindRightFar});
    return chair;
}

TEST(UseDispatch, EachKindOfPawnPlaysItsOwnSequenceForTheTrickState) {
    struct Case {
        const char* who;
        bool tricked;
        AnimationState plays;
        AnimationSequenceState state;
    };
    // Zorna's uses are recorded under Grumbold's use state, so only the animation tells the two of
    // them apart.
    const Case cases[] = {
        {"Grumbold", false, AnimationState::AngryEasyUp, AnimationSequenceState::GrumboldUse},
        {"Grumbold", true, AnimationState::AngryHard, AnimationSequenceState::GrumboldUseTricked},
        {"Mother", false, AnimationState::AngryEasyDown, AnimationSequenceState::MotherUse},
        {"Mother", true, AnimationState::AngryCollapse, AnimationSequenceState::MotherUseTricked},
        {"Zorna", false, AnimationState::FindLeftFar, AnimationSequenceState::GrumboldUse},
        {"Zorna", true, AnimationState::FindLeftFar, AnimationSequenceState::GrumboldUse},  // tricked plays only when flagged
    };
    for (const Case& c : cases) {
        // A use leaves its sequence state, last user and trick mark on the item, so each case
        // needs a new world.
        ItemWorld world;
        zdr::Item& chair = Chair(world);
        world.Begin();
        chair.Tricked = c.tricked;
        zdr::Pawn* pawn = world.scene().Find(c.who)->GetComponent<zdr::Pawn>();
        EXPECT_TRUE(chair.Use(pawn)) << c.who;
        EXPECT_EQ(pawn->AnimController->AnimState(), c.plays) << c.who << (c.tricked ? " tricked" : "");
        EXPECT_EQ(chair.CurrentAnimationSequence, c.state) << c.who;
        EXPECT_EQ(chair.LastPawnUse.get(), pawn);
        // Mother plays the tricked sequence too, but the item counts as having tricked someone
        // only when Grumbold used it.
        EXPECT_EQ(chair.GotTricked, c.tricked && std::string(c.who) == "Grumbold");
    }
}

TEST(UseDispatch, APawnOfNoKnownKindIsRefusedWithAnError) {
    ItemWorld world;
    zdr::Item& chair = Chair(world);
    auto& stranger = world.scene().CreateObject("Stranger");
    // This is the bare base class, so it matches none of the kinds that have a sequence.
    auto* pawn = stranger.AddComponent<zdr::Pawn>();
    world.Begin();
    // The capture opens after Begin, so an error logged during setup cannot satisfy the check
    // below.
    engine::LogCapture log;
    EXPECT_FALSE(chair.Use(pawn));
    EXPECT_FALSE(chair.Use(nullptr));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Item.Use: not implemented"));
}

TEST(UseDispatch, GrumboldTogglingWithUnprimePrimesUsesAndUnprimes) {
    ItemWorld world;
    zdr::Item& valve = Chair(world);
    valve.GrumboldUseTogglesPrime = true;
    // With both flags set, three uses make one round: the first primes and plays Search, the
    // second is a plain use with AngryEasyUp, and the third unprimes with PeepStart.
    valve.RequireUnprime = true;
    valve.GrumboldPrimeAnimation = Seq({AnimationState::Search});
    valve.GrumboldUnprimeAnimation = Seq({AnimationState::PeepStart});
    world.Begin();
    zdr::PawnAnimationController& anim = *world.grumbold->AnimController;
    ASSERT_TRUE(valve.Use(world.grumbold));
    EXPECT_TRUE(valve.Primed);
    EXPECT_TRUE(valve.WasPriming);
    EXPECT_EQ(anim.AnimState(), AnimationState::Search);
    ASSERT_TRUE(valve.Use(world.grumbold));
    EXPECT_TRUE(valve.IsUsing);
    // WasPriming separates the first two uses. It is set by the priming and cleared by the plain
    // use, which sets IsUsing in its place; the third use clears that as well.
    EXPECT_FALSE(valve.WasPriming);
    EXPECT_EQ(anim.AnimState(), AnimationState::AngryEasyUp) << "a plain use";
    ASSERT_TRUE(valve.Use(world.grumbold));
    EXPECT_FALSE(valve.Primed);
    EXPECT_FALSE(valve.IsUsing);
    EXPECT_EQ(anim.AnimState(), AnimationState::PeepStart);
}

TEST(UseDispatch, AToolThatRepairsItselfIsMendedAndUsedOnceNotForEver) {
    ItemWorld world;
    zdr::Item& wrench = Chair(world);
    wrench.FixingItem = &wrench;  // content fault: the tool repairs itself
    world.Begin();
    wrench.Tricked = true;
    // He already holds the tool, so the use goes on to the repair. Since the tool and the broken
    // item are the same object, a repair that used its tool in turn would come back here without
    // end; that the call returns at all is part of the test.
    world.grumbold->FixingItem = &wrench;
    EXPECT_TRUE(wrench.Use(world.grumbold));
    EXPECT_FALSE(wrench.Tricked);
}

TEST(UseDispatch, WithoutAFixingItemInHandGrumboldIsSentForIt) {
    ItemWorld world;
    zdr::Item& tv = Chair(world);
    zdr::Item& remote = world.AddItem("Remote");
    tv.FixingItem = &remote;
    tv.ForceUseFixingItem = true;
    engine::GameObject& g = world.grumbold->gameObject();
    auto* manager = g.AddComponent<zdr::ActionManager>();
    manager->Owner = world.grumbold;
    world.grumbold->ActionManager = manager;
    // Both repair actions must already exist on him, because Use fills in their items and does not
    // build them here.
    world.grumbold->GrabFixingItemAction = g.AddComponent<zdr::RoutineActionGrab>();
    world.grumbold->UseFixingItemAction = g.AddComponent<zdr::RoutineActionUseFixingItem>();
    auto* watching = g.AddComponent<zdr::RoutineActionUse>();
    watching->Item = &tv;
    world.Begin();
    manager->ActiveAction = watching;  // his routine has him at the television
    tv.Tricked = true;
    // The use is refused this time, since he has to leave the television before he can repair it.
    EXPECT_FALSE(tv.Use(world.grumbold));
    // Sent for the remote: his repair starts with fetching it.
    EXPECT_EQ(world.grumbold->GrabFixingItemAction->Item.get(), &remote);
    EXPECT_EQ(manager->UrgentAction.get(), world.grumbold->GrabFixingItemAction.get());
    // The repair is prepared in the same call as the fetching, but only the fetching becomes
    // urgent, which keeps the order: first the remote, then the television.
    EXPECT_EQ(world.grumbold->UseFixingItemAction->Item.get(), &tv);
    EXPECT_EQ(world.referee->trickCameras, 1);
}

TEST(UseRange, TheDistanceMustBeStrictlyBelowUseDistanceInThePawnsZone) {
    ItemWorld world;
    zdr::Item& shelf = world.AddItem("Shelf", {2, 0, 0});
    shelf.UseDistance = 0.5f;
    world.Begin();
    // The gap is 2 - 1.5 = 0.5, and these values are exact in binary, so the limit itself is
    // tested. At 1.51 the gap is about 0.49 and he is in reach.
    world.pranko->SetPosition({1.5f, 0, 0});
    EXPECT_FALSE(shelf.IsAtUseRange(world.pranko)) << "exactly UseDistance away";
    world.pranko->SetPosition({1.51f, 0, 0});
    EXPECT_TRUE(shelf.IsAtUseRange(world.pranko));
    shelf.ShouldWalkUp = true;
    world.pranko->ItemUseHeightThreshold = 0.2f;
    // The sideways gap is still fine; it is the height difference of 0.3 that exceeds the
    // threshold of 0.2. The extra 0.2 allowed further down makes up for the missing 0.1.
    world.pranko->SetPosition({1.51f, 0.3f, 0});
    EXPECT_FALSE(shelf.IsAtUseRange(world.pranko)) << "too far below a walk-up item";
    shelf.UsePrankoExtraDeltaHeight = true;
    world.pranko->ExtraDeltaHeight = 0.2f;
    EXPECT_TRUE(shelf.IsAtUseRange(world.pranko));
    zdr::Zone* elsewhere = world.scene().CreateObject("Zone02").AddComponent<zdr::Zone>();
    // He does not move here, so the refusal comes from the zone alone.
    world.pranko->Zone = elsewhere;
    EXPECT_FALSE(shelf.IsAtUseRange(world.pranko));
}

TEST(HintIcon, ShowsOverTheItemOnlyWhileItsColliderIsOn) {
    ItemWorld world;
    auto& cam = world.scene().CreateObject("MainCamera");
    cam.SetTag("MainCamera");
    // The camera looks straight at the item, which puts it in the middle of the screen, at 400 and
    // 300.
    cam.SetPosition({0, 0, -10});
    cam.AddComponent<engine::Camera>()->orthographicSize = 3;
    zdr::Item& drawer = world.AddItem("Drawer", {0, 0, 0});
    auto* box = drawer.gameObject().AddComponent<engine::BoxCollider>();
    drawer.TipIcon.Picture = std::make_shared<engine::Texture>("tip", 40, 20);
    drawer.TipIcon.DeltaPosition = {0, 50};
    world.Begin();
    engine::Rect r;
    ASSERT_TRUE(drawer.TipIconRect(r));
    // 0.7 of the picture; centred over the item, 50 reference pixels up.
    EXPECT_FLOAT_EQ(r.width, 28);
    EXPECT_FLOAT_EQ(r.height, 14);
    // Half the width is taken off to centre the icon, which gives 386. The y value counts down
    // from the top: 600 - 364 = 236, so the lower edge of the icon lies 50 above the item.
    EXPECT_FLOAT_EQ(r.x, 400 - 14);
    EXPECT_FLOAT_EQ(r.y, 600 - (14 + 300 + 50));
    box->SetEnabled(false);
    EXPECT_FALSE(drawer.TipIconRect(r));
    // The collider is switched on again so that the next refusal can only come from the referee's
    // setting.
    box->SetEnabled(true);
    world.referee->showIcons = false;
    EXPECT_FALSE(drawer.TipIconRect(r));
}

}  // namespace
