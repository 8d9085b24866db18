/*
 * Checks a single animation entry on its own: how its cursor walks a range or a pattern, how its
 * size follows the screen, which contents it rejects, and what loading fills in. The cursor, size
 * and content tests work on bare instances, while the loading tests need an AnimationWorld for
 * content and a controller. Cases mostly sit in tables, and each starts from a fresh instance so
 * that one fault cannot leak into the next.
 */
#include <gtest/gtest.h>

#include "AnimationWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/resources/Resources.h"

using namespace zdr;
using animtest::Anim;
using animtest::AnimationWorld;

namespace {

struct Visit {
    int index;
    int cell;
    bool ended;
};

// Takes the instance by value, so the caller's cursor stays untouched and the same entry can be
// walked again. Each state is recorded before the advance, which gives advances + 1 visits: 3
// advances yield the start and three more.
std::vector<Visit> Walk(PawnAnimationInstance a, int advances) {
    std::vector<Visit> out;
    a.SetStartFrame();
    for (int i = 0; i <= advances; ++i) {
        out.push_back({a.CurrentIndex(), a.CurrentFrame, a.ReachedEndFrame()});
        a.AdvanceFrame();
    }
    return out;
}

}  // namespace

TEST(AnimationCursor, RangeAndPatternCursorsReportIndexCellAndEnd) {
    auto range = Anim(AnimationState::Angry, AnimationType::Single, 10, 3, 5);
    auto v = Walk(range, 3);
    ASSERT_EQ(v.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(v[i].index, i);
        EXPECT_EQ(v[i].cell, 3 + i);
        EXPECT_FALSE(v[i].ended);
    }
    // The end is reported one step past EndFrame, not on it: with range 3 to 5, cell 5 is still an
    // ordinary frame and the cursor reads 6 when it has ended.
    EXPECT_EQ(v[3].cell, 6);
    EXPECT_TRUE(v[3].ended);

    auto pattern = range;
    pattern.UsePattern = true;
    // The repeated 7 makes the cell useless for telling the first two steps apart; only the index
    // moves from 0 to 1. The range of 3 to 5 is still set but no longer counts.
    pattern.Pattern = {7, 7, 2};
    v = Walk(pattern, 3);
    EXPECT_EQ(v[0].cell, 7);
    EXPECT_EQ(v[1].cell, 7);
    EXPECT_EQ(v[2].cell, 2);
    EXPECT_EQ(v[2].index, 2);
    EXPECT_FALSE(v[2].ended);
    EXPECT_TRUE(v[3].ended);
    EXPECT_EQ(v[3].cell, 2) << "past the pattern the cell stays";
    EXPECT_EQ(v[3].index, 3);
}

TEST(AnimationDimensions, ScaleWithTheScreenHeightAndKeepTheAspect) {
    struct Case {
        int screenHeight;
        float originalWidth, originalHeight;
        float width, height;
    };
    // Sizes are given for a 600 pixel high screen and scale by screenHeight / 600. At 300 the
    // factor is 0.5, so 400 x 200 becomes 200 x 100.
    const Case cases[] = {
        {1200, 1000, 500, 2000, 1000},
        {600, 400, 200, 400, 200},
        {300, 400, 200, 200, 100},
        {600, 400, 0, 0, 0},  // no sheet size: nothing, not NaN
    };
    // The height is shared by the whole process, so it is put back at the end. The loop uses
    // EXPECT rather than ASSERT, which would return early and leave the changed height to later
    // tests.
    const int saved = engine::Screen::height;
    for (const Case& c : cases) {
        engine::Screen::height = c.screenHeight;
        PawnAnimationInstance a;
        a.OriginalWidth = c.originalWidth;
        a.OriginalHeight = c.originalHeight;
        a.SetDimensions();
        EXPECT_FLOAT_EQ(a.Width, c.width) << c.screenHeight << " " << c.originalHeight;
        EXPECT_FLOAT_EQ(a.Height, c.height) << c.screenHeight << " " << c.originalHeight;
    }
    engine::Screen::height = saved;
}

