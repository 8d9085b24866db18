#pragma once
#include "app/AppOptions.h"
#include "engine/backend/Backend.h"
#include "engine/sdl/SdlOptions.h"

namespace app {

// The window as the player left it: full screen or where it sat and how
// large. The full-screen setting and the window agree both ways: F11 changes
// the setting, the settings' toggle changes the window.
class WindowMemory {
public:
    // The stored window, where the command line does not choose.
    static void Restore(const AppOptions& o, engine::SdlOptions& so);
    // Once a frame: follows whichever side changed.
    void Follow(engine::GraphicsDevice& device);
    // Into the settings (saved with them at the end).
    static void Keep(const engine::GraphicsDevice& device);

private:
    bool started_ = false;
    bool setting_ = false;  // the setting as last seen
    bool window_ = false;   // the window as last seen
};

}  // namespace app
