/*
 * Keeps one process-wide input state that the Inject calls write and the query methods read. Mouse
 * and key changes update the polled state and also append an InputEvent, so code that polls and
 * code that walks the events see the same frame. BeginFrame must run before a frame's injections,
 * because it wipes the one-frame flags and the events. Positions arrive y down; polled ones are
 * flipped to y up, while events keep them as they came. Touches from InjectTouch add no events and
 * leave the mouse alone.
 */
#include "engine/input/Input.h"

#include <array>
#include <map>

namespace engine {
namespace {

constexpr int kButtons = 3;

struct TouchState {
    Touch touch;
    // Where the touch was when the frame began, or where it was pressed; deltas count from here.
    Vector2 lastPosition;
    bool movedThisFrame = false;
};

struct State {
    float screenHeight = 600;
    Vector2 mouse;  // y up
    Vector2 stick;  // y down
    Vector2 motion;  // y up, this frame's pushes of a locked pointer
    bool pointerLocked = false;
    std::array<bool, kButtons> held{}, down{}, up{};
    std::map<KeyCode, bool> keyHeld, keyDown, keyUp;
    std::map<int, TouchState> touches;  // by finger id, so the order is stable
    std::vector<InputEvent> events;
};

State& S() {
    static State s;
    return s;
}

// At height 600, y 100 becomes 500. Stored positions are not converted again, so the height has to
// be set before positions are injected.
Vector2 ToYUp(Vector2 p) { return {p.x, S().screenHeight - p.y}; }

bool ValidButton(int b) { return b >= 0 && b < kButtons; }

void TouchBegin(int finger, Vector2 posYUp) {
    TouchState& t = S().touches[finger];
    t.touch = Touch{finger, posYUp, {}, TouchPhase::Began};
    t.lastPosition = posYUp;
    t.movedThisFrame = true;
}

void TouchMove(int finger, Vector2 posYUp) {
    auto it = S().touches.find(finger);
    if (it == S().touches.end()) return;
    TouchState& t = it->second;
    // An ended touch stays ended for the rest of its frame.
    if (t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled) return;
    t.touch.position = posYUp;
    // Measured from the frame's start, so several reports add up: from x 10, moves to 14 and then
    // 19 give 9, not 5.
    t.touch.deltaPosition = posYUp - t.lastPosition;
    // A report without movement leaves a held touch Stationary.
    if (t.touch.phase != TouchPhase::Began && !(posYUp == t.lastPosition)) t.touch.phase = TouchPhase::Moved;
    t.movedThisFrame = true;
}

// The entry stays in the map so the frame can still read the final phase; the next BeginFrame
// removes it.
void TouchEnd(int finger, Vector2 posYUp, TouchPhase phase) {
    auto it = S().touches.find(finger);
    if (it == S().touches.end()) return;
    it->second.touch.position = posYUp;
    it->second.touch.deltaPosition = posYUp - it->second.lastPosition;
    it->second.touch.phase = phase;
}

}  // namespace

Vector2 Input::mousePosition() { return S().mouse; }
Vector2 Input::stick() { return S().stick; }
void Input::InjectStick(Vector2 axes) { S().stick = axes; }
Vector2 Input::pointerMotion() { return S().motion; }
// Pushes within a frame add up. Being a distance, a push only changes sign in y and needs no
// screen height.
void Input::InjectPointerMotion(Vector2 delta) { S().motion = S().motion + Vector2{delta.x, -delta.y}; }
void Input::SetPointerLocked(bool locked) { S().pointerLocked = locked; }
bool Input::pointerLocked() { return S().pointerLocked; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && S().held[b]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().down[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().up[b]; }

namespace {
bool Held(const std::map<KeyCode, bool>& keys, KeyCode k) {
    auto it = keys.find(k);
    return it != keys.end() && it->second;
}
}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

// The index counts through the touches in finger id order and is no finger id: with fingers 2 and
// 5 down, index 1 is finger 5.
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) return {};
    auto it = S().touches.begin();
    std::advance(it, index);
    return it->second.touch;
}

