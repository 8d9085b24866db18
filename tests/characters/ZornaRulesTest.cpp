/*
 * Checks how the routines of Grumbold and Zorna reach into her animations. Holding one means
 * keeping a pointer to it and clearing its InfiniteLoop, so that it can end; releasing it sets the
 * loop again. The pointers live partly on his manager and partly on Zorna herself, and the tests
 * compare them with the animation she was playing when an action started. The first two tests
 * start actions through StartAt, while the last one goes through Update and a flag on the referee
 * that both routines share.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CastRoutines.h"

using namespace zdr;
using chartest::CastRoutines;

namespace {

using S = AnimationState;

// No animation counts as not looping, so expecting a loop from an empty reference fails cleanly
// and does not crash.
bool Loops(const PawnAnimationInstance* a) { return a && a->InfiniteLoop; }

// What the start of Grumbold's action on a named item does to Zorna's
// long animations: which one is held, and which loop for ever.
TEST(ZornaRules, GrumboldsItemsHoldAndReleaseHerLongAnimations) {
    struct Case {
        const char* what;
        const char* before;  // his action before the one that starts
        const char* item;    // the action that starts
        std::function<void(CastRoutines&)> setup;
        std::function<void(CastRoutines&, PawnAnimationInstance* now)> check;
    };
    // The action before goes in at index 0 and the starting one at index 1. Unless setup changes
    // it, she is playing LookAround in a loop, and now points to that animation.
    const Case cases[] = {
        {"the life boat holds her standing-up animation and ends its loop", "Sand", "LifeBoat", nullptr,
         [](CastRoutines& r, PawnAnimationInstance* now) {
             ActionManager* his = CastRoutines::Manager(r.grumbold);
             EXPECT_EQ(his->animationStandingUP.get(), now);
             EXPECT_FALSE(Loops(now));
             EXPECT_TRUE(his->animationStandingUPFlag);
         }},
        {"the fishing rod holds her toilet animation; the others loop again", "Sand", "FishingRod",
         [](CastRoutines& r) {
             // The setup acts as if an earlier item had held LookAround, then moves her on to
             // SitDown. With two different animations in play, the test can tell the one newly
             // held from the one released.
             ActionManager* his = CastRoutines::Manager(r.grumbold);
             his->animationStandingUP = PawnAnimationRef::CurrentOf(r.zorna->AnimController.get());
             his->animationStandingUP.SetInfiniteLoop(false);
             r.ZornaPlays(S::SitDown);
         },
         [](CastRoutines& r, PawnAnimationInstance* now) {
             ActionManager* his = CastRoutines::Manager(r.grumbold);
             EXPECT_EQ(his->animationWC.get(), now);
             EXPECT_FALSE(Loops(now));
             EXPECT_TRUE(Loops(his->animationStandingUP.get())) << "the animation held before loops again";
         }},
        {"the sweets the first time only mark her standing-left animation", "Sand", "Sweets", nullptr,
         [](CastRoutines& r, PawnAnimationInstance* now) {
             ActionManager* his = CastRoutines::Manager(r.grumbold);
             // The first visit only sets the mark: nothing is held and her loop goes on.
             EXPECT_TRUE(his->animationStandingLeftFlag);
             EXPECT_FALSE(his->animationStandingLeft);
             EXPECT_TRUE(Loops(now));
         }},
        {"the sweets the second time hold it and end its loop", "Sand", "Sweets",
         [](CastRoutines& r) { CastRoutines::Manager(r.grumbold)->animationStandingLeftFlag = true; },
         [](CastRoutines& r, PawnAnimationInstance* now) {
             ActionManager* his = CastRoutines::Manager(r.grumbold);
             EXPECT_EQ(his->animationStandingLeft.get(), now);
             EXPECT_FALSE(Loops(now));
             // The hold uses up the mark that the earlier visit left.
             EXPECT_FALSE(his->animationStandingLeftFlag);
         }},
        {"the tortilla lets the held spare loop again and holds the current one for her too", "Sand", "Tortilla",
         [](CastRoutines& r) {
             // FixLow becomes the spare that is already held, with its loop ended, and SitDown is
             // what she plays when the tortilla starts.
             r.ZornaPlays(S::FixLow);
             ActionManager* his = CastRoutines::Manager(r.grumbold);
             his->animationAux = PawnAnimationRef::CurrentOf(r.zorna->AnimController.get());
             his->animationAux.SetInfiniteLoop(false);
             r.ZornaPlays(S::SitDown);
         },
         [](CastRoutines& r, PawnAnimationInstance* now) {
             ActionManager* his = CastRoutines::Manager(r.grumbold);
             EXPECT_EQ(his->animationAux.get(), now);
             EXPECT_FALSE(Loops(now));
             // The same animation is held twice, once on his manager and once on Zorna.
             EXPECT_EQ(r.zorna->animationAuxZorna, now);
             // His reference has been overwritten by now, so the earlier spare has to be looked up
             // in her controller's list.
             EXPECT_TRUE(r.zorna->AnimController->Animations[3].InfiniteLoop) << "the spare held before";
         }},
        {"the pinata while she is at the boat picnic holds her wait", "Sand", "Pinata",
         [](CastRoutines& r) {
             Item* picnic = r.Add(r.zorna, "BoatPicnic");
             auto* hers = CastRoutines::Manager(r.zorna);
             // The rule asks what she is doing at that moment, so having the picnic in her routine
             // is not enough; it must be her active action.
             hers->ActiveAction = hers->ActionAt(0);
             (void)picnic;
         },
         [](CastRoutines& r, PawnAnimationInstance* now) {
             EXPECT_EQ(r.zorna->animationWaitPicnicZorna, now);
             EXPECT_FALSE(Loops(now));
         }},
        {"the pinata elsewhere leaves her be", "Sand", "Pinata", nullptr,
         [](CastRoutines& r, PawnAnimationInstance* now) {
             // She has no active action in this case, so the same item of his changes nothing.
             EXPECT_EQ(r.zorna->animationWaitPicnicZorna, nullptr);
             EXPECT_TRUE(Loops(now));
         }},
        {"the captain's door after an untricked bouquet holds her spare", "Bouquet", "CaptainDoor", nullptr,
         [](CastRoutines& r, PawnAnimationInstance* now) {
             // The two items before the door work in opposite ways: the bouquet counts when it did
             // not trick him, the shower when it did. That is why each of them has a row for both
             // outcomes.
             EXPECT_EQ(r.zorna->animationAuxZorna, now);
             EXPECT_FALSE(Loops(now));
         }},
        {"the captain's door after a tricked bouquet leaves her be", "Bouquet", "CaptainDoor",
         [](CastRoutines& r) { CastRoutines::Manager(r.grumbold)->ItemOfAction(0)->GotTricked = true; },
         [](CastRoutines& r, PawnAnimationInstance* now) {
             EXPECT_EQ(r.zorna->animationAuxZorna, nullptr);
             EXPECT_TRUE(Loops(now));
         }},
        {"the captain's door after the tricked shower holds her spare", "Shower", "CaptainDoor",
         [](CastRoutines& r) { CastRoutines::Manager(r.grumbold)->ItemOfAction(0)->GotTricked = true; },
         [](CastRoutines& r, PawnAnimationInstance* now) { EXPECT_EQ(r.zorna->animationAuxZorna, now); }},
        {"the captain's door after an untricked shower leaves her be", "Shower", "CaptainDoor", nullptr,
         [](CastRoutines& r, PawnAnimationInstance*) { EXPECT_EQ(r.zorna->animationAuxZorna, nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CastRoutines r;
        r.Add(r.grumbold, c.before);
        r.Add(r.grumbold, c.item);
        // She must be playing something before setup runs, since some setups take hold of her
        // current animation.
        PawnAnimationInstance* now = r.ZornaPlays(S::LookAround);
        if (c.setup) c.setup(r);
        // The pointer is read again because a setup may have moved her on. After the tortilla's
        // setup she plays SitDown, and the earlier pointer would still mean LookAround.
        now = r.zorna->AnimController->CurrentAnimation;
        CastRoutines::StartAt(r.grumbold, 1);
        c.check(r, now);
    }
}

// Her own routine: the boat picnic or the bull's wait holds her workout the
// first time, the bull's wait lets her held waits loop, a glass her spare.
TEST(ZornaRules, HerOwnItemsHoldAndLoopHerWaits) {
    CastRoutines r;
    r.Add(r.zorna, "BoatPicnic");
    r.Add(r.zorna, "MechanicalBullWait");
    r.Add(r.zorna, "Glass");
    ActionManager* hers = CastRoutines::Manager(r.zorna);
    PawnAnimationInstance* workout = r.ZornaPlays(S::SitDown);
    workout->InfiniteLoop = false;
    // The active action is the one she is leaving and StartAt names the one that begins, so both
    // are given: first from the picnic to the bull's wait, later from the bull's wait to the
    // glass.
    hers->ActiveAction = hers->ActionAt(0);
    CastRoutines::StartAt(r.zorna, 1);
    EXPECT_EQ(r.zorna->animationWorkoutZorna2, workout);
    EXPECT_TRUE(hers->OneTime);

    PawnAnimationInstance* wait = r.ZornaPlays(S::FixLow);
    wait->InfiniteLoop = false;
    r.zorna->animationWaitPicnicZorna = wait;
    // This mark is set by hand to allow the release, and the release clears it again.
    hers->SecondOneTime = true;
    hers->ActiveAction = hers->ActionAt(1);
    CastRoutines::StartAt(r.zorna, 2);
    // FixLow is her current animation by now, so holding a second time would have replaced the
    // workout with it.
    EXPECT_EQ(r.zorna->animationWorkoutZorna2, workout) << "held the first time only";
    EXPECT_TRUE(wait->InfiniteLoop);
    EXPECT_TRUE(workout->InfiniteLoop);
    EXPECT_FALSE(hers->SecondOneTime);

    PawnAnimationInstance* spare = r.ZornaPlays(S::LookAround);
    spare->InfiniteLoop = false;
    r.zorna->animationAuxZorna = spare;
    // The glass is started once more, and this time a spare is held for it to release. The spare's
    // loop was cleared above, so finding it set proves the release.
    CastRoutines::StartAt(r.zorna, 2);
    EXPECT_TRUE(spare->InfiniteLoop);
}

// Her wait at the toilet is let go once in the level, by whichever routine
// runs first while an item action is current past the first.
TEST(ZornaRules, HerToiletWaitIsLetGoOnceInTheLevel) {
    struct Case {
        const char* what;
        int index;
        S showing;
        bool alreadyLetGo;
        bool letGo;
    };
    // The first row meets all the conditions and each later row breaks one: the index is 0, she
    // plays something else, or the release has already happened.
    const Case cases[] = {
        {"past the first action", 1, S::ZornaWCUse, false, true},
        {"at the first action", 0, S::ZornaWCUse, false, false},
        {"another animation", 1, S::SitDown, false, false},
        {"once let go", 1, S::ZornaWCUse, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CastRoutines r;
        r.Add(r.grumbold, "Sand");
        r.Add(r.grumbold, "Sea");
        ActionManager* his = CastRoutines::Manager(r.grumbold);
        PawnAnimationInstance* now = r.ZornaPlays(c.showing);
        // The flag sits on the referee and not on a manager, so a release made by one routine also
        // counts for the other.
        r.referee->flagAux = c.alreadyLetGo;
        // The rule runs inside Update here, so the manager is unfrozen and given an active action
        // by hand, with its index to match.
        his->Frozen = false;
        his->ActiveActionIndex = c.index;
        his->ActiveAction = his->ActionAt(c.index);
        his->ActiveAction->Active = true;
        his->Update();
        // Letting go means that the loop ends, so InfiniteLoop must be false exactly in the rows
        // that expect a release.
        EXPECT_EQ(!now->InfiniteLoop, c.letGo);
        // The flag stays set if it was set before, and otherwise becomes set only by a release.
        EXPECT_EQ(r.referee->flagAux, c.alreadyLetGo || c.letGo);
        if (c.letGo) {
            EXPECT_EQ(his->animationAux.get(), now);
        }
    }
}

}  // namespace
