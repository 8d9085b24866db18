/*
 * Draws one frame of a level with a single fence on a headless 800 by 600 screen and checks the
 * rectangle that reaches the draw list. Each test picks the two fence flags, lets the fixture
 * build and run the scene, and then filters the fence's own draws out of the frame's commands. The
 * scene is handed to the runtime, so the level is reached afterwards through a plain pointer that
 * is good only while that scene lives.
 */
#include <gtest/gtest.h>

#include "engine/backend/HeadlessBackend.h"
#include "engine/runtime/Runtime.h"
#include "engine/physics/Camera.h"
#include "game/level/Level.h"
#include "LevelFixture.h"

using engine::Rect;
using zdr::Level;

namespace {

class FenceTest : public leveltest::LevelFixture {
protected:
    // One frame of a level with one fence anchored at the camera's centre.
    const engine::DrawList& Frame(bool ignoreFenceSize, bool disableFences) {
        auto scene = std::make_unique<engine::Scene>("T");
        level = AddLevel(*scene);
        // The rectangle is given as fractions of the screen: width 0.5 of 800 is 400 pixels,
        // height 0.3 of 600 is 180.
        level->FenceRects = {{0.1f, 0.2f, 0.5f, 0.3f}};
        level->FenceTextures = {std::make_shared<engine::Texture>("Fence", 64, 64)};
        level->FencePositions = {{0, 0, 0}};
        level->IgnoreFenceSize = ignoreFenceSize;
        level->DisableFences = disableFences;
        auto& cam = scene->CreateObject("MainCamera");
        cam.SetTag("MainCamera");
        cam.AddComponent<engine::Camera>();
        runtime.SetScene(std::move(scene));
        runtime.Frame();
        return runtime.lastDrawList();
    }
    static std::vector<Rect> FenceDraws(const engine::DrawList& list) {
        std::vector<Rect> out;
        // The level may draw other things, so a fence is recognised by its texture's path.
        for (const auto& c : list.commands())
            if (c.kind == engine::DrawCommand::Kind::Texture && c.texture && c.texture->path() == "Fence") {
                EXPECT_FLOAT_EQ(c.depth, 13) << "LevelFence";
                out.push_back(c.rect);
            }
        return out;
    }

    engine::HeadlessBackend backend{800, 600};
    // Built on the backend, so it must stay declared after it.
    engine::Runtime runtime{backend};
    Level* level = nullptr;
};

TEST_F(FenceTest, AFenceIsSevenThirdsOfTheScreenHeightWideAndHangsFromItsAnchor) {
    const auto draws = FenceDraws(Frame(false, false));
    ASSERT_EQ(draws.size(), 1u);
    // The anchor is the screen centre; the rectangle's own x and y only move it before drawing.
    EXPECT_FLOAT_EQ(draws[0].x, 400);
    EXPECT_FLOAT_EQ(draws[0].y, 300);
    // The scene's own width is replaced: 600 * 7 / 3 = 1400.
    EXPECT_FLOAT_EQ(draws[0].width, 1400);
    EXPECT_FLOAT_EQ(draws[0].height, 180);
    // 0.1 of the 800 pixel width is 80, and the level keeps the converted value, so the fractions
    // are gone after the first frame.
    EXPECT_FLOAT_EQ(level->FenceRects[0].x, 80) << "converted to pixels in place";
}

TEST_F(FenceTest, IgnoreFenceSizeKeepsTheScenesWidth) {
    const auto draws = FenceDraws(Frame(true, false));
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_FLOAT_EQ(draws[0].width, 400);
}

TEST_F(FenceTest, DisableFencesDrawsNone) { EXPECT_TRUE(FenceDraws(Frame(false, true)).empty()); }

}  // namespace
