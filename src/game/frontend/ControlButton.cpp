/*
 * Carries out a menu button's configured actions when Control decides it was activated. DoWork
 * either goes straight to DoActualWork or puts a question first and continues from
 * ConfirmationDismissed. DoActualWork then walks through the flags in a fixed order, so one button
 * can combine several actions. While a question is open, the shared ConfirmOpened flag keeps
 * controls from seeing the pointer over them.
 */
#include "game/frontend/ControlButton.h"

#include "common/Helpers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/progress/ProgressStore.h"
#include "game/frontend/ProgressBackup.h"
#include "game/frontend/ControlRadioButtonGroup.h"
#include "game/frontend/ExitConfirmation.h"
#include "game/frontend/InGameMenu.h"
#include "game/core/LocalizationManager.h"
#include "game/level/Level.h"
#include "game/level/LevelLoader.h"

namespace zdr {

// The base Start has to run first, because it computes FontSize. A FontSize of 20 gives captions
// of 20 and a confirmation text of 17.
void ControlButton::Start() {
    Control::Start();
    const int size = static_cast<int>(FontSize);
    TextStyle.fontSize = size;
    HoverTextStyle.fontSize = size;
    ConfirmStyle.fontSize = size - 3;
    if (RequireConfirmation) Helpers::AdjustRectangle(ConfirmRect);
    // A language without a string table would leave every text empty.
    if (IsLaguage && !LocalizationManager::HasTable(LanguageType)) {
        engine::Log::Info(gameObject().path(), ": no string table for ", LanguageName(LanguageType),
                          " yet; its button is locked");
        Locked = true;
    }
}

void ControlButton::LoadLocalizationData() {
    Control::LoadLocalizationData();
    ConfirmString = LocalizationManager::GetString(ConfirmString);
}

// The selected language keeps picture 2 whatever the finger does. Returning before the base
// version also means that pressing it makes no click.
void ControlButton::CheckTextureIndex() {
    if (IsLaguage && IsButtonSelected) {
        TextureIndex = 2;
        return;
    }
    Control::CheckTextureIndex();
}

// A bound setting is stored by Control::DoWork before any question is asked; only DoActualWork
// waits for the answer.
void ControlButton::DoWork() {
    TooltipControl = this;
    Control::DoWork();
    if (!RequireConfirmation) {
        DoActualWork();
        return;
    }
    ExitQuestion* question = Level::CurrentLevel ? Level::CurrentLevel->ExitMessage.get() : nullptr;
    if (!question) {
        engine::Log::Warning(gameObject().path(), ": ControlButton asks first, but the scene has no exit question; ",
                             "acting at once");
        DoActualWork();
        return;
    }
    ShowConfirmAction = true;
    ConfirmOpened = true;
    // The answer may come after this button is gone, so the callback holds a Ref and tests it
    // instead of capturing a bare pointer; it then reports false, as not handled.
    engine::Ref<ControlButton> self(this);
    auto answer = [self](bool accept) { return self ? self->ConfirmationDismissed(accept) : false; };
    // If the question is not an ExitConfirmation the cast gives null, and the plain box is shown
    // even when a styled one was asked for.
    auto* styled = StyledConfirm ? dynamic_cast<ExitConfirmation*>(question) : nullptr;
    if (styled)
        styled->ShowStyledExitConfirmation(ConfirmStyle, ConfirmRect, ConfirmString, answer, false);
    else
        question->ShowExitConfirmation(ConfirmString, answer, false);
}

// Both flags are cleared for either answer and before the work starts; if ConfirmOpened stayed
// set, the controls would go on ignoring the pointer. A refusal counts as handled too.
bool ControlButton::ConfirmationDismissed(bool accept) {
    ShowConfirmAction = false;
    ConfirmOpened = false;
    if (accept) DoActualWork();
    return true;
}

// The order of the steps is part of the behaviour. Records are reset before the level cards
// reload, so the cards show the new state. The button's own language is selected before
// SetLanguage applies it, so a button with both flags switches at once. With both level data flags
// set, the data ends up shown.
void ControlButton::DoActualWork() {
    if (ResetData) {
        Level::ResetData();
        if (LevelButtonsGroup) LevelButtonsGroup->LoadTextures();
    }
    if (SaveSettings) ProgressStore::Current().Save();
    if (IsLaguage) SelectedLang = LanguageType;
    if (SetLanguage)
        LocalizationManager::SetCurrentLanguage(SelectedLang, true, true);
    else if (UnsetLanguage)
        SelectedLang = LanguageFromInt(Level::GameLanguage);
    ActivateObjects();
    StartLevel(false);
    if (DisableInGameMenu) InGameMenu::CloseMenu();
    if (QuitApplication) {
        ProgressStore::Current().Save();
        engine::SceneManager::Quit();
    }
    if (HideLevelData) InGameMenu::ShowLevelData(false);
    if (ShowLevelData) InGameMenu::ShowLevelData(true);
    if (BackupProgress || RestoreProgress) {
        if (ProgressBackup* backup = ProgressBackup::InScene()) {
            if (BackupProgress) backup->StartBackup();
            else backup->StartRestore();
        } else {
            engine::Log::Warning(gameObject().path(), ": ControlButton: no ProgressBackup in this scene");
        }
    }
}

// Enabling comes first, so an object named in both fields ends up hidden. Empty fields are skipped
// by SetObjectActive.
void ControlButton::ActivateObjects() {
    SetObjectActive(ObjectToEnable.get(), true);
    SetObjectActive(ObjectToDisable.get(), false);
}

// An empty LevelToStart means the button starts nothing. Otherwise progress is saved before the
// loader is asked to leave the scene. Level cards write LevelToStart into their start button and
// may also call this directly, without the button's question or other actions.
void ControlButton::StartLevel(bool /*showAdd*/) {
    if (LevelToStart.empty()) return;
    ProgressStore::Current().Save();
    if (ReturnToLevelSelection) Level::OpenLevelSelection = true;
    zdr::LevelLoader* loader = Level::CurrentLevel ? Level::CurrentLevel->LevelLoader.get() : nullptr;
    if (!loader) {
        engine::Log::Error(gameObject().path(), ": ControlButton: the scene has no LevelLoader to load \"",
                           LevelToStart, "\"");
        return;
    }
    loader->LoadLevel(LevelToStart == kSameScene ? gameObject().scene().name() : LevelToStart);
}

// ShowConfirmAction and IsButtonSelected are left out because they are set while the menu runs.
void ControlButton::Reflect(engine::Reflector& r) {
    Control::Reflect(r);
    r.Field("ObjectToEnable", ObjectToEnable);
    r.Field("ObjectToDisable", ObjectToDisable);
    r.Field("RequireConfirmation", RequireConfirmation);
    r.Field("ConfirmString", ConfirmString);
    r.Field("StyledConfirm", StyledConfirm);
    r.Field("ConfirmStyle", ConfirmStyle);
    r.Field("ConfirmRect", ConfirmRect);
    r.Field("LevelToStart", LevelToStart);
    r.Field("SaveSettings", SaveSettings);
    r.Field("DisableInGameMenu", DisableInGameMenu);
    r.Field("ReturnToLevelSelection", ReturnToLevelSelection);
    r.Field("QuitApplication", QuitApplication);
    r.Field("BackupProgress", BackupProgress);
    r.Field("RestoreProgress", RestoreProgress);
    r.Field("ResetData", ResetData);
    r.Field("LevelButtonsGroup", LevelButtonsGroup);
    r.Field("HideLevelData", HideLevelData);
    r.Field("ShowLevelData", ShowLevelData);
    r.Field("IsPlayLevelButton", IsPlayLevelButton);
}

}  // namespace zdr
