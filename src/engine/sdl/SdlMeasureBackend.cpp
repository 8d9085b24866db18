/*
 * Makes the measuring backend: its device comes first, and when none can be made no backend is
 * built and the caller gets nullptr.
 */
#include "engine/sdl/SdlMeasureBackend.h"

#include "engine/sdl/SdlFactory.h"

namespace engine {

std::unique_ptr<SdlMeasureBackend> SdlMeasureBackend::Create(const SdlOptions& options) {
    auto device = SdlMeasureDevice::Create(options);
    if (!device) return nullptr;
    return std::unique_ptr<SdlMeasureBackend>(new SdlMeasureBackend(std::move(device)));
}

std::unique_ptr<Backend> CreateSdlMeasureBackend(const SdlOptions& options) { return SdlMeasureBackend::Create(options); }

}  // namespace engine
