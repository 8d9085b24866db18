/*
 * Checks which animation a pawn controller picks for a play request and which stand it falls back
 * to. The tests build a PawnSetup, send requests to its controller, and then read the current
 * animation, the recorder's list or the captured log. The world moves 1/8 s per pass and the
 * animations run at 8 fps, so one pass moves one cell. A request that finds nothing shows as a
 * logged error, so the LogCapture has to exist before the request is made.
 */
#include <gtest/gtest.h>

#include "AnimationWorld.h"
#include "engine/core/Log.h"
#include "game/animation/StateName.h"

using namespace zdr;
using animtest::Anim;
using animtest::AnimationWorld;
using animtest::Recorder;

namespace {

using S = AnimationState;
using T = AnimationType;

// A pawn controller with walks, runs, stands and a few singles.
struct PawnSetup {
    // Has to stay the first member: the two references below are bound from it, in order of
    // declaration.
    AnimationWorld w{1.0 / 8};
    PawnAnimationController& c = w.PawnController();
    Recorder& rec = *c.GetComponent<Recorder>();

    PawnSetup() {
        // Angry is added here as looping and again below as single, so its type decides between
        // two candidates. Run_Down is in neither list, and the failed direct lookup relies on
        // that.
        for (S s : {S::Walk_Down, S::Walk_Left, S::Walk_Right, S::Walk_Up, S::Stand_Down, S::Stand_Left,
                    S::Stand_Right, S::Stand_Up, S::Run_Up, S::RunWCUp, S::RunWCLeft, S::WaitWatch, S::Angry})
            c.Animations.push_back(Anim(s, T::Looping, 8, 0, 3));
        for (S s : {S::Angry, S::MakeTrick, S::WaitInFear, S::Hello})
            c.Animations.push_back(Anim(s, T::Single, 8, 0, 1));
        w.Begin();
    }
};

}  // namespace

TEST(PlayRequest, LoopingDoesNotRestartButDirectDoes) {
    PawnSetup p;
    p.c.PlayLoopingAnimation(S::Walk_Left);
    p.w.Frame(2);
    ASSERT_EQ(p.c.CurrentAnimation->CurrentFrame, 2);
    // Neither form of the request restarts the walk: the cell stays 2 and the recorder keeps one
    // entry. The direct play further down goes back to cell 0 and adds the second entry.
    p.c.PlayLoopingAnimation(S::Walk_Left);
    p.c.PlayLoopingAnimation(S::Walk_Left, true);
    EXPECT_EQ(p.c.CurrentAnimation->CurrentFrame, 2);
    EXPECT_EQ(p.rec.played, (std::vector<std::string>{"Walk_Left"}));

    p.c.PlayAnimationDirectly(S::Walk_Left);
    EXPECT_EQ(p.c.CurrentAnimation->CurrentFrame, 0);
    EXPECT_FLOAT_EQ(p.c.animationTime, 0);
    EXPECT_EQ(p.rec.played.size(), 2u);

    p.c.PlaySingleAnimation(S::Angry);
    EXPECT_EQ(p.c.CurrentAnimation->Type, T::Single);
    EXPECT_TRUE(p.c.IsPlaying(S::Angry));
    p.c.PlayLoopingAnimation(S::Angry);
    EXPECT_EQ(p.c.CurrentAnimation->Type, T::Single) << "a looping request keeps any animation of that name";
}

