#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundPlacement.h"
#include "engine/gui/TextLayoutCache.h"
#include "engine/math/Vector2.h"

namespace engine {

class DrawList;
class AudioClip;

// What a backend draws with. Headless records; SDL renders.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;
    // Decodes an image; fills its size. nullptr native with a size is fine
    // (headless); false when the bytes are not a picture.
    virtual bool CreateTexture(const std::string& path, const std::vector<uint8_t>& bytes, int& width, int& height,
                               std::shared_ptr<void>& native) = 0;
    virtual bool CreateTextureRGBA(int width, int height, const std::vector<uint8_t>& rgba,
                                   std::shared_ptr<void>& native) = 0;
    // Pixel size of a single text line at a font size.
    virtual Vector2 MeasureText(std::string_view text, int fontSize, bool bold) = 0;
    virtual float LineHeight(int fontSize) = 0;
    virtual void Present(const DrawList& list) = 0;
    virtual bool SaveScreenshot(const std::string& path) = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;

    // The window: full screen or not, and where it sits on the desktop (in
    // the desktop's units; a device without a window keeps what it is told).
    virtual bool fullscreen() const { return fullscreen_; }
    virtual void SetFullscreen(bool on) { fullscreen_ = on; }
    struct Placement {
        int x = 0, y = 0, width = 0, height = 0;
    };
    // The windowed placement (kept while full screen); nullopt without a window.
    virtual std::optional<Placement> placement() const { return std::nullopt; }
    // Frames are laid out for width() x height(); a window that changed size
    // shows them scaled until this takes its real pixel size (the runtime
    // calls it as a scene starts, since a scene lays itself out once).
    virtual void AdoptWindowSize() {}

    // This device's measured and wrapped text, kept between frames.
    TextLayoutCache& textLayouts() { return layouts_; }

private:
    TextLayoutCache layouts_;
    bool fullscreen_ = false;
};

// What a backend plays sounds with. Voices are small integers; 0 is none.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual bool CreateClip(const std::string& path, const std::vector<uint8_t>& bytes, double& lengthSeconds,
                            std::shared_ptr<void>& native) = 0;
    virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual double Position(int voice) const = 0;  // seconds into the clip
    virtual void SetVolume(int voice, float volume) = 0;
    // Stereo position and distance of a playing voice; a new voice is flat.
    // Devices that cannot place sounds play them flat.
    virtual void Place(int /*voice*/, const SoundPlacement& /*placement*/) {}
    virtual void SetMuted(bool muted) = 0;
    virtual bool muted() const = 0;
    virtual void Advance(double seconds) = 0;  // headless clock; real devices ignore it
};

struct BackendEvents {
    bool quit = false;
    bool focusLost = false;
    bool focusGained = false;
    bool toggleFullscreen = false;  // F11 or Alt+Enter
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual bool headless() const = 0;
    virtual GraphicsDevice& graphics() = 0;
    virtual AudioDevice& audio() = 0;
    // Feeds Input with this frame's window events.
    virtual BackendEvents PollEvents() = 0;
    // Seconds since the previous call (real clock); headless returns its fixed step.
    virtual double FrameSeconds() = 0;
    // Holds or frees the system pointer. A device without one only keeps
    // what it was told, and how often it changed, for tests to read.
    virtual void SetPointerLocked(bool locked) {
        if (locked != pointerLocked_) ++pointerLockChanges_;
        pointerLocked_ = locked;
    }
    bool pointerLocked() const { return pointerLocked_; }
    int pointerLockChanges() const { return pointerLockChanges_; }

    // The backend frames run on (the runtime sets it), or none; the services
    // reach the running devices here.
    static Backend* Current();
    static void SetCurrent(Backend* backend);

private:
    bool pointerLocked_ = false;
    int pointerLockChanges_ = 0;
};

}  // namespace engine
