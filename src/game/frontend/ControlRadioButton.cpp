/*
 * Drives a level card that shows its rating, picks pictures from the stored records and is locked
 * until the level that opens it is passed. LoadTextures derives all of that and runs on each
 * OnEnable, so the card follows the records. A tap selects the card, tells its group and data
 * renderer, and hands the scene name to the shared start button; a second tap soon after starts
 * the level. TextureIndex doubles as the selection state, with 2 meaning selected.
 */
#include "game/frontend/ControlRadioButton.h"

#include <string>

#include "common/Helpers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/progress/ProgressStore.h"
#include "engine/resources/Resources.h"
#include "game/frontend/ControlButton.h"
#include "game/frontend/ControlRadioButtonGroup.h"
#include "game/frontend/LevelDataGUIRenderer.h"
#include "game/core/LocalizationManager.h"
#include "game/level/BuildSettings.h"
#include "game/level/Level.h"
#include "game/level/LevelLoader.h"

namespace zdr {

bool ControlRadioButton::IsLevelReached(int levelIndex) { return IsLevelReached(levelIndex, kRecordBefore); }

// An index outside the records is never reached. With kRecordBefore, level 3 needs level 2 passed,
// while index 0 and index numberOfLevelsZDR1 are open from the start, so the second run of levels
// does not depend on the last level of the first. Any other openedBy names the record that has to
// be passed.
bool ControlRadioButton::IsLevelReached(int levelIndex, int openedBy) {
    if (!Level::IsRecordIndex(levelIndex)) return false;
    if (openedBy == kOpen) return true;
    if (openedBy == kRecordBefore) {
        if (levelIndex == 0 || levelIndex == numberOfLevelsZDR1) return true;
        openedBy = levelIndex - 1;
    }
    if (!Level::IsRecordIndex(openedBy)) return false;
    bool passed = false, perfect = false;
    Level::IsLevelPassed(openedBy, passed, perfect);
    return passed;
}

// Places the rating relative to the card. A card at x 100, y 200, 200 by 100, puts the text at x
// 119, y 272, with the card's own size.
void ControlRadioButton::AdjustTextRect() {
    TextRect = {ScreenRect.x + 0.095f * ScreenRect.width, ScreenRect.y + 0.72f * ScreenRect.height, ScreenRect.width,
                ScreenRect.height};
}

void ControlRadioButton::OnEnable() {
    AdjustTextRect();
    LoadTextures();
}

void ControlRadioButton::LoadTextures() {
    Level::IsLevelPassed(LevelIndex, IsLevelPassed, IsLevelPerfect);
    TextString = std::to_string(Level::GetRatingAchieved(LevelIndex)) + "%";
    LevelLocked = !IsLevelReached(LevelIndex, OpenedByLevelIndex);
    // A card without its level yet (no scene named) is locked too, quietly.
    Locked = LevelLocked || SceneMissing || LevelToStart.empty();
    // Perfect is tested before passed, so the better result shows. A locked card takes
    // LockedSuffix over either, but only if one is set; otherwise it keeps the picture its record
    // earns.
    std::string suffix = IsLevelPerfect ? PerfectSuffix : IsLevelPassed ? PassedSuffix : NormalSuffix;
    if (Locked && !LockedSuffix.empty()) suffix = LockedSuffix;
    const std::string base = BaseTexturePath + BaseTextureName + suffix;
    if (!BaseTextureName.empty() || !BaseTexturePath.empty()) {
        // The slots match TextureIndex: 0 at rest, 1 under the finger, 2 selected.
        Textures.assign(3, nullptr);
        Textures[0] = engine::Resources::LoadTexture(base);
        // A locked card does not light up.
        Textures[1] = Locked ? Textures[0] : engine::Resources::LoadTexture(base + HoverSuffix);
        Textures[2] = Locked ? Textures[0] : engine::Resources::LoadTexture(base + PressedSuffix);
    }
    if (!PathSuffix.empty()) PathTexture = engine::Resources::LoadTexture(kConnectorPath + PathSuffix);
}

void ControlRadioButton::Start() {
    TextStyle.fontSize = static_cast<int>(CalculateFontSize()) - 4;
    if (!LevelToStart.empty() && !LevelLoader::SceneExists(LevelToStart)) {
        engine::Log::Error(gameObject().path(), ": level button for scene \"", LevelToStart,
                           "\", which is not in the content folders; the button is disabled");
        // SceneMissing is kept as well as Locked, because LoadTextures works Locked out anew each
        // time and would otherwise unlock the card.
        SceneMissing = true;
        Locked = true;
        if (!LockedSuffix.empty()) LoadTextures();
    }
    const std::string rating = TextString;  // not a text key
    Control::Start();
    TextString = rating;
    // Control::Start has turned ScreenRect into pixels and set TextRect by its own rules, so the
    // rating is placed again.
    AdjustTextRect();
}

void ControlRadioButton::LoadLocalizationData() {
    // The rating label is made from the records, not from the string table.
    Tooltip = LocalizationManager::GetString(Tooltip);
    ToolTipMobile = LocalizationManager::GetString(ToolTipMobile);
}

// A selected card stays at 2 until Unselect. Unlike the base version, this one ignores
// TextureIndexDelta and plays no click.
void ControlRadioButton::CheckTextureIndex() {
    if (TextureIndex == 2) return;  // selected
    TextureIndex = IsMouseHovering() && !Locked ? 1 : 0;
}

void ControlRadioButton::DrawText() { Helpers::DrawLabel(TextRect, TextString, TextStyle); }

void ControlRadioButton::Select() {
    TextureIndex = 2;
    if (Group) Group->RadioButtonPressed(this);
    if (LevelDataRenderer) LevelDataRenderer->LoadLevelData(LevelIndex);
}

void ControlRadioButton::Unselect() { TextureIndex = 0; }

// Selects the card and remembers it as the last level, without the double tap check. ZDR2 stores
// its index counted from its own first level: if numberOfLevelsZDR1 were 30, LevelIndex 32 would
// be stored as 2. The value is only set here; StartLevel saves the store before it loads.
void ControlRadioButton::ForceDoWork() {
    Select();
    if (StartButton) StartButton->LevelToStart = LevelToStart;
    if (BuildSettings::CurrentAppName == AppName::ZDR2)
        ProgressStore::Current().SetInt(SettingKeyName(SettingKey::LastLoadedLevel2), LevelIndex - numberOfLevelsZDR1);
    else
        ProgressStore::Current().SetInt(SettingKeyName(SettingKey::LastLoadedLevel), LevelIndex);
}

// The card is selected on the first tap and again on the second, so the start button already holds
// this card's scene when StartLevel runs.
void ControlRadioButton::DoWork() {
    Control::DoWork();
    ForceDoWork();
    // Game time stands still in a paused menu; a double tap is measured on the real clock.
    const float now = static_cast<float>(engine::Time::unscaledTime);
    const bool second = now - lastClickTime <= catchTime;
    // A completed pair resets the time far into the past, so a third quick tap begins a new pair.
    // With a catchTime of 0.5, taps at 10.0 and 10.3 start the level, and one at 10.5 counts as a
    // first tap.
    lastClickTime = second ? -1000 : now;
    if (second && StartButton) StartButton->StartLevel(false);
}

// The passed, perfect, LevelLocked and SceneMissing states are absent because LoadTextures and
// Start work them out.
void ControlRadioButton::Reflect(engine::Reflector& r) {
    Control::Reflect(r);
    r.Field("Group", Group);
    r.Field("BaseTexturePath", BaseTexturePath);
    r.Field("BaseTextureName", BaseTextureName);
    r.Field("NormalSuffix", NormalSuffix);
    r.Field("PassedSuffix", PassedSuffix);
    r.Field("PerfectSuffix", PerfectSuffix);
    r.Field("HoverSuffix", HoverSuffix);
    r.Field("PressedSuffix", PressedSuffix);
    r.Field("PathSuffix", PathSuffix);
    r.Field("LockedSuffix", LockedSuffix);
    r.Field("StartButton", StartButton);
    r.Field("LevelToStart", LevelToStart);
    r.Field("LevelIndex", LevelIndex);
    r.Field("OpenedByLevelIndex", OpenedByLevelIndex);
    r.Field("LevelDataRenderer", LevelDataRenderer);
    r.Field("OnVacationSeason", OnVacationSeason);
    r.Field("catchTime", catchTime);
    r.Field("IsLevelSelection", IsLevelSelection);
}

}  // namespace zdr
