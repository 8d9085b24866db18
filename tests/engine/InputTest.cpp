/*
 * Drives the static Input state through injected events and checks what a game would read back
 * within the same frame. Every test follows one cycle: BeginFrame drops the previous frame's
 * events and one-frame edges, injections update the state at once, and queries then see the
 * result. Held buttons, keys and unfinished touches survive BeginFrame. Injected positions have y
 * pointing down, while touches and the mouse position are reported with y pointing up, so the
 * screen height takes part in those results.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"

using namespace engine;

namespace {

// Input is shared by the whole process, so it is reset on both sides of a test. Setting the height
// every time also undoes the change to 300 made by one of the tests; the expected positions
// elsewhere rely on 600.
struct InputFixture : ::testing::Test {
    void SetUp() override {
        Input::SetScreenHeight(600);
        Input::Reset();
    }
    void TearDown() override { Input::Reset(); }
};

// None and Hold both inject nothing; they differ only in telling the reader whether the button is
// down at that point.
enum class Mouse { None, Press, Hold, Move, Release };

// One frame of a scripted gesture: the input to inject, then the state expected after it. With
// zero touches, the phase and both touch vectors are fillers that are not compared.
struct TouchFrame {
    const char* what;
    Mouse action;
    Vector2 pos;  // screen, y down
    int touches;
    TouchPhase phase;      // when touches == 1
    Vector2 touchPos;      // y up
    Vector2 delta;
    bool held, down, up;
};

TEST_F(InputFixture, TheMouseEmulatesOneTouch) {
    // The rows form one continuous sequence and can't be reordered, since each delta is measured
    // from the preceding row. Dragging from {100, 100} to {110, 90} moves the flipped y from 500
    // to 510, giving a delta of {10, 10}. A move event to the same spot counts as Stationary, and
    // the release frame still reports its touch although the button is no longer held.
    const std::vector<TouchFrame> frames = {
        {"press", Mouse::Press, {100, 100}, 1, TouchPhase::Began, {100, 500}, {0, 0}, true, true, false},
        {"held still", Mouse::Hold, {}, 1, TouchPhase::Stationary, {100, 500}, {0, 0}, true, false, false},
        {"dragged", Mouse::Move, {110, 90}, 1, TouchPhase::Moved, {110, 510}, {10, 10}, true, false, false},
        {"reported without moving", Mouse::Move, {110, 90}, 1, TouchPhase::Stationary, {110, 510}, {0, 0}, true,
         false, false},
        {"released", Mouse::Release, {120, 90}, 1, TouchPhase::Ended, {120, 510}, {10, 0}, false, false, true},
        {"gone the frame after", Mouse::None, {}, 0, TouchPhase::Began, {}, {}, false, false, false},
        {"moving without a press", Mouse::Move, {5, 5}, 0, TouchPhase::Began, {}, {}, false, false, false},
    };
    for (const TouchFrame& f : frames) {
        SCOPED_TRACE(f.what);
        Input::BeginFrame();
        switch (f.action) {
            case Mouse::Press: Input::InjectMouseButton(0, true, f.pos); break;
            case Mouse::Move: Input::InjectMouseMove(f.pos); break;
            case Mouse::Release: Input::InjectMouseButton(0, false, f.pos); break;
            case Mouse::None:
            case Mouse::Hold: break;
        }
        ASSERT_EQ(Input::touchCount(), f.touches);
        if (f.touches == 1) {
            Touch t = Input::GetTouch(0);
            EXPECT_EQ(t.fingerId, 0);
            EXPECT_EQ(t.phase, f.phase);
            EXPECT_EQ(t.position, f.touchPos);
            EXPECT_EQ(t.deltaPosition, f.delta);
        }
        EXPECT_EQ(Input::GetMouseButton(0), f.held);
        EXPECT_EQ(Input::GetMouseButtonDown(0), f.down);
        EXPECT_EQ(Input::GetMouseButtonUp(0), f.up);
    }
}

// A click shorter than a frame must not be lost: both edges are visible together, the button reads
// as not held, and the touch goes straight to Ended without Began ever being seen.
TEST_F(InputFixture, PressAndReleaseInOneFrameEndsTheTouchThatFrame) {
    Input::BeginFrame();
    Input::InjectMouseButton(0, true, {10, 10});
    Input::InjectMouseButton(0, false, {10, 10});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFixture, PointerPositionIsMeasuredUpFromTheBottom) {
    Input::BeginFrame();
    Input::InjectMouseMove({30, 100});
    EXPECT_EQ(Input::mousePosition(), (Vector2{30, 500}));
    // The same injected y of 100 now maps to 300 - 100 = 200 instead of 600 - 100 = 500.
    Input::SetScreenHeight(300);
    Input::InjectMouseMove({30, 100});
    EXPECT_EQ(Input::mousePosition(), (Vector2{30, 200}));
}

TEST_F(InputFixture, EventsKeepTheirOrderAndScreenPositions) {
    Input::BeginFrame();
    Input::InjectMouseMove({1, 2});
    Input::InjectMouseButton(0, true, {3, 4});
    Input::InjectMouseMove({5, 6});
    // Six injections therefore yield five events, because a press on a held button adds none.
    Input::InjectMouseButton(0, true, {5, 6});  // already held: nothing
    Input::InjectMouseButton(0, false, {7, 8});
    Input::InjectKey(KeyCode::Escape, true);
    const auto& ev = Input::events();
    ASSERT_EQ(ev.size(), 5u);
    EXPECT_EQ(ev[0].type, InputEvent::Type::MouseMove);
    EXPECT_EQ(ev[1].type, InputEvent::Type::MouseDown);
    // Events keep the injected y-down position, unlike touches, which are flipped.
    EXPECT_EQ(ev[1].guiPosition, (Vector2{3, 4}));
    // The move made while the button is held is recorded as a drag, whereas the earlier one was a
    // plain move.
    EXPECT_EQ(ev[2].type, InputEvent::Type::MouseDrag);
    EXPECT_EQ(ev[3].type, InputEvent::Type::MouseUp);
    EXPECT_EQ(ev[3].guiPosition, (Vector2{7, 8}));
    EXPECT_EQ(ev[4].type, InputEvent::Type::KeyDown);
    EXPECT_EQ(ev[4].key, KeyCode::Escape);
    Input::BeginFrame();
    EXPECT_TRUE(Input::events().empty());
}

TEST_F(InputFixture, KeysGoDownHoldAndComeUp) {
    Input::BeginFrame();
    Input::InjectKey(KeyCode::Escape, true);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::anyKeyDown());
    // Injected after this frame's BeginFrame, the release is visible immediately and lasts until
    // the next one.
    Input::InjectKey(KeyCode::Escape, false);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

// The mouse takes finger id 0 and comes first in the list; the real touch keeps the id it was
// injected with.
TEST_F(InputFixture, RealTouchesStayApartFromTheMouse) {
    Input::BeginFrame();
    Input::InjectMouseButton(0, true, {10, 10});
    Input::InjectTouch(3, TouchPhase::Began, {200, 100});
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{200, 500}));
    Input::BeginFrame();
    Input::InjectTouch(3, TouchPhase::Moved, {210, 100});
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    // Nothing was injected for the mouse in this frame, so BeginFrame alone has turned its touch
    // from Began to Stationary.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::InjectTouch(3, TouchPhase::Ended, {210, 100});
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    Input::InjectTouch(3, TouchPhase::Moved, {220, 100});  // after its end: stays ended
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    // The ended touch is dropped here, while the mouse touch stays because its button was never
    // released.
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

TEST_F(InputFixture, OutOfRangeQueriesAreHarmless) {
    Input::BeginFrame();
    // With no touches, an index out of range yields a touch with id 0 and phase Began, which looks
    // like a real press. Callers must therefore check touchCount first.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(-1).phase, TouchPhase::Began);
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetMouseButtonDown(-1));
    Input::InjectMouseButton(9, true, {0, 0});
    EXPECT_TRUE(Input::events().empty());
}

}  // namespace
