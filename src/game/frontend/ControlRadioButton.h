#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/frontend/Control.h"

namespace zdr {

class ControlButton;
class ControlRadioButtonGroup;
class LevelDataGUIRenderer;

// A level card of the level selection: shows the level's stored record,
// selects the level for the start button, starts it on a double tap.
class ControlRadioButton : public Control {
public:
    engine::Ref<ControlRadioButtonGroup> Group;
    std::string BaseTexturePath;
    std::string BaseTextureName;
    std::string NormalSuffix;
    std::string PassedSuffix;
    std::string PerfectSuffix;
    std::string HoverSuffix;
    std::string PressedSuffix;
    std::string PathSuffix;
    std::string LockedSuffix;  // the card's picture while the level is not reached
    engine::Ref<ControlButton> StartButton;
    std::string LevelToStart;
    int LevelIndex = -1;
    // The record whose win opens this card: kRecordBefore (the default) is
    // the record before LevelIndex, kOpen opens it from the start. Cards put
    // before the levels of their edition (the tutorials), and the levels
    // after them, name theirs, so a record's place never decides the order.
    int OpenedByLevelIndex = kRecordBefore;
    static constexpr int kRecordBefore = -2;
    static constexpr int kOpen = -1;
    engine::Ref<LevelDataGUIRenderer> LevelDataRenderer;
    bool IsLevelPassed = false;
    bool IsLevelPerfect = false;
    bool OnVacationSeason = false;
    float lastClickTime = -1000;
    float catchTime = 0.25f;
    bool IsLevelSelection = true;
    bool LevelLocked = false;
    // The scene named by LevelToStart does not exist (reported once at start).
    bool SceneMissing = false;

    // The first edition's levels are records 0..17; the second's start here.
    static constexpr int numberOfLevelsZDR1 = 18;
    static constexpr const char* kConnectorPath = "Textures/ZDR2/MainMenu/Connectors/";

    // A level is reached when it opens its edition or the level before it has been won.
    static bool IsLevelReached(int levelIndex);
    // The same with the record that opens it (kRecordBefore, kOpen or a record).
    static bool IsLevelReached(int levelIndex, int openedBy);

    void Select();
    void Unselect();
    // The selection without the double-tap start.
    void ForceDoWork();
    void LoadTextures();
    void AdjustTextRect();

    void OnEnable() override;
    void Start() override;
    void LoadLocalizationData() override;
    void DrawText() override;
    void CheckTextureIndex() override;
    void DoWork() override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
