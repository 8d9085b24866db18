#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

namespace zdr {

class Control;

// The keyboard's (and the game controller's) way through a menu: Down, Tab
// and Right move the focus to the next control on screen (top to bottom,
// left to right), Up and Left back; Return or Space presses the focused one
// as a tap would. On a slider Left and Right move its value. A mouse press
// takes the focus away; a question in front stops it.
class MenuFocus {
public:
    // A control that can take the focus offers itself every frame it is on
    // screen and usable (from its LateUpdate); the first offer of a frame
    // reads that frame's keys.
    static void Offer(Control& control, const engine::Rect& rect, bool slider = false);
    static bool Focused(const Control& control);
    // Return or Space pressed the focused control this frame.
    static bool Pressed(const Control& control);
    // A focused slider's step this frame: -1, 0 or 1.
    static int SliderStep(const Control& control);
    // Moves and presses as the keys would (the game controller's buttons come here).
    static void Next();
    static void Previous();
    static void Press();
    static void ResetClassState();

private:
    struct Entry {
        engine::Ref<Control> control;
        engine::Rect rect;
        bool slider = false;
    };
    static void BeginFrame(long frame);
    static void Move(int by);
    static const Entry* FocusedEntry();

    static inline long frame_ = -1;
    static inline std::vector<Entry> offered_;   // this frame's
    static inline std::vector<Entry> shown_;     // last frame's, in screen order
    static inline engine::Ref<Control> focused_;
    static inline engine::Ref<Control> pressed_;
    static inline long pressedFrame_ = -1;
    static inline int step_ = 0;
    static inline long stepFrame_ = -1;
};

}  // namespace zdr
