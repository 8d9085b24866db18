#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace zdr {

class ControlRadioButton;

// The level cards of one level selection; one of them is selected.
class ControlRadioButtonGroup : public engine::Component {
public:
    std::vector<engine::Ref<ControlRadioButton>> RadioButtons;

    void RadioButtonPressed(ControlRadioButton* controlRadioButton);
    // Every card reads its record again (after a reset of the records).
    void LoadTextures();

    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
