/*
 * Sets up the headless devices; a frame step that is zero, negative or NaN becomes 1/60 s.
 */
#include "engine/backend/HeadlessBackend.h"

namespace engine {

HeadlessBackend::HeadlessBackend(int width, int height, double frameSeconds)
    : graphics_(width, height), frameSeconds_(frameSeconds > 0 ? frameSeconds : 1.0 / 60.0) {}

}  // namespace engine
