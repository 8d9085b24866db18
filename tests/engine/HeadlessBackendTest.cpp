/*
 * Pins down how the engine behaves with no window behind it: a constant frame time, text sizes
 * worked out by arithmetic, and a graphics device that remembers what it was given. The last test
 * drives a whole Runtime on top of HeadlessBackend and follows the pointer hold from Input,
 * through the focus state in Application, to the backend.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

TEST(HeadlessBackend, HasAFixedStepAndAScreenSize) {
    HeadlessBackend plain;
    EXPECT_TRUE(plain.headless());
    EXPECT_DOUBLE_EQ(plain.FrameSeconds(), 1.0 / 60.0);
    // Asking twice shows that the step is a constant and not the time since the previous call.
    EXPECT_DOUBLE_EQ(plain.FrameSeconds(), 1.0 / 60.0);
    EXPECT_EQ(plain.graphics().width(), 800);
    EXPECT_EQ(plain.graphics().height(), 600);
    HeadlessBackend custom(320, 200, 0.02);
    EXPECT_DOUBLE_EQ(custom.FrameSeconds(), 0.02);
    EXPECT_EQ(custom.graphics().width(), 320);
    EXPECT_FALSE(custom.PollEvents().quit);
}

TEST(HeadlessGraphics, MeasuresTextByCharacters) {
    HeadlessGraphicsDevice g(800, 600);
    struct Case {
        const char* text;
        int fontSize;
        float width;
    };
    // A character is 0.6 of the font size wide: "Hello" at 20 gives 5 * 0.6 * 20 = 60. Counting
    // bytes would make the third text 42 wide instead of 30.
    const Case cases[] = {
        {"", 20, 0},
        {"Hello", 20, 60},
        {"Gr\xC3\xBC\xC3\x9F" "e", 10, 30},  // five characters in seven bytes
        {"\xE2\x82\xAC", 10, 6},              // one three-byte character
    };
    for (const auto& c : cases) {
        Vector2 size = g.MeasureText(c.text, c.fontSize, false);
        EXPECT_FLOAT_EQ(size.x, c.width) << c.text;
        EXPECT_FLOAT_EQ(size.y, 1.2f * c.fontSize) << c.text;
    }
    EXPECT_FLOAT_EQ(g.LineHeight(15), 18);
}

TEST(HeadlessGraphics, KeepsACopyOfTheLastFrame) {
    HeadlessGraphicsDevice g(800, 600);
    DrawList list;
    DrawCommand c;
    c.text = "first";
    list.Add(c);
    g.Present(list);
    // Clearing and refilling the caller's list must not show in lastPresented, which would hold
    // two commands below if the device only kept a reference.
    list.Clear();
    c.text = "second";
    list.Add(c);
    list.Add(c);
    ASSERT_EQ(g.lastPresented().size(), 1u);
    EXPECT_EQ(g.lastPresented().commands()[0].text, "first");
    g.Present(list);
    EXPECT_EQ(g.lastPresented().size(), 2u);
    EXPECT_EQ(g.presentCount(), 2);
}

TEST(HeadlessGraphics, TexturesKeepTheirSizeOnly) {
    HeadlessGraphicsDevice g(800, 600);
    std::shared_ptr<void> native;
    // A pixel takes four bytes, so 2 by 3 needs 24. One byte less is refused, and so is an empty
    // picture. Success still leaves native null, so callers can't use it as the sign that a
    // texture was made.
    EXPECT_TRUE(g.CreateTextureRGBA(2, 3, std::vector<uint8_t>(24), native));
    EXPECT_EQ(native, nullptr);
    EXPECT_FALSE(g.CreateTextureRGBA(2, 3, std::vector<uint8_t>(23), native));
    EXPECT_FALSE(g.CreateTextureRGBA(0, 0, {}, native));
    int w = 0, h = 0;
    EXPECT_FALSE(g.CreateTexture("x.png", {1, 2, 3}, w, h, native));
}

TEST(HeadlessGraphics, ScreenshotNeedsTheWindowBackend) {
    HeadlessGraphicsDevice g(800, 600);
    LogCapture log;
    EXPECT_FALSE(g.SaveScreenshot("/tmp/shot.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/tmp/shot.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "window backend"));
}

}  // namespace

// The game's hold on the pointer reaches the device only while the window has
// the focus, and a new scene starts with the pointer free.
TEST(HeadlessBackend, KeepsThePointerHoldTheRuntimeGivesIt) {
    HeadlessBackend backend;
    // Input and Application hold process-wide state. It is reset before and after, so that neither
    // an earlier test nor this one leaks a lock or a lost focus.
    Input::Reset();
    Application::Reset();
    {
        Runtime runtime(backend);
        runtime.SetScene(std::make_unique<Scene>("a"));
        runtime.Frame();
        EXPECT_FALSE(backend.pointerLocked());
        Input::SetPointerLocked(true);
        runtime.Frame();
        EXPECT_TRUE(backend.pointerLocked());
        Application::SetFocused(false);
        runtime.Frame();
        EXPECT_FALSE(backend.pointerLocked()) << "another window in front gets the pointer";
        EXPECT_TRUE(Input::pointerLocked()) << "the game's wish stays";
        Application::SetFocused(true);
        runtime.Frame();
        EXPECT_TRUE(backend.pointerLocked());
        // No Frame follows: SetScene itself has to clear the wish and release the device.
        runtime.SetScene(std::make_unique<Scene>("b"));
        EXPECT_FALSE(Input::pointerLocked());
        EXPECT_FALSE(backend.pointerLocked());
        // Only real changes count: lock, release on lost focus, lock again, release for the new
        // scene. The first frame, with nothing locked, adds none.
        EXPECT_EQ(backend.pointerLockChanges(), 4);
    }
    Input::Reset();
    Application::Reset();
}
