#pragma once
#include <cstddef>
#include <cstdlib>
#include <memory>

#include "engine/sdl/SdlBackend.h"

namespace bench {

// The SDL backend as the software frames are measured: offscreen window,
// software renderer, no sound device, headless-style fixed step.
// `keepPictures`: no decoded picture is let go (a caller drawing the
// renderer's textures itself needs them to stay).
inline std::unique_ptr<engine::SdlBackend> OffscreenSoftware(double fixedStep, bool keepPictures = false) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::SdlOptions o;
    o.offscreen = true;
    o.software = true;
    o.audio = false;
    o.fixedStep = fixedStep;
    if (keepPictures) o.pictureBudgetBytes = static_cast<std::size_t>(-1);
    return engine::SdlBackend::Create(o);
}

}  // namespace bench