TEST(AnimationContent, BrokenEntriesNameTheirFault) {
    struct Case {
        const char* what;
        void (*change)(PawnAnimationInstance&);
        const char* fragment;  // "" when playable
    };
    const Case cases[] = {
        {"valid range", [](PawnAnimationInstance&) {}, ""},
        {"no columns", [](PawnAnimationInstance& a) { a.SheetColumns = 0; }, "SheetColumns 0"},
        {"no rows", [](PawnAnimationInstance& a) { a.SheetRows = 0; }, "SheetRows 0"},
        {"zero rate", [](PawnAnimationInstance& a) { a.FrameRate = 0; }, "FrameRate"},
        {"negative rate", [](PawnAnimationInstance& a) { a.FrameRate = -1; }, "FrameRate"},
        {"end past the sheet", [](PawnAnimationInstance& a) { a.EndFrame = 8; }, "EndFrame 8"},
        {"start unset", [](PawnAnimationInstance& a) { a.StartFrame = -1; }, "StartFrame -1"},
        {"pattern cell past the sheet",
         [](PawnAnimationInstance& a) {
             a.UsePattern = true;
             a.Pattern = {0, 9};
         },
         "Pattern[1] 9"},
        {"empty pattern",
         [](PawnAnimationInstance& a) {
             a.UsePattern = true;
             a.Pattern.clear();
         },
         ""},
        {"valid pattern",
         [](PawnAnimationInstance& a) {
             a.UsePattern = true;
             a.Pattern = {7, 0};
         },
         ""},
    };
    for (const Case& c : cases) {
        // The base entry is playable: 4 x 2 columns and rows give cells 0 to 7, and the range uses
        // them all. EndFrame 8 is therefore the first value outside, and each case changes only
        // what it is about.
        auto a = Anim(AnimationState::Angry, AnimationType::Single, 10, 0, 7, 4, 2);
        c.change(a);
        std::string e = a.ContentError();
        if (*c.fragment == '\0') {
            EXPECT_EQ(e, "") << c.what;
        } else {
            EXPECT_NE(e.find(c.fragment), std::string::npos) << c.what << ": " << e;
        }
    }
}

// Pattern files: what a file gives, and what a broken one leaves behind.
TEST(AnimationPatternFile, ReadsCellsAndSoundsAndKeepsWhatCameBeforeAFault) {
    struct Case {
        const char* what;
        const char* text;
        std::vector<int> pattern;
        std::vector<std::pair<int, std::string>> sounds;
        bool logged;
    };
    const std::vector<std::pair<int, std::string>> scene{{9, "scene"}};
    // The layout is a heading, a cell count, a heading, the cells, then a blank line, a heading, a
    // sound count and "frame, name" lines. Heading text is not compared, so "P" serves as well as
    // "Pattern". Lists take their declared length first: a count of 4 with cells 1 and 2 gives 1,
    // 2, 0, 0.
    const Case cases[] = {
        {"full", "Pattern\n3\nCells\n4\n5\n6\n\nSounds\n2\n0, squeak\n2,pop\n", {4, 5, 6},
         {{0, "squeak"}, {2, "pop"}}, false},
        {"short cell list", "P\n4\nC\n1\n2\n\nS\n0\n", {1, 2, 0, 0}, {}, false},
        {"no sound section", "P\n2\nC\n3\n4\n", {3, 4}, scene, true},
        {"blank lines in the sounds", "P\n1\nC\n0\n\nS\n2\n\n1, a\n\n  \n3 , b \n", {0}, {{1, "a"}, {3, "b"}}, false},
        {"crlf and spaces", "P\r\n 2 \r\nC\r\n 5\r\n6 \r\n\r\nS\r\n1\r\n4, c\r\n", {5, 6}, {{4, "c"}}, false},
        {"count not a number", "P\nmany\nC\n1\n", {8}, scene, true},
        {"negative count", "P\n-2\nC\n", {8}, scene, true},
        {"count out of range", "P\n99999999\nC\n", {8}, scene, true},
        {"cell not a number", "P\n2\nC\n1\nx\n", {1, 0}, scene, true},
        {"sound without comma", "P\n1\nC\n2\n\nS\n2\n0 squeak\n", {2}, {{0, ""}, {0, ""}}, true},
        {"fewer sounds than declared", "P\n1\nC\n2\n\nS\n3\n1, a\n", {2}, {{1, "a"}, {0, ""}, {0, ""}}, false},
    };
    for (const Case& c : cases) {
        PawnAnimationInstance a;
        a.TextureFileName = "Sheet";
        // The 8 and the sound on frame 9 are markers. Finding them afterwards shows that the
        // parser stopped before replacing that list: a bad cell count keeps both, a bad cell keeps
        // only the sounds.
        a.Pattern = {8};
        a.Sounds = {AnimationSound(9, "scene")};
        a.PatternFile = std::make_shared<engine::TextAsset>("Patterns/P", c.text);
        engine::LogCapture log;
        a.SetupPattern();
        EXPECT_EQ(a.Pattern, c.pattern) << c.what;
        std::vector<std::pair<int, std::string>> sounds;
        for (auto& s : a.Sounds) sounds.emplace_back(s.Frame, s.FileName);
        EXPECT_EQ(sounds, c.sounds) << c.what;
        // Compared in both directions, so a tolerated file such as one with too few sounds must
        // also stay silent.
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Sheet :: "), c.logged) << c.what;
        if (c.logged) {
            EXPECT_TRUE(log.Contains("Patterns/P")) << c.what << ": the file is named";
        }
    }
}

