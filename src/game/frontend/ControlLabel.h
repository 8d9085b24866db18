#pragma once
#include "game/frontend/Control.h"

namespace zdr {

// A picture with a text and nothing more (titles, backgrounds).
class ControlLabel : public Control {
public:
    // A label takes no taps: they belong to the controls drawn over it.
    void LateUpdate() override {}
};

}  // namespace zdr
