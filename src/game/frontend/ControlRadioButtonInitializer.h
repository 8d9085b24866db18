#pragma once
#include "engine/core/Component.h"

namespace zdr {

class ControlRadioButtonGroup;

// Selects the level chosen last time whenever the level selection opens.
class ControlRadioButtonInitializer : public engine::Component {
public:
    engine::Ref<ControlRadioButtonGroup> RadioGroup;
    bool OnVacationSeason = false;

    // The level to select for a stored last level, counted from its
    // edition's first record (the first when it is out of reach).
    static int ButtonToSelect(int storedLastLevel, bool secondEdition, int buttonCount);
    // No level was played yet: the first card is selected.
    static constexpr int kNothingStored = -1000;

    void OnEnable() override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
