#include <gtest/gtest.h>

#include "AnimationWorld.h"
#include "engine/core/Time.h"
#include "game/core/SoundSettings.h"

using namespace zdr;
using animtest::Anim;
using animtest::AnimationWorld;
using animtest::Recorder;

namespace {

// Draws the cell of every repaint and counts frame steps.
struct ClockRun {
    std::vector<int> drawn;   // cell shown on each pass (from the draw's texture coordinates)
    std::vector<int> steps;   // passes (1-based) on which the frame stepped
    std::vector<int> hooks;   // frame indexes given to the owner
    int soundsPlayed = 0;
};

int CellOf(const engine::DrawCommand& c, int columns, int rows) {
    const int col = static_cast<int>(c.uv.x * columns + 0.5f);
    const int rowFromTop = rows - 1 - static_cast<int>(c.uv.y * rows + 0.5f);
    return rowFromTop * columns + col;
}

ClockRun RunClock(double passSeconds, PawnAnimationInstance anim, int passes, bool slow = false, float factor = 100,
             int soundFrame = -1) {
    AnimationWorld w(passSeconds);
    w.content.Wav("Sound/sfx_hi/tick", 30);
    if (soundFrame >= 0) anim.Sounds = {AnimationSound(soundFrame, "tick")};
    auto& controller = w.PawnController();
    controller.Animations = {anim};
    controller.Owner->ShouldSlowAnimations = slow;
    controller.Owner->SlowAnimationsFactor = factor;
    w.Begin();
    if (anim.Type == AnimationType::Looping)
        controller.PlayLoopingAnimation(anim.Name);
    else
        controller.PlaySingleAnimation(anim.Name);
    auto* rec = controller.GetComponent<Recorder>();
    ClockRun out;
    for (int pass = 1; pass <= passes; ++pass) {
        const std::size_t before = rec->frames.size();
        w.Frame();
        auto draws = w.Draws();
        out.drawn.push_back(draws.empty() ? -1 : CellOf(draws.back(), anim.SheetColumns, anim.SheetRows));
        if (rec->frames.size() > before) out.steps.push_back(pass);
    }
    out.hooks = rec->frames;
    out.soundsPlayed = static_cast<int>(w.backend.headlessAudio().playingCount());
    return out;
}

}  // namespace

// The frame clock: time left over carries into the next frame, at most one
// step per repaint, the slow factor stretches the interval.
TEST(FrameClock, StepsFollowTheRateAtMostOncePerRepaint) {
    struct Case {
        const char* what;
        double pass;
        float fps;
        bool slow;
        float factor;
        int passes;
        std::vector<int> steps;
    };
    const Case cases[] = {
        // Started from game logic the clock is 0: the first cell stays one pass only.
        {"8 fps drawn 64 times a second", 1.0 / 64, 8, false, 100, 25, {1, 8, 16, 24}},
        {"drawn slower than the rate", 1.0 / 4, 8, false, 100, 4, {1, 2, 3, 4}},
        {"16 fps drawn 64 times a second", 1.0 / 64, 16, false, 100, 13, {1, 4, 8, 12}},
        // Factor 2 doubles the interval: 16 passes. Scaling the carried time
        // instead would give 15.
        {"slowed by 2", 1.0 / 64, 8, true, 2, 33, {1, 16, 32}},
        {"slow factor ignored when not slowed", 1.0 / 64, 8, false, 2, 8, {1, 8}},
    };
    for (const Case& c : cases) {
        auto anim = Anim(AnimationState::Walk_Left, AnimationType::Looping, c.fps, 0, 7);
        ClockRun r = RunClock(c.pass, anim, c.passes, c.slow, c.factor);
        EXPECT_EQ(r.steps, c.steps) << c.what;
    }
}

