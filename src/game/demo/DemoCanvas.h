#pragma once
#include "engine/math/Matrix2D.h"

namespace zdr {

// The demo is laid out on an 800x600 sheet and stretched to the screen.
class DemoCanvas {
public:
    static constexpr float kWidth = 800;
    static constexpr float kHeight = 600;
    static engine::Matrix2D Matrix();
};

}  // namespace zdr
