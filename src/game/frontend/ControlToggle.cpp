/*
 * Flips an integer setting between 0 and 1 and keeps the picture offset in step with it, on a
 * press as well as on loading.
 */
#include "game/frontend/ControlToggle.h"

#include "common/Helpers.h"

namespace zdr {

bool ControlToggle::IsMouseOverControl() {
    if (ConfirmOpened) return false;
    const engine::Vector2 p = PointerPosition();
    return Helpers::PointInRect(p, HitRect()) || Helpers::PointInRect(p, UseMobileText ? TextMobileRect : TextRect);
}

void ControlToggle::DoWork() {
    TooltipControl = this;
    if (SettingType == zdr::SettingType::Int) {
        // A value other than 1 counts as off and becomes 1. Value and offset change before
        // Control::DoWork, so the base class works with the new state.
        IntValue = IntValue == 1 ? 0 : 1;
        TextureIndexDelta = IntValue == 1 ? 3 : 0;
    } else {
        TextureIndexDelta = 0;
    }
    Control::DoWork();
}

void ControlToggle::LoadValue() {
    Control::LoadValue();
    TextureIndexDelta = SettingType == zdr::SettingType::Int && IntValue == 1 ? 3 : 0;
}

}  // namespace zdr