TEST(FrameClock, LoopsHoldsAndEnds) {
    // Looping 0..3 at one step per pass: 0 1 2 3 0 1.
    ClockRun loop = RunClock(1.0 / 8, Anim(AnimationState::Walk_Left, AnimationType::Looping, 8, 0, 3), 6);
    EXPECT_EQ(loop.drawn, (std::vector<int>{0, 1, 2, 3, 0, 1}));

    // Holding 3..5: stays on 5; every later step repeats the hook index
    // EndFrame - StartFrame + 1 and the last frame's sound.
    auto hold = Anim(AnimationState::Angry, AnimationType::Single, 8, 3, 5);
    hold.HoldOnLastFrame = true;
    ClockRun held = RunClock(1.0 / 8, hold, 6, false, 100, 2);
    EXPECT_EQ(held.drawn, (std::vector<int>{3, 4, 5, 5, 5, 5}));
    EXPECT_EQ(held.hooks, (std::vector<int>{1, 2, 3, 3, 3, 3}));
    EXPECT_EQ(held.soundsPlayed, 4) << "the sound of frame 2 plays each time frame 2 is left";

    // A pattern holds on its last cell.
    auto pattern = Anim(AnimationState::Angry, AnimationType::Single, 8, 0, 0);
    pattern.UsePattern = true;
    pattern.Pattern = {6, 1, 2};
    pattern.HoldOnLastFrame = true;
    EXPECT_EQ(RunClock(1.0 / 8, pattern, 5).drawn, (std::vector<int>{6, 1, 2, 2, 2}));
}

TEST(FrameClock, TheSoundOfAFramePlaysWhenTheFrameIsLeft) {
    struct Case {
        int soundFrame;
        int passes;
        int played;
    };
    // 8 fps at 64 passes: frame 0 is left on pass 1, frame 1 on pass 8.
    const Case cases[] = {{0, 1, 1}, {1, 7, 0}, {1, 8, 1}, {2, 15, 0}, {2, 16, 1}};
    for (const Case& c : cases) {
        ClockRun r = RunClock(1.0 / 64, Anim(AnimationState::Walk_Left, AnimationType::Looping, 8, 0, 7), c.passes, false,
                         100, c.soundFrame);
        EXPECT_EQ(r.soundsPlayed, c.played) << "frame " << c.soundFrame << " after " << c.passes << " passes";
    }
}

TEST(FrameClock, NoSoundWhileSoundEffectsAreOff) {
    AnimationWorld w(1.0 / 8);
    w.content.Wav("Sound/sfx_hi/tick", 30);
    auto anim = Anim(AnimationState::Walk_Left, AnimationType::Looping, 8, 0, 3);
    anim.Sounds = {AnimationSound(0, "tick")};
    auto& controller = w.PawnController();
    controller.Animations = {anim};
    w.Begin();
    controller.PlayLoopingAnimation(AnimationState::Walk_Left);
    SoundSettings::EffectsEnabled = false;
    w.Frame(4);
    EXPECT_EQ(w.backend.headlessAudio().playingCount(), 0u);
}

TEST(FrameClock, AHiddenControllerNeitherDrawsNorAdvances) {
    AnimationWorld w(1.0 / 8);
    auto& controller = w.PawnController();
    controller.Animations = {Anim(AnimationState::Walk_Left, AnimationType::Looping, 8, 0, 7)};
    w.Begin();
    controller.PlayLoopingAnimation(AnimationState::Walk_Left);
    w.Frame(2);
    const int cell = controller.CurrentAnimation->CurrentFrame;
    controller.Hidden = true;
    w.Frame(3);
    EXPECT_TRUE(w.Draws().empty());
    EXPECT_EQ(controller.CurrentAnimation->CurrentFrame, cell);
    controller.Hidden = false;
    w.Frame();
    ASSERT_EQ(w.Draws().size(), 1u);
    EXPECT_EQ(controller.CurrentAnimation->CurrentFrame, cell + 1) << "resumes on the same cell";
}

TEST(FrameClock, StandsStillWhileTheGameIsPaused) {
    AnimationWorld w(1.0 / 64);
    auto& controller = w.PawnController();
    controller.Animations = {Anim(AnimationState::Walk_Left, AnimationType::Looping, 8, 0, 7)};
    w.Begin();
    controller.PlayLoopingAnimation(AnimationState::Walk_Left);
    w.Frame(2);
    const int cell = controller.CurrentAnimation->CurrentFrame;
    engine::Time::timeScale = 0;
    w.Frame(4);
    EXPECT_EQ(controller.CurrentAnimation->CurrentFrame, cell);
    EXPECT_EQ(w.Draws().size(), 1u) << "still drawn";
}
