/*
 * Keeps a set of buttons exclusive by unselecting the others when one is pressed, and passes a
 * texture reload on to them; empty entries are skipped.
 */
#include "game/frontend/ControlRadioButtonGroup.h"

#include "game/frontend/ControlRadioButton.h"

namespace zdr {

void ControlRadioButtonGroup::RadioButtonPressed(ControlRadioButton* controlRadioButton) {
    for (const auto& b : RadioButtons)
        if (b && b.get() != controlRadioButton) b->Unselect();
}

void ControlRadioButtonGroup::LoadTextures() {
    for (const auto& b : RadioButtons)
        if (b) b->LoadTextures();
}

void ControlRadioButtonGroup::Reflect(engine::Reflector& r) { r.Field("RadioButtons", RadioButtons); }

}  // namespace zdr
