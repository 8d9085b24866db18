/*
 * Scales width and height separately, so a 1600x900 screen gives factors of 2 and 1.5.
 */
#include "game/demo/DemoCanvas.h"

#include "engine/core/Screen.h"

namespace zdr {

engine::Matrix2D DemoCanvas::Matrix() {
    return engine::Matrix2D::Scale(static_cast<float>(engine::Screen::width) / kWidth,
                                   static_cast<float>(engine::Screen::height) / kHeight);
}

}  // namespace zdr
