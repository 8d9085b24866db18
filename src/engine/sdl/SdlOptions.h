#pragma once
#include <cstddef>
#include <string>

namespace engine {

// Why the SDL backend could not start.
enum class SdlFailure { None, NoDisplay, Other };

// How the SDL backend opens its window, renderer and sound device.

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
    // Decoded pixels kept beyond what is on show: about what one room of a
    // level shows and its characters play, so walking about seldom decodes again.
    std::size_t pictureBudgetBytes = std::size_t{40} << 20;
};

}  // namespace engine
