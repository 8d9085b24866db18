/*
 * Checks what the animation controllers hand over for drawing, and what they report when an entry
 * cannot be drawn. A test fills a controller's animation list, starts the world, plays a state and
 * steps frames, then reads the rectangle, texture coordinates and depth back from Draws. The
 * failure cases read the captured log instead, and also check that the clock or the previous
 * animation carries on.
 */
#include <gtest/gtest.h>

#include "AnimationWorld.h"
#include "engine/core/Log.h"

using namespace zdr;
using animtest::Anim;
using animtest::AnimationWorld;

namespace {
using S = AnimationState;
using T = AnimationType;
}  // namespace

TEST(AnimationDraw, PlacesTheCellAtTheOwnerWithBothOffsets) {
    AnimationWorld w(1.0 / 64, 1200);  // scale 2 against the 600 px reference
    auto& c = w.PawnController();
    c.DeltaLocation = {-10, -20};
    auto a = Anim(S::Walk_Left, T::Looping, 1, 5, 5, 4, 2);  // cell 5: column 1, second row
    a.DeltaLocation = {4, 2};
    c.Animations = {a};
    c.AnimationGUIDepth = 16;
    c.Owner->SetPosition({1, -1, 0});
    w.Begin();
    c.PlayLoopingAnimation(S::Walk_Left);
    w.Frame();
    auto draws = w.Draws();
    ASSERT_EQ(draws.size(), 1u);
    const auto& d = draws[0];
    // 100 px per unit: the owner is at (400 + 100, 600 - 100) from the bottom left.
    EXPECT_FLOAT_EQ(d.rect.x, 500 + (-10 + 4) * 2);
    // The owner's height counts from the bottom and the rectangle's from the top, hence 1200 - 500
    // = 700. Both offsets add up before scaling: -18 * 2 = -36, which gives 664.
    EXPECT_FLOAT_EQ(d.rect.y, (1200 - 500) + (-20 + 2) * 2);
    EXPECT_FLOAT_EQ(d.rect.width, 200);
    EXPECT_FLOAT_EQ(d.rect.height, 200);
    // Cell 5 of a 4 by 2 sheet is column 5 % 4 = 1, row 5 / 4 = 1 from the top. Texture
    // coordinates start at the bottom, so that lower row has y = 0.
    EXPECT_FLOAT_EQ(d.uv.x, 0.25f);
    EXPECT_FLOAT_EQ(d.uv.y, 0.0f);
    EXPECT_FLOAT_EQ(d.uv.width, 0.25f);
    EXPECT_FLOAT_EQ(d.uv.height, 0.5f);
    EXPECT_FLOAT_EQ(d.depth, 16);
}

TEST(AnimationDraw, AControllerWithoutOwnerDrawsAtItsOwnObject) {
    AnimationWorld w;
    auto& item = w.ItemController();
    item.gameObject().SetPosition({-2, 0, 0});
    ItemAnimationInstance a;
    a.Name = ItemAnimationState::TVOn;
    a.Type = T::Looping;
    a.FrameRate = 4;
    a.StartFrame = 0;
    a.EndFrame = 0;
    a.SheetColumns = a.SheetRows = 1;
    a.TextureFileName = "Sheet";
    a.OriginalWidth = 400;
    a.OriginalHeight = 200;
    item.Animations = {a};
    w.Frame();  // loads the item's sheets
    item.PlayLoopingAnimation(ItemAnimationState::TVOn);
    w.Frame();
    auto draws = w.Draws();
    ASSERT_EQ(draws.size(), 1u);
    // Two units left of the middle is 400 - 200 = 200. The rectangle starts at the object's
    // position and is not centred on it.
    EXPECT_FLOAT_EQ(draws[0].rect.x, 200);
    EXPECT_FLOAT_EQ(draws[0].rect.y, 300);
    EXPECT_FLOAT_EQ(draws[0].rect.width, 400);
}

TEST(AnimationDraw, AMissingSheetIsReportedOnceAndDrawsNothing) {
    AnimationWorld w(1.0 / 8);
    auto& c = w.PawnController();
    auto a = Anim(S::Hello, T::Single, 8, 0, 3);
    a.TextureFileName = "Gone";
    c.Animations = {a};
    w.Begin();
    c.PlayAnimationDirectly(S::Hello);  // a lookup by state alone does not load
    // Capturing starts after the play call, so the count covers just the two frames.
    engine::LogCapture log;
    w.Frame(2);
    EXPECT_TRUE(w.Draws().empty());
    int reports = 0;
    for (auto& r : log.records()) reports += r.text == "Owner's current animation: Gone sheet is null";
    EXPECT_EQ(reports, 1) << "told once, not every frame";
    // At 8 frames a second, a pass of 1/8 s steps one cell, so two passes lead from 0 to 2.
    EXPECT_EQ(c.CurrentAnimation->CurrentFrame, 2) << "the clock runs all the same";
}

// A broken entry is reported with the scene, the object, the animation and
// its sheet, and does not play: the previous animation stays.
TEST(AnimationDraw, ABrokenEntryIsReportedOnceAndDoesNotPlay) {
    // Each case spoils one part of an otherwise good entry; field is the text by which the report
    // must name that part.
    struct Case {
        const char* what;
        void (*breakIt)(PawnAnimationInstance&);
        const char* field;
    };
    const Case cases[] = {
        {"no columns", [](PawnAnimationInstance& a) { a.SheetColumns = 0; }, "SheetColumns 0"},
        {"no rows", [](PawnAnimationInstance& a) { a.SheetRows = 0; }, "SheetRows 0"},
        {"cell outside", [](PawnAnimationInstance& a) { a.EndFrame = 12; }, "EndFrame 12"},
        {"rate zero", [](PawnAnimationInstance& a) { a.FrameRate = 0; }, "FrameRate"},
        {"pattern cell outside",
         [](PawnAnimationInstance& a) {
             a.UsePattern = true;
             a.Pattern = {1, 40};
         },
         "Pattern[1] 40"},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps an earlier report from counting towards this one.
        AnimationWorld w(1.0 / 8);
        w.scene().SetSourcePath("Scenes/L101.yaml");
        auto& ctl = w.PawnController("Pranko");
        auto broken = Anim(S::MakeTrick, T::Single, 8, 0, 3);
        broken.TextureFileName = "Sheet";
        c.breakIt(broken);
        ctl.Animations = {Anim(S::Stand_Down, T::Looping, 8, 0, 3), broken};
        w.Begin();
        ctl.PlayLoopingAnimation(S::Stand_Down);
        engine::LogCapture log;
        // Asked for twice, the broken entry must still leave a single error in the log.
        ctl.PlaySingleAnimation(S::MakeTrick);
        ctl.PlaySingleAnimation(S::MakeTrick);
        EXPECT_EQ(ctl.AnimState(), S::Stand_Down) << c.what;
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 1) << c.what;
        const std::string& text = log.records().back().text;
        for (const char* part : {"Scenes/L101.yaml", "Pranko", "MakeTrick", "Sprites/Test/Sheet", c.field})
            EXPECT_NE(text.find(part), std::string::npos) << c.what << ": " << part << " in " << text;
        w.Frame(3);
        EXPECT_EQ(w.Draws().size(), 1u) << c.what << ": the stand still draws";
    }
}
