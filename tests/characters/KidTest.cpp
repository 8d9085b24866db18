/*
 * Checks the kid in two steps that meet in its request flags. The Kid tests use Beach: they set
 * KidStartCrying, UsingRemote or KidRemote by hand, run frames and look at the animation that
 * results. The KidRules tests work from the other side: they put named items into the routines of
 * CastRoutines, start an action with StartAt and see which flags and items the start has changed,
 * mostly without running a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/FakeReferee.h"
#include "../support/TestAnimation.h"
#include "CastRoutines.h"
#include "CharacterWorld.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "game/animation/ItemAnimationController.h"
#include "game/characters/Grumbold.h"
#include "game/characters/Kid.h"
#include "game/characters/Zorna.h"
#include "game/items/TrickItem.h"
#include "game/items/named/NamedRooms.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionUse.h"

using namespace zdr;
using chartest::CastRoutines;

namespace {

// Looping and single strips of each state (a sequence plays single ones).
PawnAnimationController* GiveAnimations(engine::GameObject& go, Pawn& pawn,
                                        std::initializer_list<AnimationState> states) {
    auto* controller = go.AddComponent<PawnAnimationController>();
    pawn.AnimController = controller;
    // Every state gets both a looping and a single strip, so the same state can be asked for in
    // either way.
    for (AnimationType type : {AnimationType::Looping, AnimationType::Single})
        for (AnimationState s : states) controller->Animations.push_back(testsupport::FourFrameAnimation(s, type));
    return controller;
}

// The kid on a beach beside Zorna, stepped by a runtime.
struct Beach {
    // The world owns the scene, so kid and zorna are plain pointers that live as long as it does.
    // zorna stays null when the beach is built without her.
    chartest::CharacterWorld w;
    Kid* kid = nullptr;
    Zorna* zorna = nullptr;

    explicit Beach(bool withZorna = true) {
        auto& k = w.scene().CreateObject("Kid");
        kid = k.AddComponent<Kid>();
        GiveAnimations(k, *kid,
                       {AnimationState::Stand_Down, AnimationState::NoNo, AnimationState::SitRemote,
                        AnimationState::FearLeft, AnimationState::FearRight});
        // Each request gets a state of its own, so the animation on show tells which request was
        // served: NoNo for crying, SitRemote for the remote, FearLeft for the start of the crying
        // sequence and Stand_Down for the default.
        kid->DefaultAnimation = AnimationState::Stand_Down;
        kid->Crying = AnimationState::NoNo;
        kid->RemoteSequence = AnimationState::SitRemote;
        kid->CryingSequence = std::make_shared<std::vector<AnimationState>>(
            std::vector{AnimationState::FearLeft, AnimationState::FearRight});
        if (withZorna) {
            auto& z = w.scene().CreateObject("Zorna");
            zorna = z.AddComponent<Zorna>();
            GiveAnimations(z, *zorna, {AnimationState::Stand_Down, AnimationState::ZornaWCUse});
            // The kid reaches her through this pointer, so a beach without her never sets it.
            kid->zorna = zorna;
        }
        // Runs the first frame here, so a test's own first frame is the one that serves its
        // requests.
        w.Frame();
    }
};

// What the kid plays after one frame with these requests, and after the
// next: crying first, else the remote; the default animation, asked in the
// same frame, replaces either at once; a remote asked beside crying waits.
TEST(Kid, ServesItsRequestsInOrderOneFrameAtATime) {
    // The four switches stand for KidStartCrying, UsingRemote, KidRemote and UseCryingSequence.
    // The last is a setting rather than a request: it only picks how the kid cries.
    struct Case {
        const char* what;
        bool crying, remote, back, sequence;
        AnimationState first, second;
    };
    using S = AnimationState;
    // In the row with crying and the remote, the first frame plays NoNo and leaves UsingRemote
    // set, and the second plays SitRemote. In the other rows nothing is left over, so both frames
    // show the same state.
    const Case cases[] = {
        {"crying", true, false, false, false, S::NoNo, S::NoNo},
        {"crying with its sequence", true, false, false, true, S::FearLeft, S::FearLeft},
        {"the remote", false, true, false, false, S::SitRemote, S::SitRemote},
        {"crying before the remote", true, true, false, false, S::NoNo, S::SitRemote},
        {"crying, then straight back", true, false, true, false, S::Stand_Down, S::Stand_Down},
        {"the remote, then straight back", false, true, true, false, S::Stand_Down, S::Stand_Down},
        {"back alone", false, false, true, false, S::Stand_Down, S::Stand_Down},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Beach b;
        // Starts from a state no row expects, so a request that was ignored cannot pass by chance.
        b.kid->AnimController->PlayLoopingAnimation(S::FearRight);
        b.kid->UseCryingSequence = c.sequence;
        b.kid->KidStartCrying = c.crying;
        b.kid->UsingRemote = c.remote;
        b.kid->KidRemote = c.back;
        b.w.Frame();
        EXPECT_EQ(b.kid->AnimController->AnimState(), c.first);
        EXPECT_FALSE(b.kid->KidStartCrying);
        EXPECT_EQ(b.kid->UsingRemote, c.crying && c.remote) << "a remote beside crying waits a frame";
        EXPECT_FALSE(b.kid->KidRemote);
        // No new request is made, so this frame can only serve a remote that had to wait.
        b.w.Frame();
        EXPECT_EQ(b.kid->AnimController->AnimState(), c.second);
    }
}

// Its crying ends Zorna's endless loop; with no Zorna, or nothing on show
// for her, there is no loop to end and it cries all the same.
TEST(Kid, CryingEndsZornasEndlessLoopWhereThereIsOne) {
    {
        Beach b;
        b.zorna->AnimController->PlayLoopingAnimation(AnimationState::ZornaWCUse);
        // The flag belongs to the animation on show, so it is set after the loop has started, when
        // CurrentAnimation is the one the kid must release.
        b.zorna->AnimController->CurrentAnimation->InfiniteLoop = true;
        b.kid->KidStartCrying = true;
        b.w.Frame();
        EXPECT_FALSE(b.zorna->AnimController->CurrentAnimation->InfiniteLoop);
    }
    // Takes both ways for the loop to be missing: no Zorna at all, and a Zorna whose controller
    // has no current animation. In either case the kid must still reach NoNo.
    for (bool zornaThere : {false, true}) {
        Beach b(zornaThere);
        if (b.zorna) b.zorna->AnimController->CurrentAnimation = nullptr;
        b.kid->KidStartCrying = true;
        b.w.Frame();
        EXPECT_EQ(b.kid->AnimController->AnimState(), AnimationState::NoNo);
    }
}

// Calls StartCrying directly, with no request and no frame after it. Without the sequence the kid
// stays on Stand_Down, so the looping NoNo seen in the other tests comes from serving the request
// and not from this call.
TEST(Kid, StartCryingPlaysItsSequenceOnlyWhenItHasOne) {
    for (bool sequence : {false, true}) {
        Beach b;
        b.kid->UseCryingSequence = sequence;
        b.kid->StartCrying();
        EXPECT_EQ(b.kid->AnimController->AnimState(),
                  sequence ? AnimationState::FearLeft : AnimationState::Stand_Down);
    }
}

// The same item name stands in both routines, so only the owner of the routine differs. Zorna's
// start comes first, because once Grumbold's has set the flag, a wrong one from her could not be
// seen.
TEST(KidRules, TheRakeMakesTheKidCryOnlyInGrumboldsRoutine) {
    CastRoutines r;
    r.Add(r.grumbold, "Rake");
    r.Add(r.zorna, "Rake");
    CastRoutines::StartAt(r.zorna, 0);
    EXPECT_FALSE(r.kid->KidStartCrying);
    CastRoutines::StartAt(r.grumbold, 0);
    EXPECT_TRUE(r.kid->KidStartCrying);
}

// Zorna's mat gives the kid the remote from her second start of any action
// on; the item after the mat goes out of sight and out of reach.
TEST(KidRules, ZornasMatHandsTheKidTheRemoteAndPutsTheNextItemAway) {
    // The mat is action 0 and the towel action 1, and the mat is started twice. The first start
    // changes nothing that can be seen; the second sets UsingRemote, hides the towel and switches
    // off its collider.
    CastRoutines r;
    r.Add(r.zorna, "ZornaMat");
    Item* towel = r.Add(r.zorna, "Towel");
    auto* box = towel->gameObject().AddComponent<engine::BoxCollider>();
    CastRoutines::StartAt(r.zorna, 0);
    EXPECT_FALSE(r.kid->UsingRemote) << "the first start only counts";
    EXPECT_TRUE(box->enabled());
    CastRoutines::StartAt(r.zorna, 0);
    EXPECT_TRUE(r.kid->UsingRemote);
    EXPECT_FALSE(box->enabled());
    EXPECT_TRUE(towel->IsHidden);
}

// The bridge rail shows the submarine, reachable, playing its spoiled look
// once, and sends the kid back to standing; without a submarine the rest holds.
TEST(KidRules, TheBridgeRailShowsTheSubmarineAndSendsTheKidBack) {
    // The case without a submarine shows that the rail's rule does not depend on finding one:
    // KidRemote must be set either way.
    for (bool submarineThere : {true, false}) {
        SCOPED_TRACE(submarineThere ? "with the submarine" : "without it");
        CastRoutines r;
        r.Add(r.grumbold, "BridgeRail");
        TrickItem* submarine = nullptr;
        engine::BoxCollider* box = nullptr;
        if (submarineThere) {
            // The submarine is in the scene but in no routine, and the test hands it to nobody, so
            // the rule has to find it there itself.
            auto& go = r.scene.CreateObject("Submarine");
            submarine = go.AddComponent<TrickItem>();
            box = go.AddComponent<engine::BoxCollider>();
            box->SetEnabled(false);
            auto* look = go.AddComponent<ItemAnimationController>();
            submarine->AnimController = look;
            submarine->PrimedFuckedUp = ItemAnimationState::N2TrickItemExtra1;
            look->Animations.push_back(
                testsupport::TwoFrameLook(ItemAnimationState::N2TrickItemExtra1, AnimationType::Single));
            // It begins hidden and with its collider off, so the checks below can pass only if the
            // rule changed both.
            submarine->SetObjectHidden(true);
        }
        CastRoutines::StartAt(r.grumbold, 0);
        EXPECT_TRUE(r.kid->KidRemote);
        if (!submarine) continue;
        EXPECT_FALSE(submarine->IsHidden);
        EXPECT_TRUE(box->enabled());
        EXPECT_TRUE(submarine->AnimController->IsPlaying(ItemAnimationState::N2TrickItemExtra1));
    }
}

// The mat is action 0 and the sculpture the last action. The kid's item is in no routine and hangs
// only on the sculpture's Kid pointer, so its IdleNormal look can start only if the rule goes
// through the last action's item.
TEST(KidRules, TheBeachMatLoopsTheKidsItemOfTheLastAction) {
    CastRoutines r;
    r.Add(r.grumbold, "ZornaMatBeach");
    auto* castle = r.Add<TrickItem>(r.grumbold, "SandSculpture");
    auto& go = r.scene.CreateObject("KidOnTheSand");
    auto* kidItem = go.AddComponent<TrickItem>();
    auto* look = go.AddComponent<ItemAnimationController>();
    kidItem->AnimController = look;
    // The rule plays whatever look the item names as its IdleNormal, so the controller needs a
    // strip for that same state.
    kidItem->IdleNormal = ItemAnimationState::N2TrickItemIdleNormal;
    look->Animations.push_back(testsupport::TwoFrameLook(ItemAnimationState::N2TrickItemIdleNormal));
    castle->Kid = kidItem;
    CastRoutines::StartAt(r.grumbold, 0);
    EXPECT_TRUE(look->IsPlaying(ItemAnimationState::N2TrickItemIdleNormal));
}

}  // namespace
