/*
 * Opens and closes controllers as they come and go, and turns their events into keys, pointer
 * presses and stick positions. Handle just stores the axes; the pointer moves in Tick, which has
 * to be called regularly because a stick held still sends no new events. The open controllers
 * share one pair of axes, so the last to report wins.
 */
#include "engine/sdl/SdlGamepad.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/GamepadButtons.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// The range is lopsided: -32768 / 32767 falls just below -1, hence the clamp.
float Axis(Sint16 v) { return std::clamp(static_cast<float>(v) / 32767.f, -1.f, 1.f); }

}  // namespace

SdlGamepad::~SdlGamepad() {
    for (auto& [id, pad] : open_) SDL_GameControllerClose(pad);
}

bool SdlGamepad::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
            if (!pad) {
                Log::Warning("gamepad: cannot open controller ", e.cdevice.which, ": ", SDL_GetError());
                return true;
            }
            // An added event carries a device index, a removed one the instance id, so the map is
            // keyed by the id.
            const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            if (open_.contains(id)) {
                // SDL counts opens of the same controller; this gives back the extra one and
                // leaves the first open.
                SDL_GameControllerClose(pad);
                return true;
            }
            open_[id] = pad;
            const char* name = SDL_GameControllerName(pad);
            Log::Info("gamepad: ", name ? name : "a controller", " connected");
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = open_.find(e.cdevice.which); it != open_.end()) {
                SDL_GameControllerClose(it->second);
                open_.erase(it);
            }
            // A controller unplugged with its stick pushed sends no return to centre; without this
            // the pointer would drift on.
            axisX_ = axisY_ = 0;
            Input::InjectStick({});
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) axisX_ = Axis(e.caxis.value);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) axisY_ = Axis(e.caxis.value);
            // An event brings one axis, so the other comes from what was stored.
            Input::InjectStick({axisX_, axisY_});
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            Button(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        default: return false;
    }
}

void SdlGamepad::Button(int button, bool down) {
    GamepadButton b;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: b = GamepadButton::A; break;
        case SDL_CONTROLLER_BUTTON_B: b = GamepadButton::B; break;
        case SDL_CONTROLLER_BUTTON_START: b = GamepadButton::Start; break;
        case SDL_CONTROLLER_BUTTON_X: b = GamepadButton::X; break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: b = GamepadButton::DpadUp; break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: b = GamepadButton::DpadDown; break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: b = GamepadButton::DpadLeft; break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: b = GamepadButton::DpadRight; break;
        // Buttons not listed do nothing, though Handle still takes their events.
        default: return;
    }
    if (const std::optional<KeyCode> key = GamepadButtons::KeyOf(b)) {
        Input::InjectKey(*key, down);
        return;
    }
    // A tap where the pointer is: the mouse's place when the stick has not moved it.
    Input::InjectMouseButton(0, down, stick_.TapPoint(height_));
}

bool SdlGamepad::Tick(double seconds, float width, float height) {
    // Kept for Button, which needs the frame's height for a tap but is not told it.
    height_ = height;
    return stick_.Tick({axisX_, axisY_}, seconds, width, height);
}

}  // namespace engine