// Asking adds no entry: the per-frame maps start empty every frame, and a
// question a frame would otherwise cost an allocation a frame.
bool Input::GetKey(KeyCode k) { return Held(S().keyHeld, k); }
bool Input::GetKeyDown(KeyCode k) { return Held(S().keyDown, k); }
bool Input::GetKeyUp(KeyCode k) { return Held(S().keyUp, k); }
// Mouse buttons count as keys here; touches from InjectTouch do not.
bool Input::anyKeyDown() {
    for (auto& [k, v] : S().keyDown)
        if (v) return true;
    for (bool d : S().down)
        if (d) return true;
    return false;
}

const std::vector<InputEvent>& Input::events() { return S().events; }

void Input::SetScreenHeight(float h) { S().screenHeight = h; }

void Input::BeginFrame() {
    State& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.keyDown.clear();
    s.keyUp.clear();
    s.events.clear();
    s.motion = {};
    for (auto it = s.touches.begin(); it != s.touches.end();) {
        TouchPhase p = it->second.touch.phase;
        if (p == TouchPhase::Ended || p == TouchPhase::Canceled) {
            it = s.touches.erase(it);
            continue;
        }
        // Began lasts one frame as well, and a moved touch counts as resting until the next
        // report.
        it->second.touch.phase = TouchPhase::Stationary;
        it->second.touch.deltaPosition = {};
        it->second.lastPosition = it->second.touch.position;
        it->second.movedThisFrame = false;
        ++it;
    }
}

void Input::InjectMouseMove(Vector2 screenPos) {
    State& s = S();
    s.mouse = ToYUp(screenPos);
    bool dragging = s.held[0] || s.held[1] || s.held[2];
    s.events.push_back({dragging ? InputEvent::Type::MouseDrag : InputEvent::Type::MouseMove, screenPos});
    if (s.held[0]) TouchMove(0, s.mouse);
}

void Input::InjectMouseButton(int button, bool down, Vector2 screenPos) {
    if (!ValidButton(button)) return;
    State& s = S();
    s.mouse = ToYUp(screenPos);
    // Only a change counts, so a repeated press adds no event. A press and release within one
    // frame leave down and up both set and held false, so a quick click is not lost.
    if (down && !s.held[button]) {
        s.held[button] = true;
        s.down[button] = true;
        s.events.push_back({InputEvent::Type::MouseDown, screenPos, button});
        if (button == 0) TouchBegin(0, s.mouse);
    } else if (!down && s.held[button]) {
        s.held[button] = false;
        s.up[button] = true;
        s.events.push_back({InputEvent::Type::MouseUp, screenPos, button});
        if (button == 0) TouchEnd(0, s.mouse, TouchPhase::Ended);
    }
}

void Input::InjectKey(KeyCode k, bool down) {
    State& s = S();
    // A key reported down again while held gives no second KeyDown.
    if (down && !s.keyHeld[k]) {
        s.keyHeld[k] = true;
        s.keyDown[k] = true;
        s.events.push_back({InputEvent::Type::KeyDown, {}, 0, k});
    } else if (!down && s.keyHeld[k]) {
        s.keyHeld[k] = false;
        s.keyUp[k] = true;
        s.events.push_back({InputEvent::Type::KeyUp, {}, 0, k});
    }
}

void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 screenPos) {
    Vector2 p = ToYUp(screenPos);
    switch (phase) {
        case TouchPhase::Began: TouchBegin(fingerId, p); break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: TouchMove(fingerId, p); break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled: TouchEnd(fingerId, p, phase); break;
    }
}

void Input::Reset() {
    float h = S().screenHeight;
    // Held buttons and keys are dropped without an up flag or event.
    S() = State{};
    S().screenHeight = h;
}

}  // namespace engine
