#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/gui/GuiStyle.h"
#include "game/frontend/Control.h"

namespace zdr {

class ControlRadioButtonGroup;

// A menu button: shows and hides panels, starts a level, saves or resets
// the records, picks a language, quits; optionally asks first.
class ControlButton : public Control {
public:
    engine::Ref<engine::GameObject> ObjectToEnable;
    engine::Ref<engine::GameObject> ObjectToDisable;
    bool RequireConfirmation = false;
    std::string ConfirmString;
    bool StyledConfirm = false;
    engine::GuiStyle ConfirmStyle;
    engine::Rect ConfirmRect;  // fractions of the screen until Start
    std::string LevelToStart;  // "samesame" reloads the running scene
    bool SaveSettings = false;
    bool DisableInGameMenu = false;
    bool ReturnToLevelSelection = false;
    bool QuitApplication = false;
    bool ResetData = false;
    // The settings page's ProgressBackup backs the progress up, or brings it back.
    bool BackupProgress = false;
    bool RestoreProgress = false;
    engine::Ref<ControlRadioButtonGroup> LevelButtonsGroup;
    bool HideLevelData = false;
    bool ShowLevelData = false;
    bool ShowConfirmAction = false;
    bool IsButtonSelected = false;
    bool IsPlayLevelButton = false;

    static constexpr const char* kSameScene = "samesame";

    void DoActualWork();
    // The answer of the confirmation box; true once handled.
    bool ConfirmationDismissed(bool accept);
    void StartLevel(bool showAdd);
    void ActivateObjects();
    void SetButtonSelected(bool isSelected) { IsButtonSelected = isSelected; }

    void Start() override;
    void LoadLocalizationData() override;
    void CheckTextureIndex() override;
    void DoWork() override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
