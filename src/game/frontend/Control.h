#pragma once
#include <string>
#include <vector>

#include "common/Language.h"
#include "common/SettingKey.h"
#include "common/SettingType.h"
#include "engine/core/Component.h"
#include "engine/gui/GuiStyle.h"
#include "engine/math/Rect.h"
#include "engine/resources/Texture.h"
#include "game/core/TextSlots.h"
#include "game/frontend/MultiLangAdjust.h"
#include "game/level/Level.h"

namespace engine {
class GameObject;
}

namespace zdr {

// A menu widget: a picture and a text with a tooltip, optionally bound to a
// stored setting. It highlights under a single finger and acts when that
// finger is lifted over it.
class Control : public engine::Component, public TextSlots {
public:
    std::vector<engine::TexturePtr> Textures;
    bool UseMobileTextures = false;
    std::vector<engine::TexturePtr> MobileTextures;
    int TextureIndex = 0;
    int TextureIndexDelta = 0;

    // Fractions of the screen until Start.
    engine::Rect ScreenRect;
    engine::Rect ScreenMobileRect;
    engine::Rect TextRect;
    engine::Rect TextMobileRect;
    engine::Rect TooltipRect;
    engine::Rect TooltipMobileRect;
    engine::Rect PathRect;
    bool DontDrawPercentages = false;  // the text rects are already pixels
    engine::Rect _TextRect;
    engine::Rect _TextMobileRect;
    std::vector<MultiLangAdjust> MultiLangTextRect;

    bool UseMobileText = false;
    std::string TextString;
    std::string TextStringMobile;
    std::string Tooltip;
    std::string ToolTipMobile;
    bool UseMobileToolTip = false;
    engine::GuiStyle TextStyle;
    engine::GuiStyle HoverTextStyle;
    engine::GuiStyle TooltipStyle;

    int Depth = 8;
    engine::TexturePtr PathTexture;

    bool SettingControl = false;
    zdr::SettingKey SettingKey = zdr::SettingKey::AudioEnabled;
    zdr::SettingType SettingType = zdr::SettingType::Int;
    int DefaultInt = 0;
    // A float setting's default; below 0 the float setting defaults to DefaultInt.
    float DefaultFloat = -1;
    int IntValue = 0;
    float FloatValue = 0;
    std::string StringValue;
    bool ApplySettings = false;

    bool IsLaguage = false;
    Language LanguageType = Language::Lang;
    bool SetLanguage = false;
    bool UnsetLanguage = false;

    bool Locked = false;
    float FontSize = 16;
    float DefaultHeight = 768;
    float DefaultWidth = 1024;
    float CalculatedtHeight = 0;
    float CalculatedtWidth = 0;
    float SecondCountAux = 0;
    bool IsPressed = false;

    // A language picked on a language button, not yet applied.
    static inline Language& SelectedLang = Level::ControlsSelectedLang;
    // A confirmation is open: every control ignores the pointer.
    static inline bool ConfirmOpened = false;
    static inline engine::Ref<Control> TooltipControl;
    static inline zdr::SettingKey LastClick = zdr::SettingKey::AudioEnabled;

    // Shows or hides `obj` and each of its direct children.
    static void SetObjectActive(engine::GameObject* obj, bool isActive);
    // False while the running level's loader is loading a scene.
    static bool CanInput();
    void Activate();
    void CheckLanguage();
    void SwitchTextRect();
    float CalculateFontSize();
    // The finger lift of this frame has been answered; no control acts on it.
    static void ConsumeTap();
    // The music player's click for a press that begins on a control.
    static void PlayClick();
    static bool TapConsumed();

    void Start() override;
    virtual void LoadLocalizationData();
    void OnGUI() override;
    virtual void DrawPath();
    virtual void DrawText();
    virtual void DrawTexture();
    virtual void CheckTextureIndex();
    virtual bool IsMouseHovering();
    virtual bool IsMouseOverControl();
    void LateUpdate() override;
    virtual void DoWork();
    virtual void LoadValue();
    void Reflect(engine::Reflector& r) override;
    void ListTextSlots(std::vector<TextSlot>& out) const override;

    static void ResetClassState();

protected:
    // Where the single finger (or the mouse) is, y up from the bottom.
    static engine::Vector2 PointerPosition();
    // The acting rule every control shares: one finger lifted over it, or
    // Return pressed while it has the keyboard's focus.
    bool ShouldAct();
    // Whether the keyboard can reach it (a usable control with a place on screen).
    virtual bool TakesFocus() const;
    // The focus ring around the control's picture.
    void DrawFocus();
    void SaveValue();
    const engine::Rect& HitRect() const { return UseMobileTextures ? ScreenMobileRect : ScreenRect; }
    // Where a text rectangle's text goes: on the control's picture when the
    // two overlap (a button's caption stays on the button), else the
    // rectangle itself (a label beside a toggle).
    engine::Rect TextBox(const engine::Rect& textRect) const;

private:
    // One finger lift acts on one control only, the first to see it.
    static inline long actedFrame_ = -1;
    static inline long clickFrame_ = -1;
};

}  // namespace zdr
