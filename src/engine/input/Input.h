#pragma once
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // pixels, y up from the bottom edge
    Vector2 deltaPosition;  // since last frame
    TouchPhase phase = TouchPhase::Began;
};

// A raw event of this frame, as the GUI passes see it (y down, pixels).
struct InputEvent {
    enum class Type { MouseDown, MouseUp, MouseDrag, MouseMove, KeyDown, KeyUp };
    Type type;
    Vector2 guiPosition;
    int button = 0;
    KeyCode key = KeyCode::None;
};

// Pointer, touches and keys for the current frame. Backends, scripted input
// and tests feed it through the same Inject* calls between BeginFrame and the
// frame's steps. The mouse emulates one touch (finger 0): Began on press,
// Moved/Stationary while held, Ended in the release frame.
class Input {
public:
    static Vector2 mousePosition();  // y up from the bottom
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static int touchCount();
    static Touch GetTouch(int index);  // a default Touch when out of range
    static bool GetKey(KeyCode k);
    static bool GetKeyDown(KeyCode k);
    static bool GetKeyUp(KeyCode k);
    static bool anyKeyDown();
    static const std::vector<InputEvent>& events();
    // A game controller's left stick, axes -1..1 with y down; it stays until moved.
    static Vector2 stick();
    // How far a locked pointer was pushed this frame (pixels, y up). A locked
    // pointer stays where it was: its pushes reach nothing but this, whether
    // a button is held or not.
    static Vector2 pointerMotion();
    // The game's wish to hold the system pointer (hidden, confined, reporting
    // motion only). The runtime gives it to the backend while the window has
    // the focus, and a new scene starts without it.
    static void SetPointerLocked(bool locked);
    static bool pointerLocked();

    // Feeding. Positions are in screen pixels with y DOWN (as windows report).
    static void SetScreenHeight(float h);
    static void BeginFrame();  // ends last frame's Down/Up/Ended states
    static void InjectMouseMove(Vector2 screenPos);
    static void InjectMouseButton(int button, bool down, Vector2 screenPos);
    static void InjectKey(KeyCode k, bool down);
    static void InjectStick(Vector2 axes);
    // A locked pointer's push in screen pixels, y DOWN.
    static void InjectPointerMotion(Vector2 delta);
    // A real touch (touch screens); finger ids other than 0 stay apart from the mouse.
    static void InjectTouch(int fingerId, TouchPhase phase, Vector2 screenPos);
    static void Reset();
};

}  // namespace engine
