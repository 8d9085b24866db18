/*
 * Runs a menu widget through its life. Start turns screen fractions into pixels, translates the
 * texts and loads a bound setting; OnGUI draws the picture, focus ring, text and path; LateUpdate
 * decides whether the widget was activated and calls DoWork, which stores the setting. Drawing and
 * hit testing share HitRect, so what is seen is what is pressed. Static frame numbers, shared by
 * all controls, keep one tap from acting twice and one press from clicking twice.
 */
#include <algorithm>

#include "game/frontend/GameIntroAnimation.h"
#include "game/hud/MusicPlayer.h"
#include "game/core/InputManager.h"
#include "game/frontend/Control.h"

#include "common/Helpers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "game/progress/ProgressStore.h"
#include "game/frontend/ControlWindow.h"
#include "game/frontend/MenuFocus.h"
#include "game/core/LocalizationManager.h"
#include "game/level/Level.h"
#include "game/level/LevelLoader.h"

namespace zdr {

using engine::Input;

void Control::SetObjectActive(engine::GameObject* obj, bool isActive) {
    if (!obj) return;
    obj->SetActive(isActive);
    for (std::size_t i = 0; i < obj->childCount(); ++i) obj->child(i)->SetActive(isActive);
    // Hiding an object that carries a ControlWindow also drops the shared tooltip control, so it
    // does not outlast its window.
    if (!isActive && obj->GetComponent<ControlWindow>()) TooltipControl.reset();
}

// With no current level, or a level without a loader, nothing can be loading, so input is allowed.
bool Control::CanInput() {
    const Level* level = Level::CurrentLevel.get();
    const zdr::LevelLoader* loader = level ? level->LevelLoader.get() : nullptr;
    return !(loader && loader->IsLoadingLevel);
}

// A touch wins over the mouse; the mouse position counts only while no finger is down.
engine::Vector2 Control::PointerPosition() {
    return Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition();
}

void Control::Activate() {
    if (SettingControl) LoadValue();
}

// Begins from the pixel rectangles that Start kept, so a language without its own entry gets the
// defaults back rather than those of the language before it. The first matching entry wins.
void Control::SwitchTextRect() {
    TextRect = _TextRect;
    TextMobileRect = _TextMobileRect;
    for (const MultiLangAdjust& m : MultiLangTextRect) {
        if (static_cast<int>(m.CurrLanguage) != Level::GameLanguage) continue;
        TextRect = m.TextRect;
        TextMobileRect = m.TextMobileRect;
        return;
    }
}

void Control::CheckLanguage() { SwitchTextRect(); }

// Adds the two screen ratios and multiplies by 10. With defaults of 1024 by 768, a screen of that
// size gives (1 + 1) * 10 = 20, and one of 2048 by 1536 gives 40. A default of 0 or less adds
// nothing instead of dividing by zero.
float Control::CalculateFontSize() {
    CalculatedtHeight = DefaultHeight > 0 ? static_cast<float>(engine::Screen::height) / DefaultHeight : 0;
    CalculatedtWidth = DefaultWidth > 0 ? static_cast<float>(engine::Screen::width) / DefaultWidth : 0;
    FontSize = (CalculatedtHeight + CalculatedtWidth) * 10;
    return FontSize;
}

// The order matters: the text rectangles are converted before they are copied as the defaults, and
// the language entries before SwitchTextRect picks one. The conversion is done in place, so
// running this twice would scale pixels again. DontDrawPercentages spares only the two plain text
// rectangles; the language entries are converted regardless.
void Control::Start() {
    Helpers::AdjustRectangle(ScreenRect);
    Helpers::AdjustRectangle(ScreenMobileRect);
    if (!DontDrawPercentages) {
        Helpers::AdjustRectangle(TextRect);
        Helpers::AdjustRectangle(TextMobileRect);
    }
    Helpers::AdjustRectangle(TooltipRect);
    Helpers::AdjustRectangle(TooltipMobileRect);
    Helpers::AdjustRectangle(PathRect);
    _TextRect = TextRect;
    _TextMobileRect = TextMobileRect;
    for (MultiLangAdjust& m : MultiLangTextRect) {
        Helpers::AdjustRectangle(m.TextRect);
        Helpers::AdjustRectangle(m.TextMobileRect);
    }
    SwitchTextRect();
    LoadLocalizationData();
    if (SettingControl) LoadValue();
    TooltipStyle.fontSize = static_cast<int>(CalculateFontSize());
}

// Each field holds a text key before this call and the looked-up text after it.
void Control::LoadLocalizationData() {
    TextString = LocalizationManager::GetString(TextString);
    TextStringMobile = LocalizationManager::GetString(TextStringMobile);
    Tooltip = LocalizationManager::GetString(Tooltip);
    ToolTipMobile = LocalizationManager::GetString(ToolTipMobile);
}

void Control::OnGUI() {
    if (!CanInput()) return;
    Helpers::SetGUIDepth(Depth);
    CheckTextureIndex();
    // A locked control is drawn faded.
    if (Locked) engine::Gui::color = {1, 1, 1, 0.45f};
    DrawTexture();
    DrawFocus();
    DrawText();
    DrawPath();
    // Back to full white, or the fade of a locked control would spill onto whatever is drawn next.
    engine::Gui::color = {1, 1, 1, 1};
}

bool Control::IsMouseOverControl() { return !ConfirmOpened && Helpers::PointInRect(PointerPosition(), HitRect()); }

// Needs exactly one finger: a second finger, or a mouse position with no touch, is not a hover.
bool Control::IsMouseHovering() { return Input::touchCount() == 1 && IsMouseOverControl(); }

// Picks the picture from the touch phase: TextureIndexDelta at rest and two further on while
// pressed. With a delta of 3 that is picture 3 and picture 5. The click sounds only in the phase
// where the finger comes down, not while it rests or moves.
void Control::CheckTextureIndex() {
    if (IsMouseHovering()) {
        switch (Input::GetTouch(0).phase) {
            case engine::TouchPhase::Began:
                PlayClick();
                TextureIndex = TextureIndexDelta + 2;
                break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary: TextureIndex = TextureIndexDelta + 2; break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled: TextureIndex = TextureIndexDelta; break;
        }
        return;
    }
    TextureIndex = TextureIndexDelta;
    IsPressed = false;
}

void Control::PlayClick() {
    // Every GUI pass of the frame sees the press; it clicks once.
    if (clickFrame_ == engine::Time::frameCount) return;
    // The frame is claimed before the audio checks, and the number is shared, so two overlapping
    // controls give one click between them.
    clickFrame_ = engine::Time::frameCount;
    // Not while the menu's own intro is still up.
    const GameIntroAnimation* intro = Level::IntroAnim.get();
    if (!Level::AudioEnabled || !intro || intro->enabled()) return;
    // The level holds its player under a broader type; if it is not this MusicPlayer, the press
    // stays silent.
    if (auto* music = dynamic_cast<MusicPlayer*>(Level::MusicPlayer.get())) music->PlayClickSound();
}

void Control::DrawTexture() {
    const auto& list = UseMobileTextures ? MobileTextures : Textures;
    if (list.empty()) return;
    // An index past the pictures (a toggle with fewer states) shows the first.
    const std::size_t i = TextureIndex >= 0 && static_cast<std::size_t>(TextureIndex) < list.size()
                              ? static_cast<std::size_t>(TextureIndex)
                              : 0;
    engine::Gui::DrawTexture(HitRect(), list[i]);
}

// Draws the caption, and the tooltip once the finger has rested for two seconds. The time is real
// time, so it also runs in a paused game.
void Control::DrawText() {
    const bool hovered = IsMouseHovering();
    const bool repaint = engine::GuiEvent::current().type == engine::EventType::Repaint;
    // GUI code runs for several events in a frame, so time is added on Repaint only; otherwise the
    // two seconds would pass too quickly.
    if (hovered && repaint) SecondCountAux += engine::Time::unscaledDeltaTime;
    if (!hovered) SecondCountAux = 0;
    const bool showTip = hovered && SecondCountAux >= 2;
    auto tip = [&] {
        if (UseMobileToolTip)
            Helpers::DrawLabel(TooltipMobileRect, ToolTipMobile, TooltipStyle);
        else
            Helpers::DrawLabel(TooltipRect, Tooltip, TooltipStyle);
    };
    if (!UseMobileText) {
        Helpers::DrawLabel(TextBox(TextRect), TextString, hovered ? HoverTextStyle : TextStyle);
    } else if (hovered) {
        Helpers::DrawLabel(TextBox(TextMobileRect), TextStringMobile, HoverTextStyle);
    } else {
        // The style follows the picture as well as the finger. A selected language button holds
        // its picture at 2, so with a delta of 0 its text stays in the hover style with no finger
        // on it.
        Helpers::DrawLabel(TextBox(TextMobileRect), TextStringMobile,
                           TextureIndex == TextureIndexDelta + 2 ? HoverTextStyle : TextStyle);
    }
    if (showTip) tip();
}

void Control::DrawPath() {
    if (engine::GuiEvent::current().type == engine::EventType::Repaint && PathTexture)
        engine::Gui::DrawTexture(PathRect, PathTexture);
}

// Stores the current frame number, so the mark lapses by itself on the next frame and needs no
// clearing.
void Control::ConsumeTap() { actedFrame_ = engine::Time::frameCount; }

bool Control::TapConsumed() { return actedFrame_ == engine::Time::frameCount; }

// Answers true at most once a frame across all controls, since whoever gets true has claimed the
// frame. Calling it is therefore not a mere query: a caller that gets true has to do the work, as
// no other control will.
bool Control::ShouldAct() {
    if (MenuFocus::Pressed(*this)) {
        if (!CanInput() || Locked || actedFrame_ == engine::Time::frameCount) return false;
        if (Level::CurrentLevel && Level::CurrentLevel->IsExitConfirmationShown()) return false;
        actedFrame_ = engine::Time::frameCount;
        // The keyboard has no touch phase to trigger the click in CheckTextureIndex, so it is
        // played here. The touch path below leaves it out, having clicked when the finger came
        // down.
        PlayClick();
        return true;
    }
    if (!CanInput() || Input::touchCount() != 1 || !InputManager::GetMouseButtonUp(0)) return false;
    if (Locked || !IsMouseOverControl()) return false;
    if (Level::CurrentLevel && Level::CurrentLevel->IsExitConfirmationShown()) return false;
    if (actedFrame_ == engine::Time::frameCount) return false;
    actedFrame_ = engine::Time::frameCount;
    return true;
}

// A zero-sized rectangle has no place for the ring, and a locked control could not act, so neither
// is offered to the keyboard.
bool Control::TakesFocus() const {
    const engine::Rect& r = HitRect();
    return !Locked && r.width > 0 && r.height > 0;
}

// The control offers itself for focus before ShouldAct asks whether it was pressed. A subclass
// that overrides this with nothing gives up both focus and taps.
void Control::LateUpdate() {
    if (TakesFocus()) MenuFocus::Offer(*this, HitRect());
    if (ShouldAct()) DoWork();
}

void Control::DrawFocus() {
    if (!MenuFocus::Focused(*this) || engine::GuiEvent::current().type != engine::EventType::Repaint) return;
    const engine::Rect& r = HitRect();
    // The ring is a two-hundredth of the screen height but at least 2 pixels: 5.4 at a height of
    // 1080, and 2 at 300, where the share would be 1.5.
    const float t = std::max(2.f, static_cast<float>(engine::Screen::height) / 200);
    const engine::Color ring{1, 0.93f, 0.35f, 1};
    // The top and bottom bars reach past both sides by the ring's thickness, which fills the
    // corners; the side bars then need only the picture's height.
    engine::Gui::FillRect({r.x - t, r.y - t, r.width + 2 * t, t}, ring);
    engine::Gui::FillRect({r.x - t, r.yMax(), r.width + 2 * t, t}, ring);
    engine::Gui::FillRect({r.x - t, r.y, t, r.height}, ring);
    engine::Gui::FillRect({r.xMax(), r.y, t, r.height}, ring);
}

void Control::SaveValue() {
    const std::string key = SettingKeyName(SettingKey);
    switch (SettingType) {
        case zdr::SettingType::Int: ProgressStore::Current().SetInt(key, IntValue); break;
        case zdr::SettingType::Float: ProgressStore::Current().SetFloat(key, FloatValue); break;
        case zdr::SettingType::String: ProgressStore::Current().SetString(key, StringValue); break;
    }
    // Settings are kept as soon as they change.
    ProgressStore::Current().Save();
}

// The value goes into the store before the level is told to load its settings, so the new one is
// already there. A control without a setting does nothing here; subclasses add their own work.
void Control::DoWork() {
    if (!CanInput() || !SettingControl) return;
    SaveValue();
    if (ApplySettings && Level::CurrentLevel) Level::CurrentLevel->LoadSettings();
}

// Reads only the value that matches SettingType; the other two fields keep what they had. A string
// that was never stored comes back empty.
void Control::LoadValue() {
    const std::string key = SettingKeyName(SettingKey);
    switch (SettingType) {
        case zdr::SettingType::Int: IntValue = ProgressStore::Current().GetInt(key, DefaultInt); break;
        case zdr::SettingType::Float:
            // An integer default cannot say 0.5, the sensitivity's own default.
            FloatValue = ProgressStore::Current().GetFloat(
                key, DefaultFloat >= 0 ? DefaultFloat : static_cast<float>(DefaultInt));
            break;
        case zdr::SettingType::String: StringValue = ProgressStore::Current().GetString(key, ""); break;
    }
}

void Control::Reflect(engine::Reflector& r) {
    r.Field("Textures", Textures);
    r.Field("UseMobileTextures", UseMobileTextures);
    r.Field("MobileTextures", MobileTextures);
    r.Field("TextureIndex", TextureIndex);
    r.Field("TextureIndexDelta", TextureIndexDelta);
    r.Field("ScreenRect", ScreenRect);
    r.Field("ScreenMobileRect", ScreenMobileRect);
    r.Field("TextRect", TextRect);
    r.Field("TextMobileRect", TextMobileRect);
    r.Field("TooltipRect", TooltipRect);
    r.Field("TooltipMobileRect", TooltipMobileRect);
    r.Field("PathRect", PathRect);
    r.Field("DontDrawPercentages", DontDrawPercentages);
    r.Field("MultiLangTextRect", MultiLangTextRect);
    r.Field("UseMobileText", UseMobileText);
    r.Field("TextString", TextString);
    r.Field("TextStringMobile", TextStringMobile);
    r.Field("Tooltip", Tooltip);
    r.Field("ToolTipMobile", ToolTipMobile);
    r.Field("UseMobileToolTip", UseMobileToolTip);
    r.Field("TextStyle", TextStyle);
    r.Field("HoverTextStyle", HoverTextStyle);
    r.Field("TooltipStyle", TooltipStyle);
    r.Field("Depth", Depth);
    r.Field("PathTexture", PathTexture);
    r.Field("SettingControl", SettingControl);
    r.Field("SettingKey", SettingKey);
    r.Field("SettingType", SettingType);
    r.Field("DefaultInt", DefaultInt);
    r.Field("DefaultFloat", DefaultFloat);
    r.Field("IntValue", IntValue);
    r.Field("FloatValue", FloatValue);
    r.Field("StringValue", StringValue);
    r.Field("ApplySettings", ApplySettings);
    r.Field("IsLaguage", IsLaguage);
    r.Field("LanguageType", LanguageType);
    r.Field("SetLanguage", SetLanguage);
    r.Field("UnsetLanguage", UnsetLanguage);
    r.Field("Locked", Locked);
    r.Field("DefaultHeight", DefaultHeight);
    r.Field("DefaultWidth", DefaultWidth);
}

namespace {

// Of the picture's height, at each end of a button: its rounded corner.
constexpr float kCaptionInset = 0.25f;

}  // namespace

// Returns the part of the text rectangle that lies on the picture, trimmed at the ends. For a
// picture at x 100, y 100, 200 by 40, and a text at x 80, y 110, 300 by 20, the overlap runs from
// x 100 to 300. The inset is 0.25 * 40 = 10, so the result is x 110, y 110, 180 by 20. Without a
// picture or an overlap the text rectangle is returned unchanged.
engine::Rect Control::TextBox(const engine::Rect& textRect) const {
    const auto& pictures = UseMobileTextures ? MobileTextures : Textures;
    const engine::Rect& picture = HitRect();
    if (pictures.empty() || picture.width <= 0 || picture.height <= 0) return textRect;
    const float x0 = std::max(textRect.x, picture.x), y0 = std::max(textRect.y, picture.y);
    const float x1 = std::min(textRect.xMax(), picture.xMax()), y1 = std::min(textRect.yMax(), picture.yMax());
    if (x1 <= x0 || y1 <= y0) return textRect;
    // The caption keeps clear of the button's rounded ends.
    const float inset = std::min(kCaptionInset * picture.height, (x1 - x0) / 4);
    return {std::max(x0, picture.x + inset), y0, std::min(x1, picture.xMax() - inset) - std::max(x0, picture.x + inset),
            y1 - y0};
}

// Lists each caption twice, once for each style it can be drawn in, with the same TextBox that
// DrawText uses. A change to the choice of text there has to be made here too.
void Control::ListTextSlots(std::vector<TextSlot>& out) const {
    if (!UseMobileText) {
        out.push_back({"TextString", TextString, TextBox(TextRect), TextStyle});
        out.push_back({"TextString", TextString, TextBox(TextRect), HoverTextStyle});
    } else {
        out.push_back({"TextStringMobile", TextStringMobile, TextBox(TextMobileRect), TextStyle});
        out.push_back({"TextStringMobile", TextStringMobile, TextBox(TextMobileRect), HoverTextStyle});
    }
    if (UseMobileToolTip)
        out.push_back({"ToolTipMobile", ToolTipMobile, TooltipMobileRect, TooltipStyle});
    else
        out.push_back({"Tooltip", Tooltip, TooltipRect, TooltipStyle});
}

// These values are static and outlive the controls of a scene. The frame marks go to -1 so that an
// old frame number cannot swallow a tap or a click. SelectedLang is left alone: it is a reference
// to a value that Level owns.
void Control::ResetClassState() {
    ConfirmOpened = false;
    TooltipControl.reset();
    LastClick = zdr::SettingKey::AudioEnabled;
    actedFrame_ = clickFrame_ = -1;
}

}  // namespace zdr
