#pragma once
#include <functional>
#include <string>

#include "game/level/ExitQuestion.h"
#include "engine/gui/GuiStyle.h"
#include "game/core/TextSlots.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/resources/Texture.h"

namespace zdr {

class ControlWindow;
class DirectorAnimation;
class LevelDataGUIRenderer;

// The yes/no question of a scene (quit, leave the level, reset the records).
// While it is shown the game stands still and no other control takes taps.
class ExitConfirmation : public ExitQuestion, public TextSlots {
public:
    engine::Rect ExitConfirmRect;  // fractions of the screen until Start
    engine::TexturePtr ExitConfirm;
    engine::TexturePtr ExitConfirmOkOnly;
    engine::Rect ExitConfirmMessageRect;
    engine::GuiStyle ExitStyle;
    engine::Rect ExitNoButtonRect;
    engine::TexturePtr ExitNoButton;
    engine::TexturePtr ExitNoButtonHover;
    engine::Rect ExitYesButtonRect;
    engine::TexturePtr ExitYes;
    engine::TexturePtr ExitYesHover;
    engine::Ref<zdr::DirectorAnimation> DirectorAnimation;
    // The far past as a start value makes a box that was never shown count as closed long ago.
    double CloseTime = -1e9;  // game time of the last close
    std::string ExitConfirmMessage;
    bool ShouldShowExitConfirmation = false;
    // Gets true for yes, and false for no, the back key or HideConfirm. It may be empty.
    Answer ConfirmationDismissed;
    engine::Vector2 MousePosition;
    // Taps on the Yes rectangle are ignored while this is set.
    bool OkButtonOnly = false;
    bool DrawQuit = false;
    // Selects the two fields below in place of ExitStyle and ExitConfirmMessageRect.
    bool AlternateStyle = false;
    engine::GuiStyle AlternateConfirmStyle;
    engine::Rect AlternateConfirmMessageRect;
    engine::Ref<LevelDataGUIRenderer> AdjustTextSize;
    // Asked for the font size only when AdjustTextSize is empty.
    engine::Ref<ControlWindow> AdjustTextSizeWindow;

    bool IsShown() const override { return ShouldShowExitConfirmation; }
    double LastCloseTime() const override { return CloseTime; }
    void ShowExitConfirmation(const std::string& exitConfirmMessage, Answer confirmationDismissed,
                              bool okButtonOnly) override;
    void ShowStyledExitConfirmation(const engine::GuiStyle& style, const engine::Rect& rect,
                                    const std::string& exitConfirmMessage, Answer confirmationDismissed,
                                    bool okButtonOnly);
    void ShowQuitGameConfirmation(const std::string& exitConfirmMessage) override;
    void HideConfirm() override;
    // Closes without calling the callback, unlike HideConfirm.
    void HideExitConfirmation();
    // Static, so it can be stored as an Answer without an object; it returns true only when it
    // quits.
    static bool QuitGame(bool shouldQuit);

    void Start() override;
    void Update() override;
    void OnGUI() override;
    void Reflect(engine::Reflector& r) override;
    void ListTextSlots(std::vector<TextSlot>& out) const override;

private:
    void Answered(bool accept);
    // The no (or OK) button's and the yes button's answer, by tap or key.
    void AnswerNo();
    void AnswerYes();
    void SetWindowEscape(bool on);
};

}  // namespace zdr
