/*
 * Drives the level camera frame by frame with injected mouse events and checks where the view ends
 * up: clamped to the level, panned by a drag, gliding on after it or gliding to a character. Tests
 * queue closures in `script`, often through Drag, and the fixture's input hook runs one per frame.
 * The same gestures decide whether Pranko may treat the touch as a tap, which is read from
 * ClickCanceled.
 */
#include <vector>

#include "HudWorld.h"
#include "game/world/Pawn.h"
#include "game/core/ITutorialCamera.h"
#include "game/hud/CameraMover.h"
#include "game/level/Level.h"

namespace {

// A tutorial director that holds the camera while `directing`.
class Director : public engine::Component, public zdr::ITutorialCamera {
public:
    bool directing = true;
    bool IsFollowingGrumbold() const override { return directing; }
    bool IsDirectingCamera() const override { return directing; }
    void Join() { Enlist(this); }
};

using engine::Vector2;
using engine::Vector3;

class CameraMoverTest : public hudtest::HudWorld {
protected:
    zdr::CameraMover* mover = nullptr;
    zdr::Pawn* pranko = nullptr;
    std::vector<std::function<void()>> script;  // one entry per frame
    // Index of the next script entry. It keeps counting past the end of the script, so a test that
    // refills the script must also set it back to 0.
    std::size_t step = 0;

