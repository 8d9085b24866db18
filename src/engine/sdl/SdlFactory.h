#pragma once
#include <memory>

#include "engine/backend/Backend.h"
#include "engine/sdl/SdlOptions.h"

namespace engine {

// The window backend, for code that must not see SDL headers. nullptr (after
// logging why, and saying why in `failure`) when no window or renderer can
// be made.
std::unique_ptr<Backend> CreateSdlBackend(const SdlOptions& options, SdlFailure* failure = nullptr);
// No window and no sound, but text measured with the fonts a window would
// draw in (content checks). nullptr, after saying why, when no font is found.
std::unique_ptr<Backend> CreateSdlMeasureBackend(const SdlOptions& options);

}  // namespace engine
