#include "game/frontend/ControlRadioButtonInitializer.h"

#include "game/progress/ProgressStore.h"
#include "game/frontend/ControlRadioButton.h"
#include "game/frontend/ControlRadioButtonGroup.h"
#include "game/level/BuildSettings.h"

namespace zdr {

int ControlRadioButtonInitializer::ButtonToSelect(int storedLastLevel, bool secondEdition, int buttonCount) {
    // With 15 stored, the second edition gives 0, while the first keeps 15 if there are at least
    // 16 cards.
    const int limit = secondEdition ? 14 : 17;
    int index = storedLastLevel >= 0 && storedLastLevel < limit ? storedLastLevel : 0;
    if (index >= buttonCount) index = 0;
    return index;
}

void ControlRadioButtonInitializer::OnEnable() {
    ControlRadioButtonGroup* group = RadioGroup ? RadioGroup.get() : GetComponentInChildren<ControlRadioButtonGroup>();
    if (!group) return;
    const bool second = BuildSettings::CurrentAppName == AppName::ZDR2;
    const int stored = ProgressStore::Current().GetInt(
        SettingKeyName(second ? SettingKey::LastLoadedLevel2 : SettingKey::LastLoadedLevel), kNothingStored);
    const int count = static_cast<int>(group->RadioButtons.size());
    // The cards are not in record order (the lessons come first): the one
    // showing the last level played is chosen, the first card when none was.
    int chosen = 0;
    if (stored != kNothingStored) {
        const int record = ButtonToSelect(stored, second, ControlRadioButton::numberOfLevelsZDR1) +
                           (second ? ControlRadioButton::numberOfLevelsZDR1 : 0);
        for (int i = 0; i < count; ++i)
            if (group->RadioButtons[i] && group->RadioButtons[i]->LevelIndex == record) chosen = i;
    }
    // A card that is locked now (the records were reset) gives way to the first.
    if (chosen < count && group->RadioButtons[chosen]) {
        group->RadioButtons[chosen]->LoadTextures();
        if (group->RadioButtons[chosen]->Locked) chosen = 0;
    }
    for (int i = 0; i < count; ++i)
        if (i != chosen && group->RadioButtons[i]) group->RadioButtons[i]->TextureIndex = 0;
    if (chosen < count && group->RadioButtons[chosen] && !group->RadioButtons[chosen]->Locked)
        group->RadioButtons[chosen]->ForceDoWork();
}

void ControlRadioButtonInitializer::Reflect(engine::Reflector& r) {
    r.Field("RadioGroup", RadioGroup);
    r.Field("OnVacationSeason", OnVacationSeason);
}

}  // namespace zdr
