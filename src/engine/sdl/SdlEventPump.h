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

    // The frame's pixel size, and its pixels per window unit (mouse
    // positions come in window units).
    void SetSurface(int width, int height, float pixelsPerPointX, float pixelsPerPointY);

    BackendEvents Poll();
    // The controllers' pointer moves by the stick for this long (Poll does it with the real time).
    void TickGamepad(double seconds);
    // One event (Poll's step; tests push synthetic ones).
    void Handle(const SDL_Event& e, BackendEvents& out);

private:
    Vector2 FingerPosition(float nx, float ny) const;
    int FreeTouchId() const;

    Vector2 MousePosition(int x, int y) const;

    float width_;
    float height_;
    float scaleX_ = 1, scaleY_ = 1;
    bool hasPrimary_ = false;
    int64_t primary_ = 0;
    std::map<int64_t, int> touches_;  // SDL finger -> our touch id
    SdlGamepad gamepad_;
    uint64_t lastPoll_ = 0;  // ms
};

}  // namespace engine
