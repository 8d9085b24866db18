/*
 * Checks the screen rectangles and drawing order that sprites produce, without a window. The
 * fixture sets a known screen size and camera, Sprite adds objects, and Frame runs one GUI pass
 * into draws, whose commands the tests inspect. Sprites are set up first, then the scene is
 * activated, then Frame is called.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/gui/DrawList.h"
#include "engine/gui/GuiSystem.h"
#include "engine/physics/Camera.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

struct SpriteFixture : ::testing::Test {
    Scene scene{"sprites"};
    DrawList draws;

    void SetUp() override {
        Screen::width = 800;
        Screen::height = 600;
        auto& cam = scene.CreateObject("Camera");
        cam.SetTag("MainCamera");
        cam.SetLocalPosition({0, 0, -10});
        // The size is half the view's height: 3 gives 6 units over 600 pixels.
        cam.AddComponent<Camera>()->orthographicSize = 3;  // 100 px per unit on a 600 px screen
    }
    SpriteRenderer* Sprite(Vector3 pos, Vector2 size, float depth) {
        auto& go = scene.CreateObject("Sprite");
        go.SetLocalPosition(pos);
        auto* s = go.AddComponent<SpriteRenderer>();
        s->size = size;
        s->depth = depth;
        return s;
    }
    void Frame() {
        scene.RunStarts();
        // Cleared so the counts concern this frame only, and sorted after the pass so that tests
        // can rely on command positions.
        draws.Clear();
        GuiSystem::RunFrame(scene.ordered(), draws);
        draws.Sort();
    }
};

TEST_F(SpriteFixture, CentredOnTheObjectInScreenPixels) {
    Sprite({1, 1, 0}, {2, 1}, 50);
    scene.Activate();
    Frame();
    ASSERT_EQ(draws.size(), 1u);
    const DrawCommand& c = draws.commands()[0];
    // One unit right and up of the middle (400, 300) is (500, 200); half of 200 by 100 is then
    // taken off for the corner.
    EXPECT_EQ(c.rect, (Rect{400, 150, 200, 100}));  // centre (500, 200) with y down
    EXPECT_EQ(c.depth, 50);
    EXPECT_EQ(c.kind, DrawCommand::Kind::Fill);
}

TEST_F(SpriteFixture, PivotAtTheBottomStandsThePictureOnTheObject) {
    auto* s = Sprite({0, 0, 0}, {1, 2}, 50);
    s->pivot = {0.5f, 0};
    scene.Activate();
    Frame();
    ASSERT_EQ(draws.size(), 1u);
    // The object is at (400, 300). Pivot y 0 puts the lower edge there, so the top is 300 - 200 =
    // 100 and the left 400 - 50 = 350.
    EXPECT_EQ(draws.commands()[0].rect, (Rect{350, 100, 100, 200}));
}

TEST_F(SpriteFixture, DepthOrdersAndOffscreenOrDisabledSpritesDrawNothing) {
    Sprite({0, 0, 0}, {1, 1}, 10);
    Sprite({0, 0, 0}, {1, 1}, 90);
    // Its centre lands at 400 + 50 * 100 = 5400 pixels, far past the 800 pixel width.
    Sprite({50, 0, 0}, {1, 1}, 5);   // far off to the right
    Sprite({0, 0, 0}, {1, 1}, 1)->SetEnabled(false);
    scene.Activate();
    Frame();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws.commands()[0].depth, 90);  // back first
    EXPECT_EQ(draws.commands()[1].depth, 10);
}

}  // namespace