    void SetUp() override {
        HudWorld::SetUp();
        mover = cameraObject->AddComponent<zdr::CameraMover>();
        pranko = scene->CreateObject("Pranko").AddComponent<zdr::Pawn>();
        mover->Pranko = pranko;
        zdr::Level::Sensibility = 0.5f;
        input = [this] {
            if (step < script.size()) script[step]();
            ++step;
        };
    }
    // Bounds of 200 units each way are far larger than the view, so no clamp disturbs the panning
    // tests.
    void Wide() {
        mover->MinX = mover->MinY = -100;
        mover->MaxX = mover->MaxY = 100;
    }
    // Press at `from`, then one frame per step of `dx` pixels, then release.
    void Drag(Vector2 from, float dx, int moves) {
        Vector2 at = from;
        script.push_back([at] { engine::Input::InjectMouseButton(0, true, at); });
        for (int i = 0; i < moves; ++i) {
            at.x += dx;
            // Captured by value: `at` goes on changing, and the entries run after Drag has
            // returned.
            script.push_back([at] { engine::Input::InjectMouseMove(at); });
        }
        // The gesture fills moves + 2 entries: 4 moves of 12 pixels take 6 frames and end 48
        // pixels to the right of `from`.
        script.push_back([at] { engine::Input::InjectMouseButton(0, false, at); });
    }
};

TEST_F(CameraMoverTest, ClampsTheViewInsideTheLevel) {
    // View: 13.33 x 10 units on an 800 x 600 screen.
    struct Case {
        const char* what;
        // Half the view is 20/3 by 5 units, so the centre may go from minX + 20/3 to maxX - 20/3
        // and from minY + 5 to maxY - 5. Asked for x = 18 with maxX = 20, it stops at 13.33. In a
        // level smaller than the view both limits cannot hold, and the left and lower ones win:
        // minY = -1 gives 4.
        float minX, maxX, minY, maxY;
        Vector2 asked, expected;
    } cases[] = {
        {"inside stays", -20, 20, -20, 20, {3, -2}, {3, -2}},
        {"past the right edge", -20, 20, -20, 20, {18, 0}, {20 - 20.f / 3, 0}},
        {"below the floor", -20, 20, -20, 20, {0, -18}, {0, -15}},
        {"narrower than the view: left bound at the left edge", -2, 2, -20, 20, {5, 0}, {-2 + 20.f / 3, 0}},
        {"lower than the view: floor at the bottom edge", -20, 20, -1, 1, {0, 4}, {0, 4}},
    };
    Frames(1);
    for (const Case& c : cases) {
        mover->MinX = c.minX;
        mover->MaxX = c.maxX;
        mover->MinY = c.minY;
        mover->MaxY = c.maxY;
        mover->SetFinalPosition(c.asked.x, c.asked.y);
        EXPECT_NEAR(View().x, c.expected.x, 1e-4) << c.what;
        EXPECT_NEAR(View().y, c.expected.y, 1e-4) << c.what;
        EXPECT_FLOAT_EQ(View().z, -10) << c.what;
    }
}

TEST_F(CameraMoverTest, SmallMovesStayATap) {
    Wide();
    // Five steps of 3 pixels, 15 in all, stay below what counts as a drag.
    Drag({400, 300}, 3, 5);
    Frames(10);
    EXPECT_FLOAT_EQ(View().x, 0);
    EXPECT_FLOAT_EQ(View().y, 0);
    EXPECT_FALSE(pranko->ClickCanceled());
}

TEST_F(CameraMoverTest, ADragPansAgainstTheFingerAndIsNoTap) {
    Wide();
    Drag({400, 300}, 12, 4);
    // Six frames use up the press, the four moves and the release, so the press queued below runs
    // in the very next frame.
    Frames(6);
    EXPECT_LT(View().x, -0.05f);  // finger right: the house follows it, the view goes left
    EXPECT_TRUE(pranko->ClickCanceled());
    // The next touch starts as a tap again.
    script.push_back([] { engine::Input::InjectMouseButton(0, true, {100, 100}); });
    Frames(1);
    EXPECT_FALSE(pranko->ClickCanceled());
}

TEST_F(CameraMoverTest, TheGlideAfterADragDecaysPerFrame) {
    Wide();
    Drag({400, 300}, 12, 3);
    Frames(static_cast<int>(script.size()));  // the release frame starts the glide
    ASSERT_TRUE(mover->Delay);
    // The glide starts at the drag's step of 12 and loses 1.5 a frame, so the twelve frames below
    // are enough to see it stop as well.
    EXPECT_FLOAT_EQ(mover->SavedMaxSpeed, 12);
    int moving = 0;
    for (int frame = 0; frame < 12; ++frame) {
        const float before = View().x;
        Frames(1);
        if (View().x != before) ++moving;
    }
    // 10.5, 9, 7.5, 6, 4.5, 3, 1.5, then 0 stops it.
    EXPECT_EQ(moving, 7);
    EXPECT_FALSE(mover->Delay);
}

// A touchpad tap: press and release within one frame, never seen as Began.
TEST_F(CameraMoverTest, AClickWithinOneFrameIsATapAndStopsTheGlide) {
    Wide();
    Drag({400, 300}, 12, 3);
    Frames(static_cast<int>(script.size()));
    ASSERT_TRUE(mover->Delay);
    ASSERT_TRUE(pranko->ClickCanceled());
    script.push_back([] {
        engine::Input::InjectMouseButton(0, true, {100, 100});
        engine::Input::InjectMouseButton(0, false, {100, 100});
    });
    Frames(1);
    EXPECT_FALSE(pranko->ClickCanceled());
    EXPECT_FALSE(mover->Delay);
    const float stopped = View().x;
    Frames(3);
    EXPECT_FLOAT_EQ(View().x, stopped);
}

TEST_F(CameraMoverTest, GlidesToACharacterAndStopsAtTheLevelEdge) {
    Wide();
    auto& g = scene->CreateObject("Grumbold");
    g.SetLocalPosition({6, 2, 0});
    // The glide lasts 1 / MoveVelocity seconds, here 0.5.
    mover->MoveVelocity = 2;
    Frames(1);
    mover->SnapToPawn(g.AddComponent<zdr::Pawn>());
    Frames(30);
    EXPECT_FALSE(mover->Interpolating);
    EXPECT_NEAR(View().x, 6, 1e-4);
    EXPECT_NEAR(View().y, 2, 1e-4);

    // Near the right bound the first clamp ends the glide on the next step.
    mover->MaxX = 8;
    mover->SetFinalPosition(0, 0);
    mover->SnapToPawn(pranko);  // at the origin: no clamp
    // With MaxX = 8 the view's centre gets no further than 8 - 20/3 = 1.33, so a pawn at 7.5 can
    // never be centred and the clamp has to end the glide.
    pranko->SetPosition({7.5f, 0, 0});
    mover->SnapToPawn(pranko);
    int frames = 0;
    // The limit of 100 frames keeps a glide that never ends from hanging the test.
    while (mover->Interpolating && frames < 100) {
        Frames(1);
        ++frames;
    }
    EXPECT_LT(frames, 25);  // without the clamp rule it would take the whole 0.5 s
    EXPECT_NEAR(View().x, 8 - 20.f / 3, 1e-4);
}

TEST_F(CameraMoverTest, FrozenIgnoresDragsAndGlides) {
    Wide();
    mover->Freeze();
    Drag({400, 300}, 12, 4);
    Frames(8);
    EXPECT_FLOAT_EQ(View().x, 0);
    EXPECT_FALSE(pranko->ClickCanceled());
    // Thawed first, so that the refusal comes from the null pawn and not from the freeze.
    mover->Freeze(false);
    mover->SnapToPawn(nullptr);  // no one to glide to: nothing
    EXPECT_FALSE(mover->Interpolating);
}

TEST_F(CameraMoverTest, StartPullsABadlyPlacedCameraIn) {
    cameraObject->SetLocalPosition({50, 0, -10});
    Frames(1);
    // The bounds are left as they were set up: the right edge at 7 gives 7 - 20/3 = 0.33.
    EXPECT_NEAR(View().x, 7 - 20.f / 3, 1e-4);
    EXPECT_NEAR(View().y, 1.5f, 1e-4);  // 10 units of view over 7 of level: the floor wins
}

}  // namespace

TEST_F(CameraMoverTest, ATutorialShotHoldsOffDragsUntilItEnds) {
    Wide();
    auto* director = scene->CreateObject("Director").AddComponent<Director>();
    director->Join();
    Drag({400, 300}, 12, 4);
    Frames(8);
    EXPECT_FLOAT_EQ(View().x, 0) << "no pan while the director holds the camera";

    director->directing = false;
    script.clear();
    // Eight frames have moved `step` to 8; left there, none of the six new entries would run.
    step = 0;
    Drag({400, 300}, 12, 4);
    Frames(8);
    EXPECT_NE(View().x, 0) << "the drag camera is back once the shot is over";
}
