#pragma once
#include <cairo.h>

#include <string>

namespace artgen {

// The in-level HUD's pictures: the panel with its inventory wells, the anger
// meter, trick stars and the statue, the round buttons, the faces of the
// cast, speech and think bubbles, the score board and the trick-camera frame.
// The cairo space is `width` x `height` reference pixels.
class HudPainter {
public:
    enum class State { Hover, Normal, Pressed };
    static bool Has(const std::string& drawing);
    // Drawings that come as a button's three pictures.
    static bool IsButton(const std::string& drawing);
    static void Paint(cairo_t* cr, const std::string& drawing, double width, double height, State state);
};

}  // namespace artgen
