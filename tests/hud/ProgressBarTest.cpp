/*
 * Checks the bars that show how far a pawn's sleep or a long trick has come. The fixture places an
 * item, a bar and a face overlay, and the tests play the item's part by hand: they set its
 * sequence and step index, run frames, and look at the bar, the pawn's sleep flag and the last
 * draw list. A new step index shows after the next frame, while raised events and the end of the
 * game wake the pawn during the call itself. Fifty frames make one second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudFixture.h"
#include "engine/core/Log.h"
#include "engine/gui/DrawList.h"
#include "game/characters/Mother.h"
#include "game/core/GameMenuEvents.h"
#include "game/hud/HUDProgressBar.h"
#include "game/hud/ProgressBar.h"
#include "game/hud/ProgressBarTrick.h"
#include "game/routine/ActionManager.h"
#include "game/world/Item.h"

using zdr::AnimationSequenceProperties;
using zdr::AnimationSequenceState;
using zdr::Pawns;

namespace {

// A sofa whose user sleeps from step 1 to step 3 of his use, its bar over
// it and the face overlay, for Grumbold or Mother.
class ProgressBarTest : public hudtest::HudFixture {
protected:
    zdr::Mother* mother = nullptr;
    zdr::Item* sofa = nullptr;
    engine::GameObject* barObject = nullptr;
    zdr::ProgressBar* bar = nullptr;
    zdr::HUDProgressBar* overlay = nullptr;

    // Runs no frame, so a test can still change fields before the bar starts. With withMother
    // false, a bar for Mother finds no pawn.
    void Place(Pawns actor, float duration = 2, bool withMother = true) {
        if (withMother) {
            auto& m = scene->CreateObject("Mother");
            mother = m.AddComponent<zdr::Mother>();
            game->Mother = mother;
        }
        hud->MotherFaceRect = At(190, 510, 80, 80);
        sofa = scene->CreateObject("Sofa").AddComponent<zdr::Item>();
        barObject = &scene->CreateObject("SofaBar");
        barObject->SetLocalPosition({0, 2, 0});
        bar = barObject->AddComponent<zdr::ProgressBar>();
        overlay = scene->CreateObject("FaceOverlay").AddComponent<zdr::HUDProgressBar>();
        overlay->ProgressBar = bar;
        // Off to begin with: the bar has to switch it on when the sleep begins and off when it
        // ends.
        overlay->SetEnabled(false);
        bar->HUDProgress = overlay;
        bar->CorrespondingItem = sofa;
        bar->Actor = actor;
        bar->ProgressBarEmpty = Picture("bar_empty");
        bar->ProgressBarFull = Picture("bar_full");
        bar->GrumboldHUDProgressFull = Picture("grumbold_asleep");
        bar->MotherHUDProgressFull = Picture("mother_asleep");
        // Rectangles are shares of the 800 x 600 screen: 0.1 x 800 = 80 and 0.05 x 600 = 30. The
        // offset works the same way, -0.05 x 800 = -40 and -0.1 x 600 = -60.
        bar->ProgressRect = {0, 0, 0.1f, 0.05f};        // 80 x 30 pixels
        bar->DeltaProgressRect = {-0.05f, -0.1f, 0, 0};  // 40 left, 60 up
        const auto use = actor == Pawns::Mother ? AnimationSequenceState::MotherUse : AnimationSequenceState::GrumboldUse;
        // Step 1 is the first of the sleep and step 3 the first after it, so indexes 1 and 2 show
        // the bar.
        bar->AnimationSequences = {AnimationSequenceProperties(use, 1, 3, duration)};
        sofa->CurrentAnimationSequence = use;
        sofa->CurrentSequenceIndex = 0;
    }
    // The casts give both branches one type, which the conditional operator needs. The result is
    // null for Mother when Place left her out.
    zdr::Pawn* Sleeper() const {
        return bar->Actor == Pawns::Mother ? static_cast<zdr::Pawn*>(mother) : static_cast<zdr::Pawn*>(grumbold);
    }
    // The pointers lead into the runtime's own draw list, so use them before running more frames.
    std::vector<const engine::DrawCommand*> Drawn(const engine::TexturePtr& texture) {
        std::vector<const engine::DrawCommand*> out;
        for (const auto& d : runtime->lastDrawList().commands())
            if (d.texture == texture) out.push_back(&d);
        return out;
    }
    // Compares the whole text of a command, so "2%" does not match "12%".
    bool Says(const std::string& text) {
        for (const auto& d : runtime->lastDrawList().commands())
            if (d.text == text) return true;
        return false;
    }
};

// 0.125, 0.375 and 0.625 are exact in binary, so 12.5, 37.5 and 62.5 are true halves. The label
// can read 100% shortly before the end, as 99.9 rounds up.
TEST(ProgressBarLabel, HalvesGoToTheEvenNeighbour) {
    const struct {
        float progress;
        const char* label;
    } cases[] = {{0.125f, "12%"}, {0.375f, "38%"}, {0.625f, "62%"}, {0, "0%"}, {0.999f, "100%"}, {1, "100%"}};
    for (const auto& c : cases) EXPECT_EQ(zdr::ProgressBar::PercentLabel(c.progress), c.label) << c.progress;
}

// The pawn sleeps, and the bar shows, only while its use is within the
// bar's steps; then the bar goes and the pawn wakes, for either sleeper.
class SleepRange : public ProgressBarTest, public ::testing::WithParamInterface<Pawns> {};

TEST_P(SleepRange, ThePawnSleepsOnlyWhileItsUseIsWithinTheSteps) {
    {
        const Pawns who = GetParam();
        Place(who);
        Frames(5);
        EXPECT_FALSE(bar->Visible);
        EXPECT_FALSE(Sleeper()->IsSleeping);
        sofa->CurrentSequenceIndex = 1;
        Frames(50);  // one second of the two
        EXPECT_TRUE(bar->Visible);
        EXPECT_TRUE(Sleeper()->IsSleeping);
        // Each frame adds 0.02 / 2 = 0.01, so the tolerance allows three frames.
        EXPECT_NEAR(bar->Progress, 0.5f, 0.03f);
        EXPECT_TRUE(overlay->enabled());
        EXPECT_TRUE(who == Pawns::Mother ? hud->DisableMotherThinkBubble : hud->DisableGrumboldThinkBubble);
        // The next step does not restart the timing: 50 and 75 frames make 2.5 seconds against a
        // duration of 2, and progress is held at 1. A full bar does not wake the pawn; leaving the
        // range does.
        sofa->CurrentSequenceIndex = 2;
        Frames(75);  // past its time: the bar stays full
        EXPECT_FLOAT_EQ(bar->Progress, 1);
        EXPECT_TRUE(Sleeper()->IsSleeping);
        sofa->CurrentSequenceIndex = 3;
        Frames(1);
        EXPECT_FALSE(Sleeper()->IsSleeping);
        EXPECT_FALSE(barObject->activeSelf());
        EXPECT_FALSE(overlay->enabled());
        EXPECT_FALSE(who == Pawns::Mother ? hud->DisableMotherThinkBubble : hud->DisableGrumboldThinkBubble);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSleepers, SleepRange, ::testing::Values(Pawns::Grumbold, Pawns::Mother),
                         [](const ::testing::TestParamInfo<Pawns>& i) {
                             // The name becomes part of the test's name, so gtest needs a
                             // distinct, plain identifier for each value.
                             return i.param == Pawns::Mother ? "Mother" : "Grumbold";
                         });

TEST_F(ProgressBarTest, WithoutADurationTheBarIsFullAtOnce) {
    // Progress is elapsed time over duration, so a zero has to count as finished instead of being
    // divided by.
    Place(Pawns::Grumbold, 0);
    sofa->CurrentSequenceIndex = 1;
    Frames(2);
    EXPECT_FLOAT_EQ(bar->Progress, 1);
    EXPECT_TRUE(Says("100%"));
}

TEST_F(ProgressBarTest, AnItemThatNeverReachesTheSequenceLeavesThePawnAwake) {
    Place(Pawns::Grumbold);
    // The index lies within the bar's steps but belongs to another sequence, and both have to
    // match.
    sofa->CurrentAnimationSequence = AnimationSequenceState::GrumboldUseTricked;
    sofa->CurrentSequenceIndex = 1;
    Frames(60);
    EXPECT_FALSE(bar->Visible);
    EXPECT_FALSE(grumbold->IsSleeping);
    EXPECT_TRUE(Drawn(bar->ProgressBarEmpty).empty());
}

// Her urgent action wakes her at once, time left or not; the bar goes,
// unless it is placed to stay for the level, and her urgent action's end
// starts the timing afresh.
class UrgentWake : public ProgressBarTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UrgentWake, HerUrgentActionWakesMotherAndItsEndStartsTheTimingAfresh) {
    {
        const bool stays = GetParam();
        Place(Pawns::Mother);
        bar->Mother210 = stays;
        sofa->CurrentSequenceIndex = 1;
        Frames(20);
        ASSERT_TRUE(mother->IsSleeping);
        // No frame follows before the next two checks: the handler itself wakes her and hides the
        // bar. The object's active state is checked a frame later.
        zdr::ActionManager::IsMotherUrgentAction.Raise();
        EXPECT_FALSE(mother->IsSleeping);
        EXPECT_FALSE(bar->Visible);
        Frames(1);
        EXPECT_EQ(barObject->activeSelf(), stays);
        // A bar that has gone is inactive and times no further nap, so the rest applies to one
        // that stays.
        if (!stays) return;
        zdr::ActionManager::StopMotherUrgentAction.Raise();
        EXPECT_EQ(sofa->CurrentSequenceIndex, -1);
        // Were the count kept, the 20 frames from before would join the next 10 and give a
        // progress of 0.3 instead of 0.1.
        EXPECT_FLOAT_EQ(bar->SecondsCount, 0);
        sofa->CurrentSequenceIndex = 1;
        Frames(10);
        EXPECT_TRUE(mother->IsSleeping) << "her next nap is timed again";
        EXPECT_NEAR(bar->Progress, 0.1f, 0.02f);
    }
}

INSTANTIATE_TEST_SUITE_P(StayingOrNot, UrgentWake, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "BarStays" : "BarGoes"; });

TEST_F(ProgressBarTest, TheEndOfTheGameWakesThePawnAndSwitchesTheBarOff) {
    Place(Pawns::Grumbold);
    sofa->CurrentSequenceIndex = 1;
    Frames(10);
    ASSERT_TRUE(grumbold->IsSleeping);
    // Just 0.2 of the 2 seconds have passed, so it is the end of the game that wakes him and not a
    // finished sleep.
    game->FinishAnimationEnded();
    EXPECT_FALSE(grumbold->IsSleeping);
    EXPECT_FALSE(bar->enabled());
    Frames(1);
    EXPECT_TRUE(Drawn(bar->ProgressBarEmpty).empty());
}

TEST_F(ProgressBarTest, ABarForAPawnTheLevelLacksSaysSoAndSwitchesItselfOff) {
    Place(Pawns::Mother, 2, false);
    // Has to exist before the first frame, in which the bar reports the absent pawn.
    engine::LogCapture log;
    Frames(1);
    EXPECT_FALSE(bar->enabled());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the level has no Mother"));
    // The item now reaches the sleeping step, which the switched-off bar must ignore, as it has no
    // pawn to put to sleep.
    sofa->CurrentSequenceIndex = 1;
    Frames(5);
    EXPECT_FALSE(bar->Visible);
}

// The bar stands over its object, filled from the left with the percentage;
// the face overlay covers the face's upper part, less as the sleep runs out,
// and hides while the in-game menu is open.
TEST_F(ProgressBarTest, TheBarFillsFromTheLeftAndTheFaceIsUncoveredFromTheBottom) {
    Place(Pawns::Mother);
    sofa->CurrentSequenceIndex = 1;
    Frames(25);  // a quarter of the two seconds
    // The pixel checks use the measured progress, so that a frame more or less in the timing does
    // not upset them.
    const float p = bar->Progress;
    ASSERT_NEAR(p, 0.25f, 0.02f);
    const auto empty = Drawn(bar->ProgressBarEmpty);
    const auto full = Drawn(bar->ProgressBarFull);
    ASSERT_EQ(empty.size(), 1u);
    ASSERT_EQ(full.size(), 1u);
    // The object at (0, 2) is at screen (400, 180) from the top; the bar 40 left and 60 up.
    EXPECT_NEAR(empty[0]->clip.x, 360, 0.5f);
    EXPECT_NEAR(empty[0]->clip.y, 120, 0.5f);
    EXPECT_NEAR(empty[0]->clip.width, 80, 0.5f);
    // At a quarter, 80 x 0.25 = 20 pixels of the full picture lie over the whole empty one.
    EXPECT_NEAR(full[0]->clip.width, 80 * p, 0.5f);
    EXPECT_TRUE(Says(zdr::ProgressBar::PercentLabel(p)));
    const auto face = Drawn(bar->MotherHUDProgressFull);
    ASSERT_EQ(face.size(), 1u);
    EXPECT_NEAR(face[0]->clip.x, 190, 0.5f);
    EXPECT_NEAR(face[0]->clip.y, 510, 0.5f);
    // This runs against the bar: at a quarter, 80 x 0.75 = 60 pixels are still covered, counted
    // from the top, since the clip's y stays at 510.
    EXPECT_NEAR(face[0]->clip.height, 80 * (1 - p), 0.5f);
    EXPECT_NEAR(face[0]->rect.height, 80, 0.5f) << "the overlay keeps its size; the clip uncovers it";

    // The flag is set before the event is raised, so that a listener already finds the menu open.
    zdr::GameMenuEvents::MenuOpen = true;
    zdr::GameMenuEvents::OnGameMenuEnter.Raise();
    Frames(1);
    EXPECT_TRUE(Drawn(bar->MotherHUDProgressFull).empty());
    zdr::GameMenuEvents::MenuOpen = false;
    zdr::GameMenuEvents::OnGameMenuExit.Raise();
    Frames(1);
    EXPECT_EQ(Drawn(bar->MotherHUDProgressFull).size(), 1u);
}

// Pranko's long trick: the bar fills over its duration; its label is black
// over the middle of the bar and the style's own colour elsewhere.
TEST_F(ProgressBarTest, TheTrickBarFillsOverItsDurationWithItsLabelBlackOnlyMidway) {
    auto& go = scene->CreateObject("SawBar");
    auto* trick = go.AddComponent<zdr::ProgressBarTrick>();
    trick->Duration = 2;
    trick->DeltaProgressRect = {0, 0, 0.1f, 0.05f};
    // Set before the first frame; this is the colour the bar has to put back once the middle is
    // passed.
    trick->DataStyle.textColor = {1, 1, 0, 1};
    const engine::Color black{0, 0, 0, 1}, own{1, 1, 0, 1};
    struct Step {
        int frames;
        float progress;
        bool isBlack;
    };
    // The frames add up to 40, 52, 62 and 162. At 0.02 seconds each over 2 seconds that gives 0.4,
    // 0.52, 0.62 and, held at the end, 1.
    for (const Step s : {Step{40, 0.4f, false}, Step{12, 0.52f, true}, Step{10, 0.62f, false}, Step{100, 1, false}}) {
        Frames(s.frames);
        EXPECT_NEAR(trick->Progress, s.progress, 0.02f);
        EXPECT_EQ(trick->DataStyle.textColor == black, s.isBlack) << s.progress;
        if (!s.isBlack) {
            EXPECT_EQ(trick->DataStyle.textColor, own) << s.progress;
        }
    }
    trick->SetEnabled(false);
    trick->Duration = 0;
    trick->SetEnabled(true);
    Frames(1);
    EXPECT_FLOAT_EQ(trick->Progress, 1);
}

}  // namespace
