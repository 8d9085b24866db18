/*
 * Turns a pointer position or a key step into a share of the bar, 0 to 1, and shows that share by
 * cutting the picture. LateUpdate takes the input and sends it to SetShare, a drag by way of
 * DoWork; LoadValue goes the other way, from the stored number through Share. ShowValue gives the
 * screen and texture rectangles the same share, so the picture is cropped and not squeezed.
 */
#include "game/frontend/ControlSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "game/hud/MusicPlayer.h"
#include "game/frontend/MenuFocus.h"
#include "game/level/Level.h"

namespace zdr {

// A bar at x 100 and 200 wide gives 0.25 for a pointer at 150.
float ControlSlider::ValueAt(float pointerX, const engine::Rect& rect) {
    return rect.width > 0 ? std::fabs(pointerX - rect.x) / rect.width : 0;
}

void ControlSlider::Start() {
    ScreenUVRect = {0, 0, 1, 1};
    Control::Start();
    // Without a setting there is no stored share to show, so the bar starts full.
    if (!SettingControl) CalculatedScreenRect = HitRect();
}

void ControlSlider::ShowValue(float value) {
    CalculatedScreenRect = HitRect();
    CalculatedScreenRect.width *= value;
    ScreenUVRect.width = value;
}

void ControlSlider::LateUpdate() {
    using engine::Input;
    if (TakesFocus()) MenuFocus::Offer(*this, HitRect(), true);
    // A key step returns before the pointer is read, so one frame sets the value once. From 0.95 a
    // step up is clamped to 1.
    if (const int step = MenuFocus::SliderStep(*this); step != 0 && CanInput() && !Locked) {
        LastClick = SettingKey;
        MusicPlayer::SoundSliderTouchedLast = SettingKey == zdr::SettingKey::AudioLevel;
        SetShare(std::clamp(Share() + static_cast<float>(step) * kKeyStep, 0.f, 1.f));
        return;
    }
    // The held button is tested, not its lift, so the value follows the drag; a second finger
    // stops it.
    if (!CanInput() || Locked || Input::touchCount() != 1 || !Input::GetMouseButton(0)) return;
    if (!IsMouseOverControl()) return;
    if (Level::CurrentLevel && Level::CurrentLevel->IsExitConfirmationShown()) return;
    TooltipControl = this;
    LastClick = SettingKey;
    MusicPlayer::SoundSliderTouchedLast = SettingKey == zdr::SettingKey::AudioLevel;
    DoWork();
}

void ControlSlider::DoWork() { SetShare(ValueAt(PointerPosition().x, HitRect())); }

float ControlSlider::Share() const {
    const float v = SettingType == zdr::SettingType::Int ? static_cast<float>(IntValue) : FloatValue;
    return MaxValue > 0 ? std::clamp(v / MaxValue, 0.f, 1.f) : 0.f;
}

void ControlSlider::SetShare(float share) {
    if (!SettingControl) {
        ShowValue(share);
        Control::DoWork();
        return;
    }
    if (SettingType == zdr::SettingType::Int)
        IntValue = static_cast<int>(share * MaxValue);
    else
        FloatValue = share * MaxValue;
    // The bar is drawn from the stored number, not from the finger: with MaxValue 10 a share of
    // 0.37 is stored as the integer 3 and shown as 0.3.
    ShowValue(Share());
    Control::DoWork();
}

void ControlSlider::LoadValue() {
    Control::LoadValue();
    ShowValue(Share());
}

void ControlSlider::DrawTexture() {
    if (Background) engine::Gui::DrawTexture(HitRect(), Background);
    const auto& list = UseMobileTextures ? MobileTextures : Textures;
    if (list.empty()) return;
    const std::size_t i = TextureIndex >= 0 && static_cast<std::size_t>(TextureIndex) < list.size()
                              ? static_cast<std::size_t>(TextureIndex)
                              : 0;
    engine::Gui::DrawTextureWithTexCoords(CalculatedScreenRect, list[i], ScreenUVRect);
}

void ControlSlider::Reflect(engine::Reflector& r) {
    Control::Reflect(r);
    r.Field("Background", Background);
    r.Field("MaxValue", MaxValue);
}

}  // namespace zdr
