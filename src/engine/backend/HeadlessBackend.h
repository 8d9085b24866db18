#pragma once
#include "engine/backend/Backend.h"
#include "engine/backend/HeadlessAudioDevice.h"
#include "engine/backend/HeadlessGraphicsDevice.h"

namespace engine {

// No window and no sound device; every frame is the same fixed step long, so
// a run with a seed repeats exactly. Input comes from scripts and tests.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(int width = 800, int height = 600, double frameSeconds = 1.0 / 60.0);

    bool headless() const override { return true; }
    GraphicsDevice& graphics() override { return graphics_; }
    AudioDevice& audio() override { return audio_; }
    BackendEvents PollEvents() override { return {}; }
    double FrameSeconds() override { return frameSeconds_; }

    HeadlessGraphicsDevice& headlessGraphics() { return graphics_; }
    HeadlessAudioDevice& headlessAudio() { return audio_; }

private:
    HeadlessGraphicsDevice graphics_;
    HeadlessAudioDevice audio_;
    double frameSeconds_;
};

}  // namespace engine
