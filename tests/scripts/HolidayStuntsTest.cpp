#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptWorld.h"
#include "../support/TestAnimation.h"

#include "engine/core/Time.h"
#include "game/animation/PawnAnimationController.h"
#include "game/characters/Grumbold.h"
#include "game/scripts/RollerSkaterBehavior.h"
#include "game/scripts/SkiBehavior.h"

namespace {

using scripttest::ScriptWorld;
using zdr::SkateState;

// The script hall with a real Grumbold (his freeze hides him and holds his
// routine) who plays every state he is asked for.
class StuntWorld : public ScriptWorld {
public:
    StuntWorld() {
        auto& go = game->gameObject().scene().CreateObject("Skater");
        go.SetPosition({-2, 0, 0});
        skater = go.AddComponent<zdr::Grumbold>();
        skater->Zone = hall;
        auto* controller = go.AddComponent<zdr::PawnAnimationController>();
        for (zdr::AnimationState s : {zdr::AnimationState::Stand_Down, zdr::AnimationState::Stand_Left,
                                      zdr::AnimationState::Walk_Right, zdr::AnimationState::Walk_Left,
                                      zdr::AnimationState::Run_Right, zdr::AnimationState::Run_Left})
            controller->Animations.push_back(testsupport::FourFrameAnimation(s, zdr::AnimationType::Looping));
        for (zdr::AnimationState s : {zdr::AnimationState::FallWindow, zdr::AnimationState::Breath,
                                      zdr::AnimationState::AngryEasyUp, zdr::AnimationState::AngryEasyDown,
                                      zdr::AnimationState::AngryHard})
            controller->Animations.push_back(testsupport::FourFrameAnimation(s, zdr::AnimationType::Single));
        skater->AnimController = controller;
        manager = go.AddComponent<zdr::ActionManager>();
        manager->Owner = skater;
        skater->ActionManager = manager;
        game->Grumbold = skater;
    }
    zdr::Grumbold* skater = nullptr;
    zdr::ActionManager* manager = nullptr;
};

// A skater placed for a short run: the window 1.5 to his right, a second out
// of sight, back in at the door to get his breath at x 0.
class SkaterWorld : public StuntWorld {
public:
    SkaterWorld() {
        b = skater->gameObject().AddComponent<zdr::RollerSkaterBehavior>();
        b->Grumbold = skater;
        b->WindowX = -0.5f;
        b->FallDelay = 1;
        b->Velocity = {3, 0, 0};
        b->EntranceZone = hall;
        b->EntranceLocation = {3, 0, 0};
        b->BreathZone = hall;
        b->BreathLocation = {0, 0, 0};
        b->FallHideFrame = 2;
        b->BreathEndFrame = 3;
        b->RollerSkater = cupboard;
        skater->Behavior = b;
        Frame();
    }
    // Steps frames until the stunt reaches `state` (at most `limit`).
    bool RunTo(SkateState state, int limit = 600) {
        for (int i = 0; i < limit && b->State != state; ++i) Frame();
        return b->State == state;
    }
    zdr::RollerSkaterBehavior* b = nullptr;
};

// Each stage in turn, with what he sees and what the player sees of him.
TEST(RollerSkaterBehavior, SkatesFallsComesBackBreathesShoutsAndEnds) {
    SkaterWorld w;
    EXPECT_FALSE(w.b->enabled()) << "placed still";
    w.b->PlayAnimation("SlideSkate");
    EXPECT_TRUE(w.b->enabled());
    EXPECT_EQ(w.b->State, SkateState::ESS_Skate);
    EXPECT_TRUE(w.cupboard->IsHidden) << "he is on the skates";
    EXPECT_TRUE(w.b->CanSeePranko());
    const float x0 = w.skater->position().x;
    w.Frame(3);
    EXPECT_GT(w.skater->position().x, x0) << "rolling towards the window";

    ASSERT_TRUE(w.RunTo(SkateState::ESS_Fall));
    EXPECT_NEAR(w.skater->position().x, -0.5f, 0.3f);
    EXPECT_TRUE(w.skater->AnimController->IsPlaying(zdr::AnimationState::FallWindow));
    EXPECT_TRUE(w.skater->AlarmPostponed);
    EXPECT_FALSE(w.b->CanSeePranko()) << "out of the window";
    w.b->OnAdvanceFrame(2);
    EXPECT_TRUE(w.skater->AnimController->Hidden) << "out of sight from the hide frame";
    EXPECT_TRUE(w.manager->Frozen);

    ASSERT_TRUE(w.RunTo(SkateState::ESS_ComeBack, 120)) << "one second out of sight";
    EXPECT_FALSE(w.skater->AnimController->Hidden);
    EXPECT_FALSE(w.b->CanSeePranko()) << "on his way back";
    EXPECT_NEAR(w.skater->position().x, 3, 0.1f) << "in at the door";

    EXPECT_TRUE(w.skater->InUrgentMove) << "he hurries to his breath place";
    // Standing anywhere else he does not get his breath; at its x he does.
    w.b->PlayAnimation("Stand_Left");
    EXPECT_EQ(w.b->State, SkateState::ESS_ComeBack);
    w.skater->StopMovement();
    w.skater->SetPosition({0.2f, 0, 0});
    w.b->PlayAnimation("Stand_Left");
    EXPECT_EQ(w.b->State, SkateState::ESS_Breath);
    EXPECT_TRUE(w.b->CanSeePranko());
    w.b->OnAdvanceFrame(3);
    EXPECT_EQ(w.b->State, SkateState::ESS_Shout);
    EXPECT_FALSE(w.cupboard->Tricked) << "the skates are put right";

    w.b->OnAnimationSequenceEnded();
    EXPECT_EQ(w.b->State, SkateState::ESS_Final);
    EXPECT_FALSE(w.b->enabled());
    EXPECT_FALSE(w.skater->AnimController->Hidden);
    EXPECT_FALSE(w.manager->Frozen);
    EXPECT_FALSE(w.skater->AlarmPostponed) << "the alarm goes on";
}

// A catch in any stage of the stunt ends it at once; a catch with no stunt
// under way leaves him as he is.
TEST(RollerSkaterBehavior, ACatchInAnyStateEndsTheStunt) {
    for (SkateState s : {SkateState::ESS_Skate, SkateState::ESS_Fall, SkateState::ESS_ComeBack, SkateState::ESS_Breath,
                         SkateState::ESS_Shout}) {
        SCOPED_TRACE(static_cast<int>(s));
        SkaterWorld w;
        w.b->PlayAnimation("SlideSkate");
        if (s != SkateState::ESS_Skate) {
            ASSERT_TRUE(w.RunTo(SkateState::ESS_Fall));
        }
        if (s == SkateState::ESS_Fall) w.b->OnAdvanceFrame(2);
        if (s >= SkateState::ESS_ComeBack) {
            ASSERT_TRUE(w.RunTo(SkateState::ESS_ComeBack));
        }
        if (s >= SkateState::ESS_Breath) {
            w.b->State = SkateState::ESS_Breath;
            if (s == SkateState::ESS_Shout) w.b->OnAdvanceFrame(3);
        }
        ASSERT_EQ(w.b->State, s);
        w.b->OnCaughtPranko();
        EXPECT_EQ(w.b->State, SkateState::ESS_Final);
        EXPECT_FALSE(w.b->enabled());
        EXPECT_FALSE(w.skater->AnimController->Hidden);
        EXPECT_FALSE(w.manager->Frozen);
        EXPECT_TRUE(w.b->CanSeePranko());
    }
    SkaterWorld idle;
    idle.manager->Frozen = true;
    idle.b->OnCaughtPranko();
    EXPECT_EQ(idle.b->State, SkateState::ESS_Skate);
    EXPECT_TRUE(idle.manager->Frozen) << "no stunt, nothing to unfreeze";
}

// A second slide gets its whole time out of sight again, and the placed
// delay is never used up.
TEST(RollerSkaterBehavior, EverySlideGetsTheWholeFallDelay) {
    SkaterWorld w;
    for (int slide = 0; slide < 2; ++slide) {
        SCOPED_TRACE(slide);
        w.skater->SetPosition({-2, 0, 0});
        w.b->PlayAnimation("SlideSkate");
        ASSERT_TRUE(w.RunTo(SkateState::ESS_Fall));
        
        int frames = 0;
        while (w.b->State == SkateState::ESS_Fall && frames < 200) {
            w.Frame();
            ++frames;
        }
        EXPECT_NEAR(frames, 50, 2) << "a second at 50 frames a second";
        EXPECT_FLOAT_EQ(w.b->FallDelay, 1);
        w.b->OnCaughtPranko();
    }
}

// A ski run: from the start of the slope to its far end and back, then he
// stands where he was before it.
TEST(SkiBehavior, ARunCrossesTheSlopeAndBringsHimBackWhereHeStood) {
    StuntWorld w;
    auto* b = w.skater->gameObject().AddComponent<zdr::SkiBehavior>();
    b->StartX = -3;
    b->EndX = 3;
    w.Frame();
    EXPECT_FALSE(b->enabled());
    w.skater->SetPosition({1, 0, 0});
    b->PlayAnimation("Ski");
    EXPECT_TRUE(b->enabled());
    EXPECT_FLOAT_EQ(w.skater->position().x, -3);
    float furthest = -3;
    int frames = 0;
    for (; frames < 1000 && b->enabled(); ++frames) {
        w.Frame();
        furthest = std::max(furthest, w.skater->position().x);
    }
    EXPECT_FALSE(b->enabled()) << "the run ends crossing the start on the way back";
    EXPECT_GT(furthest, 3);
    EXPECT_NEAR(frames, 6.0 * 2 / 2.4 * 50, 3);
    EXPECT_FLOAT_EQ(w.skater->position().x, 1);

    // A return mid-run ends it too.
    b->PlayAnimation("SkiNail");
    w.Frame(10);
    b->PlayAnimation("SkiHandleReturnNail");
    EXPECT_FALSE(b->enabled());
    EXPECT_FLOAT_EQ(w.skater->position().x, 1);
}

// The nailed start leaves the broken ski lying from the next animation on;
// once he has mended it, the next animation puts him at his place and the
// ski goes.
TEST(SkiBehavior, TheBrokenSkiLiesUntilHeHasMendedIt) {
    StuntWorld w;
    auto* b = w.skater->gameObject().AddComponent<zdr::SkiBehavior>();
    b->SkiiAux = w.fridge;
    b->GrumPosAux = {2, 0, 0};
    w.fridge->gameObject().SetActive(false);
    w.Frame();
    b->PlayAnimation("SkiStartNail");
    EXPECT_FALSE(w.fridge->gameObject().activeSelf());
    b->PlayAnimation("Walk_Left");
    EXPECT_TRUE(w.fridge->gameObject().activeSelf());
    b->PlayAnimation("FixMid");
    EXPECT_TRUE(w.fridge->gameObject().activeSelf());
    b->PlayAnimation("Stand_Down");
    EXPECT_FALSE(w.fridge->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(w.skater->position().x, 2);
    // A mend without the nail moves nothing.
    b->PlayAnimation("FixMid");
    b->PlayAnimation("Stand_Down");
    EXPECT_FALSE(b->SkiAux1);
}

}  // namespace
