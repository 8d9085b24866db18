/*
 * Owns the SDL subsystems and the graphics, audio and event objects built on them. Create runs the
 * constructor, which stops at the first step that fails, then turns the state it left into a
 * failure code or a usable backend. Per frame, PollEvents hands the current surface size and
 * pointer mapping to the event pump, and FrameSeconds measures the time passed and holds back very
 * short frames.
 */
#include "engine/sdl/SdlBackend.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlEventPump.h"
#include "engine/sdl/SdlFactory.h"
#include "engine/sdl/SdlGraphics.h"

namespace engine {
namespace {

// Without vsync (software renderer) an idle window would spin a core.
constexpr double kMinFrameSeconds = 1.0 / 120.0;

}  // namespace

std::unique_ptr<Backend> CreateSdlBackend(const SdlOptions& options, SdlFailure* failure) {
    return SdlBackend::Create(options, failure);
}

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlOptions& options, SdlFailure* failure) {
    std::unique_ptr<SdlBackend> b(new SdlBackend(options));
    // The constructor reports failure only through its members, so they are checked here.
    // graphics_ is null if it stopped before making one.
    const bool ok = b->videoStarted_ && !b->noDisplay_ && b->graphics_ && b->graphics_->ok();
    if (failure)
        *failure = ok                                                 ? SdlFailure::None
                   : b->noDisplay_                                    ? SdlFailure::NoDisplay
                   : b->graphics_ && !b->graphics_->fontsFound() ? SdlFailure::NoFonts
                                                                      : SdlFailure::Other;
    // Dropping `b` runs the destructor, which copes with a half-built backend.
    if (!ok) return nullptr;
    return b;
}

// An early return leaves audio_ and events_ null; Create never hands out such an object.
SdlBackend::SdlBackend(const SdlOptions& options) : options_(options) {
    // Override: the caller asked for no display, whatever the environment says.
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Error("sdl: cannot start video: ", SDL_GetError());
        return;
    }
    videoStarted_ = true;
    // A game without controllers still plays: the mouse and keys need nothing of this.
    gamepadStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!gamepadStarted_) Log::Info("sdl: no game controller support: ", SDL_GetError());
    // Without a display SDL falls back to a driver that draws nowhere; a
    // window nobody sees would run for good.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const char* driver = SDL_GetCurrentVideoDriver();
    // An empty SDL_VIDEODRIVER counts as not set. A caller who named a driver or asked for
    // offscreen gets it without this check.
    if (!options.offscreen && (!asked || !*asked) && driver &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        Log::Error("no display found; run with --headless, or set DISPLAY");
        noDisplay_ = true;
        return;
    }
    graphics_ = std::make_unique<SdlGraphics>(options);
    if (!graphics_->ok()) return;
    audio_ = std::make_unique<SdlAudio>(options.audio);
    events_ = std::make_unique<SdlEventPump>(graphics_->width(), graphics_->height());
    // Started last, so the time spent opening the window and audio is not counted in the first
    // frame.
    lastTick_ = SDL_GetPerformanceCounter();
}

SdlBackend::~SdlBackend() {
    // The objects go before the subsystems they use are shut down.
    events_.reset();
    audio_.reset();
    graphics_.reset();
    if (gamepadStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (videoStarted_) {
        // Subsystems are reference counted, so this gives back only this backend's share. SDL_Quit
        // follows only when no other user keeps one running.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
        if (SDL_WasInit(0) == 0) SDL_Quit();
    }
}

GraphicsDevice& SdlBackend::graphics() { return *graphics_; }
AudioDevice& SdlBackend::audio() { return *audio_; }
BackendEvents SdlBackend::PollEvents() {
    // Must come before the size and pointer map are read, so that the pump gets values from after
    // the sync.
    graphics_->SyncToWindow();
    const SdlGraphics::PointerMap m = graphics_->pointerMap();
    events_->SetSurface(graphics_->width(), graphics_->height(),
                        {m.scaleX, m.offsetX, m.scaleY, m.offsetY, m.windowWidth, m.windowHeight});
    return events_->Poll();
}

void SdlBackend::SetPointerLocked(bool locked) {
    Backend::SetPointerLocked(locked);
    // True only when a lock was asked for and SDL granted it; a successful unlock gives false.
    const bool relative = SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE) == 0 && locked;
    // Without relative mode the mouse keeps its positions and steers with a button held.
    if (locked && !relative && !lockRefusedTold_) {
        // Told once per backend, since a game may ask for the lock again and again.
        lockRefusedTold_ = true;
        Log::Warning("the pointer cannot be held here (", SDL_GetError(), "); the mouse steers with a button held");
    }
    if (events_) events_->SetRelative(relative);
}

double SdlBackend::FrameSeconds() {
    // A fixed step neither waits nor reads the clock, so each frame advances by the same amount
    // however long it took.
    if (options_.fixedStep > 0) return options_.fixedStep;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - lastTick_) / frequency;
    if (elapsed < kMinFrameSeconds) {
        // SDL_Delay takes whole milliseconds, so the rest is cut off: after 2 ms of an 8.33 ms
        // minimum it waits 6 ms. The time is then measured again because a delay can overrun.
        SDL_Delay(static_cast<Uint32>((kMinFrameSeconds - elapsed) * 1000.0));
        elapsed = static_cast<double>(SDL_GetPerformanceCounter() - lastTick_) / frequency;
    }
    lastTick_ = SDL_GetPerformanceCounter();
    return elapsed;
}

}  // namespace engine
