#pragma once
#include <cstdint>
#include <map>

#include "engine/backend/Backend.h"
#include "engine/math/Vector2.h"
#include "engine/sdl/SdlGamepad.h"

union SDL_Event;

namespace engine {

// Turns SDL events into Input injections, in the frame's pixels. The first
// finger down drives the mouse (so the GUI and touch 0 follow it); further
// fingers are touches 1, 2, ... F11 and Alt+Enter ask for full screen and
// reach the game as no key.
class SdlEventPump {
public:
    SdlEventPump(int width, int height);

    // The frame's pixel size, and how a window position (mouse positions
    // come in window units) becomes one of its pixels.
    struct Mapping {
        float scaleX = 1, offsetX = 0, scaleY = 1, offsetY = 0;
        float windowWidth = 0, windowHeight = 0;  // in window units; 0: the frame's size
    };
    void SetSurface(int width, int height, const Mapping& map);

    // A held pointer reports pushes, not places.
    void SetRelative(bool relative) { relative_ = relative; }

    BackendEvents Poll();
    // The controllers' pointer moves by the stick for this long (Poll does it with the real time).
    void TickGamepad(double seconds);
    // One event (Poll's step; tests push synthetic ones).
    void Handle(const SDL_Event& e, BackendEvents& out);

private:
    Vector2 FingerPosition(float nx, float ny) const;
    int FreeTouchId() const;

    Vector2 MousePosition(float x, float y) const;

    float width_;
    float height_;
    Mapping map_;
    bool hasPrimary_ = false;
    int64_t primary_ = 0;
    std::map<int64_t, int> touches_;  // SDL finger -> our touch id
    SdlGamepad gamepad_;
    uint64_t lastPoll_ = 0;  // ms
    bool relative_ = false;
};

}  // namespace engine
