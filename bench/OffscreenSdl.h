#pragma once
#include <cstdlib>
#include <memory>

#include "engine/sdl/SdlBackend.h"

namespace bench {

// The SDL backend as the software frames are measured: offscreen window,
// software renderer, no sound device, headless-style fixed step.
inline std::unique_ptr<engine::SdlBackend> OffscreenSoftware(double fixedStep) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::SdlOptions o;
    o.offscreen = true;
    o.software = true;
    o.audio = false;
    o.fixedStep = fixedStep;
    return engine::SdlBackend::Create(o);
}

}  // namespace bench
