/*
 * Puts a question over the stopped game and passes the answer to a callback. The Show methods
 * store the message and callback, enable the component and set the time scale to 0. Update then
 * turns a tap or key into an answer, runs the callback and closes the box through
 * HideExitConfirmation, which starts time again. Update and OnGUI share the button rectangles and
 * MousePosition, so what lights up is what a tap hits. DrawQuit marks the quit question, whose yes
 * leaves the box standing.
 */
#include "game/core/InputManager.h"
#include "game/frontend/ExitConfirmation.h"

#include "common/Helpers.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "game/progress/ProgressStore.h"
#include "game/animation/DirectorAnimation.h"
#include "game/characters/Pranko.h"
#include "game/frontend/Control.h"
#include "game/frontend/ControlWindow.h"
#include "game/frontend/InGameMenu.h"
#include "game/frontend/LevelDataGUIRenderer.h"
#include "game/level/GameInfo.h"

namespace zdr {

using engine::Input;

void ExitConfirmation::Start() {
    // The 3 added here is taken off again below, so a style of 20 stays 20 when neither size
    // source is set. A source that gives 24.9 is cut to 24 and ends as 21.
    int size = ExitStyle.fontSize + 3;
    if (AdjustTextSize)
        size = static_cast<int>(AdjustTextSize->CalculateFontSize(0));
    else if (AdjustTextSizeWindow)
        size = static_cast<int>(AdjustTextSizeWindow->CalculateFontSize());
    ExitStyle.fontSize = size - 3;
    // A question asked before this first frame stays up.
    if (!ShouldShowExitConfirmation) SetEnabled(false);
    if (!DirectorAnimation) DirectorAnimation = GetComponentInChildren<zdr::DirectorAnimation>(true);
    Helpers::AdjustRectangle(ExitConfirmRect);
    Helpers::AdjustRectangle(ExitConfirmMessageRect);
    Helpers::AdjustRectangle(ExitNoButtonRect);
    Helpers::AdjustRectangle(ExitYesButtonRect);
}

void ExitConfirmation::ShowExitConfirmation(const std::string& exitConfirmMessage, Answer confirmationDismissed,
                                            bool okButtonOnly) {
    OkButtonOnly = okButtonOnly;
    SetEnabled(true);
    ExitConfirmMessage = exitConfirmMessage;
    ConfirmationDismissed = std::move(confirmationDismissed);
    ShouldShowExitConfirmation = true;
    engine::Time::timeScale = 0;
    if (DirectorAnimation) DirectorAnimation->Restart();
    // Cleared on each new question, or a plain one would inherit the style of a styled one before
    // it.
    AlternateStyle = false;
}

void ExitConfirmation::ShowStyledExitConfirmation(const engine::GuiStyle& style, const engine::Rect& rect,
                                                  const std::string& exitConfirmMessage,
                                                  Answer confirmationDismissed, bool okButtonOnly) {
    // This call clears AlternateStyle, so the style is set after it. The rectangle is drawn as
    // given: Start scales only the box's own, so the caller passes one already in screen units.
    ShowExitConfirmation(exitConfirmMessage, std::move(confirmationDismissed), okButtonOnly);
    AlternateStyle = true;
    AlternateConfirmStyle = style;
    AlternateConfirmMessageRect = rect;
}

void ExitConfirmation::ShowQuitGameConfirmation(const std::string& exitConfirmMessage) {
    ShowExitConfirmation(exitConfirmMessage, &ExitConfirmation::QuitGame, false);
    // This flag is what keeps AnswerYes from closing the box; HideExitConfirmation clears it.
    DrawQuit = true;
}

bool ExitConfirmation::QuitGame(bool shouldQuit) {
    if (!shouldQuit) return false;
    // The progress is saved before the quit is requested, while the store is still there to write.
    ProgressStore::Current().Save();
    engine::SceneManager::Quit();
    return true;
}

// A question asked from inside the callback overwrites ConfirmationDismissed, which is why a local
// copy is run. An empty callback is skipped, and the callback's result is not used.
void ExitConfirmation::Answered(bool accept) {
    // Keep the answer: the callback may ask another question.
    Answer answer = ConfirmationDismissed;
    if (answer) answer(accept);
}

// Keeps the first window's back key in step with the box. If EscapeAux stayed true after an
// answer, the next press would flip it to false and hide a closed question instead of asking
// again.
void ExitConfirmation::SetWindowEscape(bool on) {
    if (AdjustTextSizeWindow) AdjustTextSizeWindow->EscapeAux = on;
}

// Withdrawing the question counts as a no. EscapeAux is left alone because ControlWindow has
// already flipped it before calling this.
void ExitConfirmation::HideConfirm() {
    Answered(false);
    HideExitConfirmation();
}

void ExitConfirmation::HideExitConfirmation() {
    DrawQuit = false;
    SetEnabled(false);
    ShouldShowExitConfirmation = false;
    // A question asked from the open in-game menu returns to a game that is still paused.
    engine::Time::timeScale = InGameMenu::IsOpen() ? 0.0f : 1.0f;
    CloseTime = engine::Time::time;
    // Pranko goes on only while the game runs, and not in a dexterity game or his entrance.
    GameInfo* game = GameInfo::Instance.get();
    // The cast gives null when the game's character is not a Pranko, and then nothing is unfrozen.
    auto* pranko = game ? dynamic_cast<Pranko*>(game->GetPranko()) : nullptr;
    if (pranko && !game->GameEnding && !game->GameEnded && !game->GetIsDexterityOn() && pranko->FinishedEntrance) {
        pranko->UnFreeze();
        pranko->UnlockInput();
    }
}

void ExitConfirmation::AnswerNo() {
    Answered(false);
    SetWindowEscape(false);
    HideExitConfirmation();
}

void ExitConfirmation::AnswerYes() {
    // Read before the callback runs, since the callback may ask or close a question and so change
    // the flag.
    const bool quitting = DrawQuit;
    Answered(true);
    // After a yes to quitting the box stays up and the time scale stays 0, so the game does not
    // move on while the program ends.
    if (!quitting) {
        SetWindowEscape(false);
        HideExitConfirmation();
    }
}

void ExitConfirmation::Update() {
    if (!ShouldShowExitConfirmation) return;
    // The first touch wins over the mouse. The position is kept in a member because OnGUI uses it
    // to pick the hover pictures.
    MousePosition = Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition();
    if (InputManager::GetMouseButtonUp(0)) {
        // The lift that answers acts on nothing behind the box.
        InputManager::ClearInput();
        if (Helpers::PointInRect(MousePosition, ExitNoButtonRect))
            AnswerNo();
        else if (!OkButtonOnly && Helpers::PointInRect(MousePosition, ExitYesButtonRect))
            AnswerYes();
        // A lift outside the buttons ends here too: it is swallowed and the question stays.
        return;
    }
    // Return or Space answers as the box's main button: yes, or OK when it is the only one.
    if (Input::GetKeyDown(engine::KeyCode::Return) || Input::GetKeyDown(engine::KeyCode::Space)) {
        Control::ConsumeTap();
        // The single OK button sits in the no button's rectangle and answers as it does, so the
        // callback of an OK-only box receives false, by tap or by key.
        if (OkButtonOnly)
            AnswerNo();
        else
            AnswerYes();
        return;
    }
    if (Input::GetKeyUp(engine::KeyCode::Escape)) {
        Control::ConsumeTap();  // the back key closes the question and nothing else
        Answered(false);
        // The window behind does not see this press, so it is told the question is closed.
        SetWindowEscape(false);
        HideExitConfirmation();
    }
}

void ExitConfirmation::OnGUI() {
    Helpers::SetGUIDepth(GUIDepth::ConfirmMessage);
    // The depth is set on every GUI event, but the box is drawn only on the repaint.
    if (!ShouldShowExitConfirmation || engine::GuiEvent::current().type != engine::EventType::Repaint) return;
    engine::Gui::DrawTexture(ExitConfirmRect, OkButtonOnly ? ExitConfirmOkOnly : ExitConfirm);
    if (DirectorAnimation) DirectorAnimation->DrawFacesExit();
    if (AlternateStyle)
        Helpers::DrawLabel(AlternateConfirmMessageRect, ExitConfirmMessage, AlternateConfirmStyle);
    else
        Helpers::DrawLabel(ExitConfirmMessageRect, ExitConfirmMessage, ExitStyle);
    const bool overNo = Helpers::PointInRect(MousePosition, ExitNoButtonRect);
    const bool overYes = Helpers::PointInRect(MousePosition, ExitYesButtonRect);
    if (OkButtonOnly) {
        // OK takes the yes button's pictures but the no button's place, matching the hit test in
        // Update.
        engine::Gui::DrawTexture(ExitNoButtonRect, overNo ? ExitYesHover : ExitYes);
        return;
    }
    engine::Gui::DrawTexture(ExitNoButtonRect, overNo ? ExitNoButtonHover : ExitNoButton);
    engine::Gui::DrawTexture(ExitYesButtonRect, overYes ? ExitYesHover : ExitYes);
}

// Lists the layout, pictures and links of the box. The message, callback and flags are left out,
// as the Show methods fill them for each question.
void ExitConfirmation::Reflect(engine::Reflector& r) {
    r.Field("ExitConfirmRect", ExitConfirmRect);
    r.Field("ExitConfirm", ExitConfirm);
    r.Field("ExitConfirmOkOnly", ExitConfirmOkOnly);
    r.Field("ExitConfirmMessageRect", ExitConfirmMessageRect);
    r.Field("ExitStyle", ExitStyle);
    r.Field("ExitNoButtonRect", ExitNoButtonRect);
    r.Field("ExitNoButton", ExitNoButton);
    r.Field("ExitNoButtonHover", ExitNoButtonHover);
    r.Field("ExitYesButtonRect", ExitYesButtonRect);
    r.Field("ExitYes", ExitYes);
    r.Field("ExitYesHover", ExitYesHover);
    r.Field("DirectorAnimation", DirectorAnimation);
    r.Field("AdjustTextSize", AdjustTextSize);
    r.Field("AdjustTextSizeWindow", AdjustTextSizeWindow);
}

// Chooses rectangle and style by the same flag as OnGUI, so the slot reported is the text as
// drawn. Both places must change together.
void ExitConfirmation::ListTextSlots(std::vector<TextSlot>& out) const {
    if (AlternateStyle)
        out.push_back({"ExitConfirmMessage", ExitConfirmMessage, AlternateConfirmMessageRect, AlternateConfirmStyle});
    else
        out.push_back({"ExitConfirmMessage", ExitConfirmMessage, ExitConfirmMessageRect, ExitStyle});
}

}  // namespace zdr
