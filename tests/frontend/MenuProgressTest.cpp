#include <gtest/gtest.h>

#include "../support/MemoryProgressStore.h"
#include "common/SettingKey.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/LocalizationManager.h"
#include "game/frontend/Control.h"
#include "FrontendFixture.h"

using engine::PlayerPrefs;
using zdr::LocalizationManager;

namespace {

// A settings control whose keeping can be asked for without a finger.
class SettingControl : public zdr::Control {
public:
    using Control::SaveValue;
};

class MenuProgress : public frontendtest::FrontendFixture {};

// The menus read and keep the player's settings and language choice in the
// current store, never in the preference file behind it.
TEST_F(MenuProgress, SettingsAndTheLanguageChoiceGoToTheCurrentStore) {
    testsupport::MemoryProgressStore store;
    engine::Scene scene("T");
    auto* control = scene.CreateObject("Volume").AddComponent<SettingControl>();
    control->SettingKey = zdr::SettingKey::MusicLevel;
    control->SettingType = zdr::SettingType::Float;
    store.floats["MusicLevel"] = 3;
    control->LoadValue();
    EXPECT_FLOAT_EQ(control->FloatValue, 3);
    control->FloatValue = 7;
    control->SaveValue();
    EXPECT_FLOAT_EQ(store.floats["MusicLevel"], 7);
    EXPECT_EQ(store.saves, 1) << "a setting is kept as soon as it changes";

    LocalizationManager::SetCurrentLanguage(zdr::Language::NEW_LANG_IT, false, true);
    EXPECT_EQ(store.ints["Language"], static_cast<int>(zdr::Language::NEW_LANG_IT));
    EXPECT_EQ(store.ints[LocalizationManager::HasCustomLanguageKey], 1);

    for (const char* key : {"MusicLevel", "Language"}) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
}

}  // namespace
