#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Why the SDL backend could not start.
enum class SdlFailure { None, NoDisplay, NoFonts, Other };

// How the SDL backend opens its window, renderer and sound device.

struct SdlOptions {
    int width = 800;  // the window's size; frames are drawn at its real pixel size
    int height = 600;
    bool fullscreen = false;
    std::optional<int> x, y;  // where the window opens (unset: centred)
    std::string iconFile;     // a PNG below the content for the window's icon (empty: none)
    bool offscreen = false;  // SDL's offscreen video driver: renders without a display
    bool software = false;   // skip the accelerated renderer
    bool audio = true;       // false: a silent device that only tracks play state
    double fixedStep = 0;    // > 0: every frame lasts exactly this long (repeatable runs)
    std::string title;  // the program names its window
    // Text: the first of these families that fontconfig has (any sans-serif
    // font when none), and fonts for the scripts it lacks, tried in order.
    std::vector<std::string> fontFamilies{"DejaVu Sans", "Noto Sans", "Liberation Sans", "FreeSans"};
    std::vector<std::string> fallbackFamilies{"Noto Sans CJK JP", "Noto Sans CJK SC", "Droid Sans Fallback",
                                              "WenQuanYi Micro Hei"};
    std::string fontConfigFile;  // a fonts.conf instead of the system's (empty: the system's)
    // Decoded pixels kept beyond what is on show: about what one room of a
    // level shows and its characters play, so walking about seldom decodes again.
    std::size_t pictureBudgetBytes = std::size_t{40} << 20;
};

}  // namespace engine
