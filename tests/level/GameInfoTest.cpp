/*
 * Checks the referee: who sees Pranko, how a game is won, lost or timed out, and what is scored,
 * reported and stored. RefereeWorld supplies the zones, the game and simple pawns; a test sets
 * fields, runs frames or seconds, and reads the game's state. In a classic game the first frame
 * already looks for Pranko, so whatever must prevent or shape a catch is set before it. Part of
 * the outcome is read back from Level, RunOutcome and PlayerPrefs instead of the game object,
 * because the end of a game has to reach those as well.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "game/level/RunOutcome.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/animation/PawnAnimationController.h"
#include "game/world/Item.h"
#include "game/level/BuildSettings.h"
#include "game/level/Level.h"
#include "RefereeWorld.h"

using leveltest::CastPawn;
using leveltest::RefereeWorld;
using zdr::AnimationState;
using zdr::GameInfo;

namespace {

// Starting from a pair awake in the same zone, the rows change one circumstance at a time. A busy
// Grumbold is the finer case: he misses a Pranko who sneaks or stands, but not one who runs.
TEST(GameInfoSight, GrumboldSeesPrankoInHisZoneUnlessARuleHidesHim) {
    struct Case {
        const char* what;
        std::function<void(RefereeWorld&)> setup;
        bool seen;
    };
    const Case cases[] = {
        {"same zone, both standing", [](RefereeWorld&) {}, true},
        {"other zone", [](RefereeWorld& w) { w.grumbold->Zone = w.kitchen; }, false},
        {"Pranko hiding", [](RefereeWorld& w) { w.pranko->hiding = true; }, false},
        {"Pranko in a door", [](RefereeWorld& w) { w.pranko->IsWarping = true; }, false},
        {"Grumbold in a door", [](RefereeWorld& w) { w.grumbold->IsWarping = true; }, false},
        {"Grumbold without an action", [](RefereeWorld& w) { w.grumbold->manager->hasAction = false; }, false},
        {"Grumbold without a routine", [](RefereeWorld& w) { w.grumbold->manager = nullptr; }, false},
        {"Grumbold asleep", [](RefereeWorld& w) { w.grumbold->IsSleeping = true; }, false},
        {"Pranko on the stairs", [](RefereeWorld& w) { w.pranko->TransitionMove = true; }, false},
        {"Pranko just passed to the zone", [](RefereeWorld& w) { w.pranko->DonePassingToOtherZone = true; }, false},
        {"Grumbold in a complex move", [](RefereeWorld& w) { w.grumbold->PassingComplexMove = true; }, false},
        {"Pranko plays a blocking animation",
         [](RefereeWorld& w) { w.pranko->AnimController->PlaySingleAnimation(AnimationState::MakeTrick); }, false},
        {"Grumbold busy while Pranko stands (counts as sneaking)",
         [](RefereeWorld& w) {
             w.grumbold->AnimController->PlaySingleAnimation(AnimationState::MakeTrick);
             // Standing still gives a squared velocity of 0, which is below this minimum of 0.01
             // and so counts as sneaking.
             w.pranko->MinimumVelocitySquared = 0.01f;
         },
         false},
        {"Grumbold busy while Pranko runs",
         [](RefereeWorld& w) {
             w.grumbold->AnimController->PlaySingleAnimation(AnimationState::MakeTrick);
             w.pranko->Velocity = {1, 0, 0};
         },
         true},
        {"Grumbold busy while Pranko sneaks",
         [](RefereeWorld& w) {
             w.grumbold->AnimController->PlaySingleAnimation(AnimationState::MakeTrick);
             // The flag decides here: the velocity is the same as in the running row above, which
             // is seen.
             w.pranko->SneakFlag = true;
             w.pranko->Velocity = {1, 0, 0};
         },
         false},
    };
    for (const Case& c : cases) {
        RefereeWorld w;
        w.AddCast();
        w.game->GameMode = zdr::GameMode::Modern;  // ask the rule only; no catch
        // The frame starts the game and its pawns, and the row's change comes after it. No further
        // frame runs, so the rule is asked about exactly the state the row describes.
        w.Frame();
        c.setup(w);
        EXPECT_EQ(w.game->CanGrumboldSeePranko(), c.seen) << c.what;
    }
}

// In bed, movement decides and the sleep flag does not: a still Pranko goes unseen even by an
// awake Grumbold, and a moving one is seen even by a sleeping one. Out of bed, an awake Grumbold
// does see a Pranko who stands.
TEST(GameInfoSight, InBedHeSeesOnlyAMovingPrankoAwakeOrAsleep) {
    struct Case {
        bool moving, asleep, seen;
    };
    for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, true},
                          Case{false, true, false}}) {
        RefereeWorld w;
        w.AddCast();
        auto* bed = w.scene().CreateObject("Bed").AddComponent<zdr::Item>();
        w.game->GameMode = zdr::GameMode::Modern;
        w.Frame();
        // His action's target, the item on the object named Bed, is what makes this the bed case.
        w.grumbold->manager->target = bed;
        w.grumbold->IsSleeping = c.asleep;
        if (c.moving) w.pranko->Velocity = {0.5f, 0, 0};
        EXPECT_EQ(w.game->CanGrumboldSeePranko(), c.seen) << "moving " << c.moving << ", asleep " << c.asleep;
    }
}

// The game is given no Grumbold, so the look has to work with Mother as the one pursuer. A single
// classic frame carries it through: she sees Pranko, is told once, and the game is lost under her
// name.
TEST(GameInfoSight, MotherSeesByTheSameRuleAndThereIsNoGrumboldToAsk) {
    RefereeWorld w;
    w.pranko = &w.AddPawn("Pranko", zdr::PawnRole::Pranko, w.hall);
    CastPawn& mother = w.AddPawn("Mother", zdr::PawnRole::Mother, w.hall);
    w.game->Pranko = w.pranko;
    w.game->Mother = &mother;
    w.Frame();
    EXPECT_EQ(w.game->ResultName(), "lost");
    EXPECT_EQ(w.game->CaughtBy, "Mother");
    EXPECT_EQ(mother.caughtCalls, 1);
    EXPECT_TRUE(w.game->canSkip);
}

TEST(GameInfoRules, CaughtInTheSameZoneLosesOnceAndIsReportedAndStored) {
    RefereeWorld w;
    w.AddCast();
    // Build index 2 belongs to level record 0, the one read back at the end.
    w.scene().SetBuildIndex(2);
    w.Frame(5);
    EXPECT_TRUE(w.game->gotCaught);
    EXPECT_TRUE(w.game->GameEnding);
    EXPECT_EQ(w.grumbold->caughtCalls, 1) << "caught once, however many frames he looks";
    EXPECT_GT(w.pranko->freezes, 0);
    EXPECT_TRUE(w.pranko->AnimController->IsPlaying(AnimationState::FearLeft) ||
                w.pranko->AnimController->IsPlaying(AnimationState::FearRight));
    const zdr::RunOutcome o = zdr::RunOutcome::Current();
    EXPECT_EQ(o.result, "lost");
    EXPECT_EQ(o.caughtBy, "Grumbold");
    EXPECT_EQ(o.messageKey, "FAIL2MSG");
    EXPECT_EQ(o.tricksTotal, 2);
    // Both start as true, so a false has to come from the call. In the same way the default of -1
    // further down tells a stored 0 from no entry at all.
    bool passed = true, perfect = true;
    zdr::Level::IsLevelPassed(0, passed, perfect);
    EXPECT_FALSE(passed);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelCompleted0", -1), 0) << "the lost game is stored";
}

TEST(GameInfoRules, HiddenPrankoIsNotCaught) {
    RefereeWorld w;
    w.AddCast();
    // Set before the first frame, in which he would otherwise be caught.
    w.pranko->hiding = true;
    w.Frame(5);
    EXPECT_FALSE(w.game->gotCaught);
    EXPECT_EQ(w.game->ResultName(), "running");
}

TEST(GameInfoRules, AllTricksWinAfterTheWaitAndStoreTheRecord) {
    for (bool tutorial : {false, true}) {
        RefereeWorld w;
        w.AddCast(true);
        w.scene().SetBuildIndex(2);  // record 0
        w.game->IsTutorial = tutorial;
        w.Frame();
        // The two tricks bring 30 + 40 = 70 points, the base of the rating checked below. The
        // second one sets Won by itself, but the game begins to end in the next frame.
        w.game->TrickDone(30);
        w.game->TrickDone(40);
        EXPECT_TRUE(w.game->Won);
        w.Frame();
        EXPECT_TRUE(w.game->GameEnding);
        EXPECT_TRUE(w.game->IsWinPending());
        const int freezesBefore = w.pranko->freezes;
        // The checks close in on the wait from both sides: a normal win is still pending at 2.4
        // seconds and done by 2.6, a tutorial's is pending at 4.9 and done by 5.1.
        w.Seconds(tutorial ? 4.9 : 2.4);
        EXPECT_TRUE(w.game->IsWinPending()) << "tutorial " << tutorial;
        w.Seconds(0.2);
        EXPECT_FALSE(w.game->IsWinPending());
        EXPECT_GT(w.pranko->freezes, freezesBefore) << "the win finishes the game";
        EXPECT_EQ(w.game->ResultName(), "won");
        // No freak-outs lower the bonus to 0, except in a tutorial (2 tricks x 4).
        EXPECT_EQ(w.game->FinalViewerRating, tutorial ? 78 : 70) << "tutorial " << tutorial;
        EXPECT_EQ(w.game->RatingKey, "GOODJOBMSG");
        // Starts as false, so that only the stored record can turn it true.
        bool passed = false, perfect = false;
        zdr::Level::IsLevelPassed(0, passed, perfect);
        EXPECT_TRUE(passed);
        EXPECT_FALSE(perfect);
        EXPECT_EQ(zdr::Level::GetTricksPlayed(0), 2);
        EXPECT_EQ(zdr::Level::GetRatingAchieved(0), tutorial ? 78 : 70);
    }
}

TEST(GameInfoRules, ACatchDuringTheWaitTakesTheWinAway) {
    RefereeWorld w;
    w.AddCast(true);
    w.Frame();
    w.game->TrickDone(50);
    // Completes the count of two; the frame after it starts the wait in which the catch has to
    // fall.
    w.game->TrickDone(50);
    w.Frame();
    ASSERT_TRUE(w.game->IsWinPending());
    w.game->OnNeighborCaughtPranko();  // as the zone-entry check reports it
    EXPECT_FALSE(w.game->IsWinPending());
    // Longer than the wait of a normal win, so one left over from before the catch would have come
    // by now.
    w.Seconds(3);
    EXPECT_EQ(w.game->ResultName(), "lost");
    EXPECT_EQ(w.game->RatingKey, "FAIL2MSG");
    w.game->TrickDone(10);
    EXPECT_FALSE(w.game->Won) << "a caught game stays lost";
}

// Whatever ends the game, a trick played out afterwards (Pranko finishing
// his preparation, Grumbold falling for it) is not counted: the report and
// the stored record tell the same.
TEST(GameInfoRules, ATrickAfterTheEndBeganCountsNothing) {
    struct Case {
        const char* ending;
        std::function<void(zdr::GameInfo&)> end;
        const char* result;
    } cases[] = {
        {"caught", [](zdr::GameInfo& g) { g.OnNeighborCaughtPranko(); }, "lost"},
        {"time up",
         [](zdr::GameInfo& g) {
             // The flag is all that sets this ending apart from leaving the house, which makes the
             // same call.
             g.TimeUp = true;
             g.FinishGameOnHUDClick();
         },
         "time-up"},
        {"left the house", [](zdr::GameInfo& g) { g.FinishGameOnHUDClick(); }, "lost"},
    };
    for (const Case& c : cases) {
        RefereeWorld w;
        w.AddCast(true);
        w.scene().SetBuildIndex(2);  // record 0
        // Two of three tricks win, so the one played after the end would tip the game: if it
        // counted, the report would show 2 tricks and Won would be set.
        w.game->TotalTricksCount = 3;
        w.game->WinningTricksCount = 2;
        w.Frame();
        w.game->TrickDone(30);
        c.end(*w.game);
        // No frame runs between the end and this trick, so the end has to count from the call
        // itself and not from the next update.
        w.game->TrickDone(30);
        w.Frame(10);
        const zdr::RunOutcome o = zdr::RunOutcome::Current();
        EXPECT_EQ(o.result, c.result) << c.ending;
        EXPECT_EQ(o.tricksDone, 1) << c.ending;
        EXPECT_EQ(zdr::Level::GetTricksPlayed(0), 1) << c.ending;
        EXPECT_FALSE(w.game->Won) << c.ending << ": the second trick came too late to win";
    }
}

// Once the game is ending nothing sets Pranko walking again (his fright
// ending, a door, a menu closing); the catcher still walks to him. Once it
// has ended, nobody walks.
TEST(GameInfoRules, TheEndHoldsPrankoAndThenEveryone) {
    RefereeWorld w;
    w.AddCast(true);
    w.Frame();
    w.game->FinishGameOnHUDClick();
    ASSERT_TRUE(w.game->GameEnding);
    // Both pawns get the same pause and continue. Grumbold is released by it, while Pranko is held
    // because the game is ending.
    for (CastPawn* p : {w.pranko, w.grumbold}) {
        p->PauseMovement();
        p->ContinueMovement();
    }
    EXPECT_TRUE(w.pranko->MovementPaused) << "Pranko stays where the end found him";
    EXPECT_FALSE(w.grumbold->MovementPaused) << "the catcher must still reach him";
    w.pranko->RestartMovement();
    EXPECT_TRUE(w.pranko->MovementPaused);

    // From here on the hold covers the catcher too, and UnPauseMovement no longer releases either
    // of them.
    w.game->FinishAnimationEnded();
    for (CastPawn* p : {w.pranko, w.grumbold}) {
        p->UnPauseMovement();
        EXPECT_TRUE(p->MovementPaused) << p->name() << " after the end panel";
    }
}

TEST(GameInfoRules, ALevelWithoutTricksNeitherWinsNorDividesByZero) {
    RefereeWorld w;
    w.AddCast(true);
    w.game->TotalTricksCount = 0;
    w.game->WinningTricksCount = 0;
    // Selects the scoring by the share of tricks done, in which the total of 0 would be the
    // divisor. Zero done of zero needed must not pass for a win either, which the ten frames show.
    w.pranko->zdr2 = true;
    w.Frame(10);
    EXPECT_FALSE(w.game->GameEnding);
    w.game->FinishGameOnHUDClick();
    EXPECT_EQ(w.game->FinalViewerRating, 0);
}

TEST(GameInfoRules, ALinkedTrickCountsTwoAndTheWinningCountAloneDoesNotEndTheGame) {
    RefereeWorld w;
    w.AddCast(true);
    // Five tricks with three to win: the linked trick brings the count to 2 and the next one to 3.
    // That sets Won, but with two tricks still open the game runs on.
    w.game->TotalTricksCount = 5;
    w.game->WinningTricksCount = 3;
    w.Frame();
    w.game->LinkedTrick = true;
    w.game->TrickDone(10);
    EXPECT_EQ(w.game->CompletedTricksCount, 2);
    // The flag is used up by the trick that counted double, so the next one counts once.
    EXPECT_FALSE(w.game->LinkedTrick);
    EXPECT_FALSE(w.game->Won);
    w.game->TrickDone(10);
    EXPECT_TRUE(w.game->Won);
    w.Frame(10);
    EXPECT_FALSE(w.game->GameEnding) << "the finish button ends it";
    EXPECT_EQ(w.game->ResultName(), "running");
}

TEST(GameInfoClock, TimedGameEndsWhenLessThanASecondIsLeft) {
    for (bool won : {false, true}) {
        // With steps of 0.1 seconds, 2.4 less 13 steps leaves 1.1 and two more steps leave 0.9,
        // one value on either side of the last second.
        RefereeWorld w(0.1);
        w.AddCast(true);
        w.game->TimeMinutes = 1;
        zdr::Level::TimedGame = true;
        w.Frame();
        // Turns the scene's minutes into seconds, 1 x 60, once the first frame has started the
        // game.
        w.game->InitializeTime();
        EXPECT_FLOAT_EQ(w.game->TimeSeconds, 60);
        // One trick is made enough to win, so this game is already won when the clock runs out.
        // Time then ends it as a win instead of a time-up.
        if (won) {
            w.game->WinningTricksCount = 1;
            w.game->TrickDone(10);
        }
        w.game->TimeSeconds = 2.4f;
        w.Frame(13);  // 1.1 s left
        EXPECT_FALSE(w.game->GameEnding);
        w.Frame(2);  // 0.9 s left
        EXPECT_TRUE(w.game->TimeUp);
        EXPECT_TRUE(w.game->GameEnding);
        EXPECT_EQ(w.game->ResultName(), won ? "won" : "time-up");
        EXPECT_EQ(w.game->RatingKey, won ? "PASSMSG" : "TIMEUPMSG");
    }
}

TEST(GameInfoClock, TheSceneSetsTheLimitAndAnUntimedOrUnlimitedGameCountsUp) {
    struct Case {
        bool timedSetting;
        float minutes;
        float start;
    };
    // Counting down takes both the setting and a limit above 0. Two minutes start at 120 and stand
    // at 118 after 8 steps of 0.25 seconds; the other rows start at 0 and stand at 2.
    for (const Case& c : {Case{true, 2, 120}, Case{false, 2, 0}, Case{true, 0, 0}, Case{true, -1, 0}}) {
        RefereeWorld w(0.25);
        w.AddCast(true);
        w.game->TimeMinutes = c.minutes;
        engine::PlayerPrefs::SetInt("Duration0", 7);  // the stored record does not set the clock
        zdr::Level::TimedGame = c.timedSetting;
        w.Frame();
        w.game->InitializeTime();
        EXPECT_FLOAT_EQ(w.game->TimeSeconds, c.start) << c.minutes;
        w.Frame(8);
        EXPECT_FLOAT_EQ(w.game->TimeSeconds, c.start > 0 ? c.start - 2 : 2) << c.minutes;
        EXPECT_FALSE(w.game->GameEnding);
    }
}

// Numbers no level holds: reported on waking, and played as the nearest sound
// value, so the HUD lays out a column it can hold and the clock neither
// overflows nor runs out on the first frame.
TEST(GameInfoClock, ALimitOrATrickCountPastWhatALevelHoldsIsReportedAndKeptInRange) {
    RefereeWorld w(0.25);
    w.AddCast(true);
    w.game->TimeMinutes = 2147483647.0f;
    w.game->TotalTricksCount = 2147483647;
    zdr::Level::TimedGame = true;
    // Has to be listening before the first frame, in which the errors are logged.
    engine::LogCapture log;
    w.Frame();
    w.game->InitializeTime();
    w.Frame(8);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameInfo.TimeMinutes"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameInfo.TotalTricksCount"));
    // The two values are treated differently: the count is cut to the largest one allowed, while
    // the time limit is dropped, which leaves an untimed game.
    EXPECT_EQ(w.game->TotalTricksCount, 99);
    EXPECT_FALSE(w.game->IsTimedGame());
    EXPECT_FALSE(w.game->TimeUp);
    EXPECT_FALSE(w.game->GameEnding);
    EXPECT_FLOAT_EQ(w.game->TimeSeconds, 2) << "an untimed game counts up";
}

class DoubleTap : public ::testing::Test {
protected:
    // One tap takes two frames, one with the button down and one with it up, so that the next tap
    // is a new press. The hook is removed at the end, or later frames would go on injecting the
    // release. When working out the time between taps, count the release frame too.
    void Tap(RefereeWorld& w) {
        w.runtime.SetInputHook([] {
            engine::Input::InjectMouseButton(0, true, {400, 300});
        });
        w.Frame();
        w.runtime.SetInputHook([] { engine::Input::InjectMouseButton(0, false, {400, 300}); });
        w.Frame();
        w.runtime.SetInputHook(nullptr);
    }
};

TEST_F(DoubleTap, TwoTapsWithinTheWindowSkipTheFinish) {
    RefereeWorld w(0.1);
    w.AddCast();
    w.Frame();
    // The cast shares a zone, so the first frame has already caught Pranko and opened the finish
    // to skipping.
    ASSERT_TRUE(w.game->canSkip);
    Tap(w);
    // The release and two idle frames put the second press four steps of 0.1, or 0.4 seconds,
    // after the first.
    w.Frame(2);
    Tap(w);
    EXPECT_TRUE(w.game->GameEnded);
    EXPECT_FALSE(w.game->canSkip);
    EXPECT_TRUE(w.pranko->AnimController->IsPlaying(AnimationState::Stand_Down));
}

TEST_F(DoubleTap, ALateSecondTapIsForgottenWithTheFirst) {
    RefereeWorld w(0.25);
    w.AddCast();
    w.Frame();
    Tap(w);      // the first tap, and 0.25 s
    w.Frame();   // 0.5 s
    Tap(w);      // lands at 0.75 s: too late, and not a new first tap
    EXPECT_FALSE(w.game->GameEnded);
    EXPECT_FALSE(w.game->TapOnce);
    Tap(w);  // a new first tap
    EXPECT_TRUE(w.game->TapOnce);
    // This press comes two frames of 0.25, or 0.5 seconds, after the one before. That is still
    // within the window, while 0.75 seconds was not.
    Tap(w);
    EXPECT_TRUE(w.game->GameEnded);
}

TEST(GameInfoNumbering, TheLevelIndexFollowsTheBuildListAndTheEdition) {
    RefereeWorld w;
    w.scene().SetBuildIndex(2);  // after a start-up scene and the menu
    w.Frame();
    // One scene has three numbers. The last can be negative, as it is here, so a caller must check
    // it before using it as an index.
    EXPECT_EQ(w.game->GetLevelIndex(), 1);
    EXPECT_EQ(w.game->GetGameOnlyLevelIndex(), 0);
    EXPECT_EQ(w.game->GetGameWithoutTutorialLevelIndex(), -3);
    // No frame is needed: the edition is looked up in the call, and the same build index moves
    // from 1 to 18.
    zdr::BuildSettings::CurrentAppName = zdr::AppName::ZDR2;
    EXPECT_EQ(w.game->GetLevelIndex(), 18);
}

}  // namespace

#include "game/characters/Grumbold.h"

namespace {

TEST(GameInfoScore, BothEditionsRateAsTheirFormulasSay) {
    struct Case {
        const char* what;
        bool secondEdition;
        int done, total, trickScore, angry;
        bool grumbold, won, tutorial, ignoreScore, timeUp;
        int rating;
        // The message goes by outcome first. Time up without a win and a loss have their own keys;
        // a win goes from PASSMSG below 60 through GOODJOBMSG to EXCELLENTMSG at 100.
        const char* key;
    };
    // The first edition adds tricks done times freak-outs to the trick score, counting at most 4
    // freak-outs and stopping at 100: 70 + 5 x 2 = 80, nine freak-outs give 70 + 5 x 4 = 90, 95 +
    // 5 x 4 is cut to 100, and 30 + 2 x 1 = 32. A tutorial or a level without Grumbold gets the
    // full 4. The second edition goes by the share of tricks done: 3 of 4 gives 67, one freak-out
    // raises that to 77, and two add nothing.
    const Case cases[] = {
        {"2nd: 3 of 4, one freak-out", true, 3, 4, 0, 1, true, true, false, false, false, 77, "GOODJOBMSG"},
        {"2nd: 3 of 4, two freak-outs", true, 3, 4, 0, 2, true, true, false, false, false, 67, "GOODJOBMSG"},
        {"2nd: the anger bonus ignored", true, 3, 4, 0, 1, true, true, false, true, false, 67, "GOODJOBMSG"},
        {"2nd: all and one freak-out, capped", true, 4, 4, 0, 1, true, true, false, false, false, 100,
         "EXCELLENTMSG"},
        {"2nd: 1 of 3 truncates", true, 1, 3, 0, 0, true, true, false, false, false, 30, "PASSMSG"},
        {"2nd: no tricks placed", true, 0, 0, 0, 1, true, false, false, false, false, 0, "FAIL2MSG"},
        {"2nd: no Grumbold", true, 3, 4, 0, 0, false, true, false, false, false, 67, "GOODJOBMSG"},
        {"1st: 70 points, 5 tricks, 2 angers", false, 5, 5, 70, 2, true, true, false, false, false, 80,
         "GOODJOBMSG"},
        {"1st: the bonus is capped at 4", false, 5, 5, 70, 9, true, true, false, false, false, 90, "GOODJOBMSG"},
        {"1st: tutorial keeps the full bonus", false, 5, 5, 70, 0, true, true, true, false, false, 90,
         "GOODJOBMSG"},
        {"1st: no Grumbold keeps the full bonus", false, 5, 5, 70, 0, false, true, false, false, false, 90,
         "GOODJOBMSG"},
        {"1st: capped at the maximum", false, 5, 5, 95, 4, true, true, false, false, false, 100, "EXCELLENTMSG"},
        {"1st: won below 60 passes", false, 2, 5, 30, 1, true, true, false, false, false, 32, "PASSMSG"},
        {"1st: lost", false, 2, 5, 30, 1, true, false, false, false, false, 32, "FAIL2MSG"},
        {"1st: time up", false, 2, 5, 30, 1, true, false, false, false, true, 32, "TIMEUPMSG"},
    };
    for (const Case& c : cases) {
        // No frame runs in this test. The fields go straight in and CalculateScore is called by
        // hand, so no catch or clock can change them in between.
        RefereeWorld w;
        w.pranko = &w.AddPawn("Pranko", zdr::PawnRole::Pranko, w.kitchen);
        w.pranko->zdr2 = c.secondEdition;
        w.game->Pranko = w.pranko;
        if (c.grumbold) {
            // Uses the game's own Grumbold class and not a CastPawn, because the score needs his
            // AngryCountTicks. Without him the game's pointer stays unset, as the rows "no
            // Grumbold" want it.
            auto* g = w.scene().CreateObject("Grumbold").AddComponent<zdr::Grumbold>();
            g->AngryCountTicks = c.angry;
            w.game->Grumbold = g;
        }
        w.game->TotalTricksCount = c.total;
        w.game->CompletedTricksCount = c.done;
        w.game->FinalTrickScore = c.trickScore;
        w.game->Won = c.won;
        w.game->IsTutorial = c.tutorial;
        w.game->IgnoreScore = c.ignoreScore;
        w.game->TimeUp = c.timeUp;
        w.game->CalculateScore();
        EXPECT_EQ(w.game->FinalViewerRating, c.rating) << c.what;
        EXPECT_EQ(w.game->RatingKey, c.key) << c.what;
        // A full rating is not enough for Perfect; the game has to be won as well.
        EXPECT_EQ(w.game->Perfect, c.rating >= 100 && c.won) << c.what;
        EXPECT_EQ(w.game->ViewerRating, "GO_VIEWER_RATING\n" + std::to_string(c.rating) + "%") << c.what;
    }
}

}  // namespace

namespace {

TEST(GameInfoDelays, EachDelayedHelperKeepsItsOwnItem) {
    RefereeWorld w;
    w.AddCast(true);
    auto* lamp = w.scene().CreateObject("Lamp").AddComponent<zdr::Item>();
    auto* vase = w.scene().CreateObject("Vase").AddComponent<zdr::Item>();
    w.Frame();
    // Three delays run at once: one helper has two items, and the vase has two helpers. If a
    // helper kept a single item, the vase would replace the lamp and the lamp would stay visible.
    w.game->InvokeHideObjectDuringUseTricked(lamp, 0.5f);
    w.game->InvokeHideObjectDuringUseTricked(vase, 1.0f);
    w.game->InvokeMethodForSetPrime(vase, 0.5f);
    // At 0.6 seconds both half-second delays have run out and the one-second delay has not. The
    // next wait brings the time to 1.1, past that one too.
    w.Seconds(0.6);
    EXPECT_TRUE(lamp->IsHidden);
    EXPECT_FALSE(vase->IsHidden) << "the second delay has its own item and time";
    EXPECT_TRUE(vase->Primed);
    w.Seconds(0.5);
    EXPECT_TRUE(vase->IsHidden);
}

}  // namespace

namespace {

TEST(GameInfoTrickCamera, AFallenTrickTurnsTheCameraOnOnlyWhenThePlayerWantsIt) {
    struct Case {
        bool setting, tutorial, on;
    };
    for (const Case& c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        RefereeWorld w;
        w.AddCast(true);
        w.scene().CreateObject("Level").AddComponent<zdr::Level>();
        // Stored before the first frame, so that the scene starts with the setting in place.
        engine::PlayerPrefs::SetInt("TrickCamera", c.setting ? 1 : 0);
        w.Frame();
        w.game->IsTutorialEnabled = c.tutorial;
        w.Frame();
        EXPECT_FALSE(w.game->IsTrickCameraOn) << "nothing asked for it yet";
        // The setting decides whether the request is kept, and a tutorial then keeps the camera
        // from coming on. The row with both shows the difference: StartTrickCamera is true, yet
        // the camera is off after the next frame.
        w.game->RequestTrickCamera(nullptr);
        // Unasked for, nothing waits to switch it on should the setting change later.
        EXPECT_EQ(w.game->StartTrickCamera, c.setting);
        w.Frame();
        EXPECT_EQ(w.game->IsTrickCameraOn, c.on) << "setting " << c.setting << ", tutorial " << c.tutorial;
        // Also called in the rows where the camera never came on, where it must leave it off.
        w.game->EndTrickCamera();  // Grumbold's anger has begun
        w.Frame();
        EXPECT_FALSE(w.game->IsTrickCameraOn);
    }
}

}  // namespace
