/*
 * Carries the window's size, position and full-screen state between the settings store and the
 * running window. Restore fills the start-up options from stored values, Follow reconciles the
 * full-screen setting with the window each frame, and Keep writes the final state back. Stored
 * numbers are range-checked on the way in, so a damaged setting leaves the options as they were.
 */
#include "app/WindowMemory.h"

#include "common/SettingKey.h"
#include "game/progress/ProgressStore.h"

namespace app {
namespace {

constexpr int kMinSize = 320;
constexpr int kMaxSize = 16384;
constexpr int kMaxOffset = 65536;  // a window far off every screen is a damaged setting

int Stored(zdr::SettingKey key, int fallback) {
    return zdr::ProgressStore::Current().GetInt(zdr::SettingKeyName(key), fallback);
}

bool FullscreenSetting() { return Stored(zdr::SettingKey::Fullscreen, 0) == 1; }

}  // namespace

void WindowMemory::Restore(const AppOptions& o, engine::SdlOptions& so) {
    so.fullscreen = o.fullscreen || FullscreenSetting();
    if (o.windowGiven) return;
    const int w = Stored(zdr::SettingKey::WindowWidth, 0), h = Stored(zdr::SettingKey::WindowHeight, 0);
    // Both sides must pass: a stored 300 x 600 changes neither, though the position below is still
    // considered.
    if (w >= kMinSize && h >= kMinSize && w <= kMaxSize && h <= kMaxSize) {
        so.width = w;
        so.height = h;
    }
    const std::string xKey = zdr::SettingKeyName(zdr::SettingKey::WindowX);
    const std::string yKey = zdr::SettingKeyName(zdr::SettingKey::WindowY);
    // Zero is a valid coordinate, so presence is tested by key rather than by a fallback value.
    if (!zdr::ProgressStore::Current().HasKey(xKey) || !zdr::ProgressStore::Current().HasKey(yKey)) return;
    const int x = Stored(zdr::SettingKey::WindowX, 0), y = Stored(zdr::SettingKey::WindowY, 0);
    if (x > -kMaxOffset && x < kMaxOffset && y > -kMaxOffset && y < kMaxOffset) {
        so.x = x;
        so.y = y;
    }
}

void WindowMemory::Follow(engine::GraphicsDevice& device) {
    const bool setting = FullscreenSetting(), window = device.fullscreen();
    // The first call only records both sides; later, if both changed in one frame, the window
    // wins.
    if (!started_) {
        started_ = true;
    } else if (window != window_) {
        zdr::ProgressStore::Current().SetInt(zdr::SettingKeyName(zdr::SettingKey::Fullscreen), window ? 1 : 0);
    } else if (setting != setting_) {
        device.SetFullscreen(setting);
    }
    // Read again because a branch above may have changed either side; stale values would look like
    // a new change next frame.
    setting_ = FullscreenSetting();
    window_ = device.fullscreen();
}

void WindowMemory::Keep(const engine::GraphicsDevice& device) {
    zdr::ProgressStore& store = zdr::ProgressStore::Current();
    store.SetInt(zdr::SettingKeyName(zdr::SettingKey::Fullscreen), device.fullscreen() ? 1 : 0);
    const std::optional<engine::GraphicsDevice::Placement> p = device.placement();
    // Restore would refuse so small a size, so the earlier placement stays stored.
    if (!p || p->width < kMinSize || p->height < kMinSize) return;
    store.SetInt(zdr::SettingKeyName(zdr::SettingKey::WindowX), p->x);
    store.SetInt(zdr::SettingKeyName(zdr::SettingKey::WindowY), p->y);
    store.SetInt(zdr::SettingKeyName(zdr::SettingKey::WindowWidth), p->width);
    store.SetInt(zdr::SettingKeyName(zdr::SettingKey::WindowHeight), p->height);
}

}  // namespace app
