#pragma once
#include "game/frontend/Control.h"

namespace zdr {

// An on/off switch of an integer setting; pictures 0..2 show off, 3..5 on.
class ControlToggle : public Control {
public:
    bool IsMouseOverControl() override;
    void DoWork() override;
    void LoadValue() override;
};

}  // namespace zdr
