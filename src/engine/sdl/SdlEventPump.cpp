/*
 * Drains SDL's queue, turns what it finds into Input injections in frame pixels, and gathers quit,
 * focus and full screen requests for the caller. The gamepad is offered an event first; what it
 * does not take is sorted by type. Window positions go through the Mapping last given to
 * SetSurface, so it must be given anew when the window or frame changes size. Once the queue is
 * empty, the stick moves the pointer by the real time since the last Poll.
 */
#include "engine/sdl/SdlEventPump.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/sdl/SdlKeyMap.h"

namespace engine {
namespace {

// Ours: 0 left, 1 right, 2 middle.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        // Other buttons have no index; Handle drops them.
        default: return -1;
    }
}

}  // namespace

SdlEventPump::SdlEventPump(int width, int height)
    : width_(static_cast<float>(width)), height_(static_cast<float>(height)) {
    // Fingers are handled here; SDL's own mouse copies of them would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The reverse as well: a mouse click must not also arrive as a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

BackendEvents SdlEventPump::Poll() {
    BackendEvents out;
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e, out);
    // Read after the queue is drained, so the stick moves by the axis values that just came in.
    // The first Poll only records the time. Later, a gap of 16 ms ticks 0.016 s, while one of 3 s
    // is cut to 0.1 s.
    const uint64_t now = SDL_GetTicks64();
    // A long stall (a load, a breakpoint) is not a long push of the stick.
    if (lastPoll_ != 0) TickGamepad(std::min(0.1, static_cast<double>(now - lastPoll_) / 1000.0));
    lastPoll_ = now;
    return out;
}

void SdlEventPump::TickGamepad(double seconds) {
    // With the stick at rest the cursor is left alone, or it would be pulled away from the mouse.
    if (!gamepad_.Tick(seconds, width_, height_)) return;
    // The desktop's cursor goes along, so the player sees where the stick points.
    if (SDL_Window* window = SDL_GetKeyboardFocus()) {
        const Vector2 p = gamepad_.pointer();
        // The inverse of MousePosition: at scale 2 and offset -100, frame x 300 is window x (300 +
        // 100) / 2 = 200.
        SDL_WarpMouseInWindow(window, static_cast<int>((p.x - map_.offsetX) / map_.scaleX),
                              static_cast<int>((p.y - map_.offsetY) / map_.scaleY));
    }
}

void SdlEventPump::SetSurface(int width, int height, const Mapping& map) {
    width_ = static_cast<float>(width);
    height_ = static_cast<float>(height);
    map_ = map;
}

// Fingers come as 0..1 across the window.
Vector2 SdlEventPump::FingerPosition(float nx, float ny) const {
    // Until a Mapping brings a window size, the frame's own size stands in, which fits the default
    // scale of 1.
    const float w = map_.windowWidth > 0 ? map_.windowWidth : width_;
    const float h = map_.windowHeight > 0 ? map_.windowHeight : height_;
    // From here a finger is placed like the mouse: 0.5 across a window 800 units wide is 400,
    // which scale 2 and offset 0 make frame x 800.
    return MousePosition(nx * w, ny * h);
}

Vector2 SdlEventPump::MousePosition(float x, float y) const {
    return {x * map_.scaleX + map_.offsetX, y * map_.scaleY + map_.offsetY};
}

int SdlEventPump::FreeTouchId() const {
    // The lowest id not held, from 1 because the first finger acts as touch 0. With 1 and 3 down,
    // the next finger gets 2.
    for (int id = 1;; ++id) {
        bool used = false;
        for (auto& [finger, ours] : touches_) used = used || ours == id;
        if (!used) return id;
    }
}

void SdlEventPump::Handle(const SDL_Event& e, BackendEvents& out) {
    if (gamepad_.Handle(e)) return;
    switch (e.type) {
        case SDL_QUIT: out.quit = true; break;
        case SDL_APP_WILLENTERBACKGROUND: out.focusLost = true; break;
        case SDL_APP_DIDENTERFOREGROUND: out.focusGained = true; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.focusLost = true;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) out.focusGained = true;
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // A push is a difference between two places, so the scale applies but the offset must
            // not: 5 units at scale 2 are 10 pixels.
            if (relative_) {
                Input::InjectPointerMotion({static_cast<float>(e.motion.xrel) * map_.scaleX,
                                            static_cast<float>(e.motion.yrel) * map_.scaleY});
                break;
            }
            Input::InjectMouseMove(MousePosition(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int b = ButtonIndex(e.button.button);
            if (e.button.which == SDL_TOUCH_MOUSEID || b < 0) break;
            Input::InjectMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN, MousePosition(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        }
        case SDL_FINGERDOWN: {
            Vector2 p = FingerPosition(e.tfinger.x, e.tfinger.y);
            if (!hasPrimary_) {
                hasPrimary_ = true;
                primary_ = e.tfinger.fingerId;
                // The move goes in before the press, since a finger lands without having hovered
                // there.
                Input::InjectMouseMove(p);
                Input::InjectMouseButton(0, true, p);
            } else {
                int id = FreeTouchId();
                touches_[e.tfinger.fingerId] = id;
                Input::InjectTouch(id, TouchPhase::Began, p);
            }
            break;
        }
        case SDL_FINGERMOTION: {
            Vector2 p = FingerPosition(e.tfinger.x, e.tfinger.y);
            if (hasPrimary_ && e.tfinger.fingerId == primary_) {
                Input::InjectMouseMove(p);
            } else if (auto it = touches_.find(e.tfinger.fingerId); it != touches_.end()) {
                Input::InjectTouch(it->second, TouchPhase::Moved, p);
            }
            break;
        }
        case SDL_FINGERUP: {
            Vector2 p = FingerPosition(e.tfinger.x, e.tfinger.y);
            if (hasPrimary_ && e.tfinger.fingerId == primary_) {
                // Fingers still down stay touches; the next one to land becomes the mouse.
                hasPrimary_ = false;
                Input::InjectMouseButton(0, false, p);
            } else if (auto it = touches_.find(e.tfinger.fingerId); it != touches_.end()) {
                Input::InjectTouch(it->second, TouchPhase::Ended, p);
                // Erased after the injection, which still needs the id; from now on FreeTouchId
                // may hand it out again.
                touches_.erase(it);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The system's repeats of a held key are dropped, so holding F11 does not keep
            // toggling.
            if (e.key.repeat) break;
            const SDL_Keycode sym = e.key.keysym.sym;
            const bool enter = sym == SDLK_RETURN || sym == SDLK_KP_ENTER;
            if (sym == SDLK_F11 || (enter && (e.key.keysym.mod & KMOD_ALT))) {
                if (e.type == SDL_KEYDOWN) out.toggleFullscreen = true;
                break;
            }
            KeyCode k = SdlKeyMap::FromSdl(e.key.keysym.sym);
            if (k != KeyCode::None) Input::InjectKey(k, e.type == SDL_KEYDOWN);
            break;
        }
        default: break;
    }
}

}  // namespace engine