TEST(PlayRequest, LookupsMatchTypeUnlessTypesAreIgnored) {
    PawnSetup p;
    engine::LogCapture log;
    // Walk_Left exists as looping only, so the single request finds nothing and the current
    // animation stays null.
    p.c.PlaySingleAnimation(S::Walk_Left);
    EXPECT_EQ(p.c.CurrentAnimation, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No animation found !!! \tState: Walk_Left, Type: Single, Owner: Owner"));

    p.c.PlayAnimationDirectly(S::Run_Down);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No direct animation found !!! \tState: Run_Down \tItem: Owner"));

    // With types ignored the same request finds the looping walk. PrevAnimState starts as
    // Walk_Down, so reading Walk_Left shows that it was written.
    p.c.IgnoreAnimationType = true;
    p.c.PlaySingleAnimation(S::Walk_Left);
    ASSERT_NE(p.c.CurrentAnimation, nullptr);
    EXPECT_EQ(p.c.PrevAnimState, S::Walk_Left) << "a looping one played as single is remembered";
}

TEST(PlayRequest, PawnSheetsLoadOnFirstLookupByStateAndTypeOnly) {
    PawnSetup p;
    // Points at the controller's own entry, so the load made by the play request below is visible
    // through it.
    auto* walk = p.c.GetAnimation(S::Walk_Up);
    EXPECT_FALSE(walk->SheetTexture) << "a lookup by state alone does not load";
    p.c.PlayLoopingAnimation(S::Walk_Up);
    EXPECT_TRUE(walk->SheetTexture);
    EXPECT_FLOAT_EQ(walk->Height, 200) << "initialised on load";
}

// SwitchToStandAnimation: which stand follows which state.
TEST(StandMapping, FollowsTheDirectionOfTheReferenceState) {
    struct Case {
        S playing;
        T type;
        S expected;
        bool direct;  // the expected one is played directly (single)
    };
    const Case cases[] = {
        {S::Walk_Right, T::Looping, S::Stand_Right, false}, {S::Walk_Down, T::Looping, S::Stand_Down, false},
        {S::Walk_Up, T::Looping, S::Stand_Up, false},       {S::Stand_Left, T::Looping, S::Stand_Left, false},
        {S::Run_Up, T::Looping, S::Stand_Up, false},        {S::RunWCUp, T::Looping, S::Stand_Up, false},
        {S::RunWCLeft, T::Looping, S::Stand_Left, false},   {S::WaitWatch, T::Looping, S::WaitWatch, false},
        // A single refers to PrevAnimState, still its first value Walk_Down.
        {S::MakeTrick, T::Single, S::Stand_Down, false},
    };
    for (const Case& c : cases) {
        // A new setup for each case keeps PrevAnimState at its first value, which the MakeTrick
        // row needs.
        PawnSetup p;
        if (c.type == T::Looping)
            p.c.PlayLoopingAnimation(c.playing);
        else
            p.c.PlaySingleAnimation(c.playing);
        p.c.SwitchToStandAnimation();
        ASSERT_NE(p.c.CurrentAnimation, nullptr) << StateName(c.playing);
        EXPECT_EQ(p.c.AnimState(), c.expected) << StateName(c.playing);
        EXPECT_EQ(p.c.CurrentAnimation->Type, T::Looping) << StateName(c.playing);
    }
}

TEST(StandMapping, FearIsReplayedAndUnmappedStatesAreAnError) {
    PawnSetup p;
    p.c.PlaySingleAnimation(S::MakeTrick);
    // The playing MakeTrick is a single, so the switch goes by PrevAnimState. WaitInFear is in the
    // setup as a single only, so a looping request could not find it by type.
    p.c.PrevAnimState = S::WaitInFear;
    p.c.SwitchToStandAnimation();
    EXPECT_EQ(p.c.AnimState(), S::WaitInFear);
    EXPECT_EQ(p.c.CurrentAnimation->Type, T::Single) << "played directly";

    // A looping animation is its own reference state. Angry has no stand mapped to it, so the
    // switch logs an error and Angry goes on.
    p.c.PlayLoopingAnimation(S::Angry);
    engine::LogCapture log;
    p.c.SwitchToStandAnimation();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Stand with nothing before Angry"));
    EXPECT_EQ(p.c.AnimState(), S::Angry) << "nothing else happens";
}

TEST(StandMapping, CustomStandsAndStateQueries) {
    PawnSetup p;
    // Stand_Right is in the setup too, so ending in Stand_Up shows that this field decides the
    // stand.
    p.c.StandRightAnimation = S::Stand_Up;
    p.c.PlayLoopingAnimation(S::Walk_Right);
    EXPECT_TRUE(p.c.IsWalking());
    EXPECT_TRUE(p.c.IsMoving());
    EXPECT_FALSE(p.c.IsStanding());
    p.c.SwitchToStandAnimation();
    EXPECT_EQ(p.c.AnimState(), S::Stand_Up);
    EXPECT_TRUE(p.c.IsStanding());
    EXPECT_FALSE(p.c.IsMoving());
    p.c.PlayLoopingAnimation(S::Run_Up);
    EXPECT_TRUE(p.c.IsRunning());
    EXPECT_TRUE(p.c.IsMoving());
}
