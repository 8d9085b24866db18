#pragma once
#include <memory>

#include "engine/backend/Backend.h"
#include "engine/backend/HeadlessAudioDevice.h"
#include "engine/sdl/SdlMeasureDevice.h"

namespace engine {

// A headless backend whose text is measured with the real fonts.
class SdlMeasureBackend : public Backend {
public:
    // nullptr, after saying why, when no font is found.
    static std::unique_ptr<SdlMeasureBackend> Create(const SdlOptions& options);

    bool headless() const override { return true; }
    GraphicsDevice& graphics() override { return *graphics_; }
    AudioDevice& audio() override { return audio_; }
    BackendEvents PollEvents() override { return {}; }
    double FrameSeconds() override { return 1.0 / 60.0; }
    SdlMeasureDevice& measure() { return *graphics_; }

private:
    explicit SdlMeasureBackend(std::unique_ptr<SdlMeasureDevice> graphics) : graphics_(std::move(graphics)) {}
    std::unique_ptr<SdlMeasureDevice> graphics_;
    HeadlessAudioDevice audio_;
};

}  // namespace engine
