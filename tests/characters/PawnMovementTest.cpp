/*
 * Tests how a pawn moves, stops and picks its animation. Some tests set the fields and call one
 * method directly, which keeps the update out of the result; others run whole frames to see when
 * the update moves a pawn or reads its input. Distances follow velocity times frame time times
 * speed, so a velocity of 1 gives 0.025 per frame when walking.
 */
#include <gtest/gtest.h>

#include "CharacterWorld.h"
#include "engine/core/Time.h"

using namespace zdr;
using chartest::CharacterWorld;
using chartest::TestPawn;

namespace {
using S = AnimationState;
}  // namespace

// One frame of integration (dt 0.02, Speed 1.25, SpeedSneaking 0.65) from the origin.
TEST(PawnMovement, OneFrameOfIntegration) {
    struct Case {
        const char* what;
        engine::Vector3 velocity;
        float minVelocitySquared;
        bool sneak, portal, item, transition, paused;
        float targetY;
        engine::Vector3 expected;
    };
    // Walking at 10 gives 10 * 0.02 * 1.25 = 0.25, which passes a target height of 0.1 and is cut
    // back to it, but stays 0.25 when the target is at 1. Sneaking gives 10 * 0.02 * 0.65 = 0.13
    // and is left there. In the "too slow" row the squared speed equals the minimum of 1, so
    // equality does not move him; sneaking skips that test.
    const Case cases[] = {
        {"walks", {1, 0, 0}, 0, false, false, false, false, false, 0, {0.025f, 0, 0}},
        {"too slow to move", {1, 0, 0}, 1, false, false, false, false, false, 0, {0, 0, 0}},
        {"sneaks even when slow", {1, 0, 0}, 4, true, false, false, false, false, 0, {0.013f, 0, 0}},
        {"overshoot snaps to the target height", {0, 10, 0}, 0, false, false, false, false, false, 0.1f, {0, 0.1f, 0}},
        {"short of the target", {0, 10, 0}, 0, false, false, false, false, false, 1, {0, 0.25f, 0}},
        {"downward overshoot", {0, -10, 0}, 0, false, false, false, false, false, -0.1f, {0, -0.1f, 0}},
        {"door move keeps its height", {0, 10, 0}, 0, false, true, false, false, false, 0.1f, {0, 0.25f, 0}},
        {"item move keeps its height", {0, 10, 0}, 0, false, false, true, false, false, 0.1f, {0, 0.25f, 0}},
        {"stairs keep their height", {0, 10, 0}, 0, false, false, false, true, false, 0.1f, {0, 0.25f, 0}},
        {"sneaking is not snapped", {0, 10, 0}, 0, true, false, false, false, false, 0.1f, {0, 0.13f, 0}},
        {"paused", {1, 1, 0}, 0, false, false, false, false, true, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        CharacterWorld w;
        TestPawn& p = w.AddPawn("Walker", PawnRole::Other, nullptr, {0, 0, 0});
        // Begin without a frame, so no update has moved the pawn before the direct call below.
        w.Begin();
        p.Velocity = c.velocity;
        p.MinimumVelocitySquared = c.minVelocitySquared;
        p.SneakFlag = c.sneak;
        p.PortalMove = c.portal;
        p.ItemMove = c.item;
        p.TransitionMove = c.transition;
        p.MovementPaused = c.paused;
        // The target's x stays 0 in each row, yet the walking pawn ends at x 0.025: the snap works
        // on height and not on the sideways position.
        p.MoveLocation = {0, c.targetY, 0};
        // No frame has set the time step, so it is given by hand; ProcessMovement reads it from
        // here.
        engine::Time::deltaTime = 0.02f;
        p.ProcessMovement();
        const engine::Vector3 at = p.position();
        EXPECT_NEAR(at.x, c.expected.x, 1e-6) << c.what;
        EXPECT_NEAR(at.y, c.expected.y, 1e-6) << c.what;
    }
}

TEST(PawnMovement, TheUpdateMovesEveryPawnButPrankoDuringADexterityGame) {
    CharacterWorld w;
    TestPawn& pranko = w.AddPawn("Pranko", PawnRole::Pranko, nullptr, {0, 0, 0});
    TestPawn& grumbold = w.AddPawn("Grumbold", PawnRole::Grumbold, nullptr, {0, 0, 0});
    w.referee->pranko = &pranko;
    w.referee->grumbold = &grumbold;
    w.Frame();
    pranko.Velocity = grumbold.Velocity = {1, 0, 0};
    // Two frames of 0.025 give 0.05 for both pawns. Over the next two Grumbold reaches 0.1 while
    // Pranko stays where he was.
    w.Frame(2);
    EXPECT_NEAR(pranko.position().x, 0.05f, 1e-6);
    EXPECT_NEAR(grumbold.position().x, 0.05f, 1e-6);
    w.referee->dexterity = true;
    w.Frame(2);
    EXPECT_NEAR(pranko.position().x, 0.05f, 1e-6) << "Pranko holds still in a dexterity game";
    EXPECT_NEAR(grumbold.position().x, 0.1f, 1e-6);
}

TEST(PawnMovement, InputIsReadOnceTheIntroIsOverAndNotDuringPrankosDexterityGame) {
    CharacterWorld w;
    TestPawn& pranko = w.AddPawn("Pranko", PawnRole::Pranko, nullptr, {0, 0, 0});
    TestPawn& kid = w.AddPawn("Kid", PawnRole::Kid, nullptr, {0, 0, 0});
    w.referee->pranko = &pranko;
    // Holds back input for every pawn, whereas the dexterity game further down holds back Pranko's
    // alone: the kid's count goes on to 3.
    w.referee->introFinished = false;
    w.Frame(2);
    EXPECT_EQ(pranko.inputReads + kid.inputReads, 0);
    w.referee->introFinished = true;
    w.Frame(2);
    EXPECT_EQ(pranko.inputReads, 2);
    EXPECT_EQ(kid.inputReads, 2);
    w.referee->dexterity = true;
    w.Frame();
    EXPECT_EQ(pranko.inputReads, 2);
    EXPECT_EQ(kid.inputReads, 3);
}

TEST(PawnMovement, WalkingAnimationFollowsTheDirectionToTheTarget) {
    struct Case {
        engine::Vector3 target;
        S expected;
    };
    // The pawn stands at the origin, so each target is also the direction. The larger of the two
    // distances decides: {0.2, 1} goes up, {1, 0.5} goes right. With no direction at all the
    // result falls to the left.
    const Case cases[] = {
        {{1, 0.5f, 0}, S::Walk_Right}, {{-1, 0.5f, 0}, S::Walk_Left}, {{0.2f, 1, 0}, S::Walk_Up},
        {{0.2f, -1, 0}, S::Walk_Down}, {{1, 1, 0}, S::Walk_Right},   // a tie is sideways
        {{0, 0, 0}, S::Walk_Left},                                   // no direction
    };
    for (const Case& c : cases) {
        CharacterWorld w;
        TestPawn& p = w.AddPawn("Walker", PawnRole::Other, nullptr, {0, 0, 0});
        w.Frame();
        p.MoveLocation = c.target;
        p.UpdateWalkingAnimation();
        EXPECT_EQ(p.AnimController->AnimState(), c.expected) << c.target.x << "," << c.target.y;
    }
}

TEST(PawnMovement, AWalkAlreadyPlayingIsNotRestarted) {
    // Longer frames than usual, so that two of them are enough to take the walk past its first
    // cell.
    CharacterWorld w(0.1);
    TestPawn& p = w.AddPawn("Walker", PawnRole::Other, nullptr, {0, 0, 0});
    w.Frame();
    p.MoveLocation = {1, 0, 0};
    p.UpdateWalkingAnimation();
    w.Frame(2);
    const int cell = p.AnimController->CurrentAnimation->CurrentFrame;
    // Without this the comparison below would prove nothing, because a restarted walk would also
    // stand at cell 0.
    ASSERT_GT(cell, 0);
    p.UpdateWalkingAnimation();
    EXPECT_EQ(p.AnimController->CurrentAnimation->CurrentFrame, cell);
}

TEST(PawnMovement, StopPauseRestartAndDirection) {
    CharacterWorld w;
    TestPawn& p = w.AddPawn("Walker", PawnRole::Other, nullptr, {0, 0, 0});
    w.Begin();
    p.Velocity = {1, 0, 0};
    p.MoveLocationChanged = true;
    // Stopping does more than pausing: it also zeroes the velocity and drops the pending target.
    // Both are set beforehand so that the change can be seen.
    p.StopMovement();
    EXPECT_TRUE(p.MovementPaused);
    EXPECT_FALSE(p.MoveLocationChanged);
    EXPECT_EQ(p.Velocity, engine::Vector3{});
    p.RestartMovement();
    EXPECT_FALSE(p.MovementPaused);
    p.PauseMovement();
    p.ContinueMovement();
    EXPECT_FALSE(p.MovementPaused);

    // The velocity is zero by now, so the answer comes from where the target lies. A small x
    // counts even beside a much larger y.
    p.MoveLocation = {0.5f, 3, 0};
    EXPECT_TRUE(p.IsMovingRight());
    p.MoveLocation = {-0.5f, 3, 0};
    EXPECT_FALSE(p.IsMovingRight());
    p.MoveLocation = {0.000001f, 0, 0};
    EXPECT_FALSE(p.IsMovingRight()) << "closer than 1e-5 has no direction";
}

TEST(PawnMovement, FearFacesAwayFromTheOtherPawn) {
    struct Case {
        float otherX;
        S expected;
    };
    // The state's side is the side the other pawn is on, and an equal x counts as right.
    const Case cases[] = {{-1, S::FearLeft}, {1, S::FearRight}, {0, S::FearRight}};
    for (const Case& c : cases) {
        CharacterWorld w;
        TestPawn& p = w.AddPawn("Pranko", PawnRole::Pranko, nullptr, {0, 0, 0});
        TestPawn& other = w.AddPawn("Grumbold", PawnRole::Grumbold, nullptr, {c.otherX, 0, 0});
        w.Frame();
        // Gives the fear something to stop: it must zero the velocity as well as pause the
        // movement.
        p.Velocity = {1, 0, 0};
        p.PlayFearAnimation(&other);
        EXPECT_EQ(p.AnimController->AnimState(), c.expected) << c.otherX;
        EXPECT_TRUE(p.MovementPaused);
        EXPECT_EQ(p.Velocity, engine::Vector3{});
    }
}
