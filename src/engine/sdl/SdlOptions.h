#pragma once
#include <string>

namespace engine {

// How the SDL backend opens its window, renderer and sound device.
// Why the SDL backend could not start.
enum class SdlFailure { None, NoDisplay, Other };

struct SdlOptions {
    int width = 800;  // logical surface; the window scales and letterboxes it
    int height = 600;
    bool fullscreen = false;
    bool offscreen = false;  // SDL's offscreen video driver: renders without a display
    bool software = false;   // skip the accelerated renderer
    bool audio = true;       // false: a silent device that only tracks play state
    double fixedStep = 0;    // > 0: every frame lasts exactly this long (repeatable runs)
    std::string title;  // the program names its window
    std::string fontDir = "/usr/share/fonts/truetype/dejavu";
};

}  // namespace engine
