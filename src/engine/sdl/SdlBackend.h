#pragma once
#include <cstdint>
#include <memory>

#include "engine/backend/Backend.h"
#include "engine/sdl/SdlOptions.h"

namespace engine {

class SdlGraphics;
class SdlAudio;
class SdlEventPump;

// Window, renderer, fonts, mixer and SDL input behind the Backend interface.
class SdlBackend final : public Backend {
public:
    // nullptr (after logging why) when SDL, the window or the renderer fail.
    static std::unique_ptr<SdlBackend> Create(const SdlOptions& options, SdlFailure* failure = nullptr);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool headless() const override { return false; }
    GraphicsDevice& graphics() override;
    AudioDevice& audio() override;
    BackendEvents PollEvents() override;
    double FrameSeconds() override;
    // SDL's relative mouse mode: the cursor hides and stays, and its motion
    // comes as pushes (Input::pointerMotion).
    void SetPointerLocked(bool locked) override;

    SdlGraphics& sdlGraphics() { return *graphics_; }
    SdlAudio& sdlAudio() { return *audio_; }
    SdlEventPump& events() { return *events_; }

private:
    explicit SdlBackend(const SdlOptions& options);

    SdlOptions options_;
    bool videoStarted_ = false;
    bool gamepadStarted_ = false;
    bool noDisplay_ = false;
    std::unique_ptr<SdlGraphics> graphics_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<SdlEventPump> events_;
    uint64_t lastTick_ = 0;
    bool lockRefusedTold_ = false;
};

}  // namespace engine
