/*
 * Checks that the window and its stored settings keep in step. WindowMemory::Follow carries full
 * screen changes between a device and the preferences in both directions, and
 * WindowMemory::Restore turns stored values and command line options into the options a window
 * opens with. The fixture opens in-memory preferences before each test and resets them afterwards;
 * Store and Stored reach them through the setting's key name.
 */
#include <gtest/gtest.h>

#include "app/WindowMemory.h"
#include "common/SettingKey.h"
#include "engine/backend/HeadlessGraphicsDevice.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

using zdr::SettingKey;

class WindowMemoryTest : public ::testing::Test {
protected:
    void SetUp() override { engine::PlayerPrefs::OpenInMemory(); }
    void TearDown() override { engine::PlayerPrefs::Reset(); }
    static void Store(SettingKey k, int v) { engine::PlayerPrefs::SetInt(zdr::SettingKeyName(k), v); }
    // -1 marks a key with no stored value, so a missing setting can't pass for a stored 0 or 1.
    static int Stored(SettingKey k) { return engine::PlayerPrefs::GetInt(zdr::SettingKeyName(k), -1); }
};

// F11 in the window changes the setting; the settings' toggle changes the window.
TEST_F(WindowMemoryTest, TheFullScreenSettingAndTheWindowFollowEachOther) {
    engine::HeadlessGraphicsDevice device(800, 600);
    app::WindowMemory memory;
    memory.Follow(device);
    device.SetFullscreen(true);  // F11
    memory.Follow(device);
    EXPECT_EQ(Stored(SettingKey::Fullscreen), 1);
    // Nothing changed since the last call, so this one must leave full screen on and not undo F11.
    memory.Follow(device);
    EXPECT_TRUE(device.fullscreen());

    Store(SettingKey::Fullscreen, 0);  // the toggle in the settings
    // Only the stored value moved, from 1 to 0, so this time the window has to give way.
    memory.Follow(device);
    EXPECT_FALSE(device.fullscreen());
    memory.Follow(device);
    EXPECT_FALSE(device.fullscreen());
    EXPECT_EQ(Stored(SettingKey::Fullscreen), 0);
}

TEST_F(WindowMemoryTest, TheStoredWindowOpensAgainUnlessTheCommandLineChooses) {
    struct Case {
        const char* what;
        int x, y, w, h, fullscreen;
        bool windowGiven, fullscreenFlag;
        int wantW, wantH;
        // `placed` asks only whether a position was set; the coordinates themselves aren't
        // compared.
        bool placed, wantFullscreen;
    };
    // Size and position are judged apart: 10 x 99999 falls back to 800 x 600 yet keeps its
    // position, while x 900000 loses the position and keeps 1024 x 768.
    const Case cases[] = {
        {"as left", 40, 30, 1280, 720, 0, false, false, 1280, 720, true, false},
        {"full screen as left", 40, 30, 1280, 720, 1, false, false, 1280, 720, true, true},
        {"--window wins", 40, 30, 1280, 720, 0, true, false, 800, 600, false, false},
        {"--fullscreen wins over a windowed setting", 40, 30, 1280, 720, 0, false, true, 1280, 720, true, true},
        {"a damaged size is not used", 40, 30, 10, 99999, 0, false, false, 800, 600, true, false},
        {"a window far off every screen opens centred", 900000, 30, 1024, 768, 0, false, false, 1024, 768, false,
         false},
    };
    for (const Case& c : cases) {
        engine::PlayerPrefs::OpenInMemory();
        Store(SettingKey::WindowX, c.x);
        Store(SettingKey::WindowY, c.y);
        Store(SettingKey::WindowWidth, c.w);
        Store(SettingKey::WindowHeight, c.h);
        Store(SettingKey::Fullscreen, c.fullscreen);
        app::AppOptions o;
        o.windowGiven = c.windowGiven;
        o.fullscreen = c.fullscreenFlag;
        engine::SdlOptions so;
        app::WindowMemory::Restore(o, so);
        EXPECT_EQ(so.width, c.wantW) << c.what;
        EXPECT_EQ(so.height, c.wantH) << c.what;
        EXPECT_EQ(so.x.has_value(), c.placed) << c.what;
        EXPECT_EQ(so.fullscreen, c.wantFullscreen) << c.what;
    }
}

TEST_F(WindowMemoryTest, NothingStoredOpensTheDefaultWindow) {
    engine::SdlOptions so;
    app::WindowMemory::Restore(app::AppOptions{}, so);
    EXPECT_EQ(so.width, 800);
    EXPECT_FALSE(so.x);
    EXPECT_FALSE(so.fullscreen);
}

}  // namespace