TEST(AnimationLoading, SynchronousLoadInitialisesOnceAndReportsAMissingSheet) {
    AnimationWorld w;
    auto& controller = w.PawnController();
    auto a = Anim(AnimationState::Angry, AnimationType::Single, 10, 0, 3);
    a.PatternFile = std::make_shared<engine::TextAsset>("P", "P\n2\nC\n1\n2\n");
    a.UsePattern = true;

    a.LoadTexture(AnimationWorld::Base, controller);
    ASSERT_TRUE(a.SheetTexture);
    EXPECT_EQ(a.SheetTexture->width(), 400);
    EXPECT_EQ(a.Pattern, (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(a.Height, 200);

    // A marker that differs from the file's 1, 2: if the second load ran the setup again, the
    // pattern would be read back from the file.
    a.Pattern = {3};
    a.LoadTexture(AnimationWorld::Base, controller);
    EXPECT_EQ(a.Pattern, (std::vector<int>{3})) << "a second load with the sheet present does nothing";

    auto missing = Anim(AnimationState::Angry, AnimationType::Single, 10, 0, 3);
    missing.TextureFileName = "Nowhere";
    engine::LogCapture log;
    missing.LoadTexture(AnimationWorld::Base, controller);
    EXPECT_FALSE(missing.SheetTexture);
    EXPECT_TRUE(log.Contains("Owner could not load Sprites/Test/Nowhere for Angry"));
    EXPECT_FLOAT_EQ(missing.Height, 200) << "initialised all the same";
}

TEST(AnimationLoading, SoundClipsComeFromTheChosenFolderAndMissingOnesAreNamed) {
    AnimationWorld w;
    // Both folders hold the same name with different lengths, so the length alone tells which
    // folder a clip came from.
    w.content.Wav("Sound/sfx_hi/step", 0.5);
    w.content.Wav("Sound/ZDR2/sfx/step", 0.25);
    auto& controller = w.PawnController();
    auto a = Anim(AnimationState::Angry, AnimationType::Single, 10, 0, 3);
    a.Sounds = {AnimationSound(0, "step"), AnimationSound(1, "gone"), AnimationSound{}};

    engine::LogCapture log;
    a.LoadSoundClips(controller);
    ASSERT_TRUE(a.Sounds[0].Source);
    EXPECT_DOUBLE_EQ(a.Sounds[0].Source->length(), 0.5);
    EXPECT_FALSE(a.Sounds[1].Source);
    EXPECT_TRUE(log.Contains("null sound for animation : Angry sound filename: gone actor name Owner"));
    EXPECT_FALSE(a.Sounds[2].Source) << "an empty entry is skipped";

    controller.UseZDR2Sounds = true;
    // The first call already gave this entry a clip. A repeated call must replace it, or the
    // length would stay 0.5.
    a.LoadSoundClips(controller);
    EXPECT_DOUBLE_EQ(a.Sounds[0].Source->length(), 0.25);
}
