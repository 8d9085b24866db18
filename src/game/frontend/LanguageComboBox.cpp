/*
 * Shows the current language as a flag that opens a list of flags to pick from. Three parallel
 * lists, cut to one length by Start, tie each entry's two pictures to its language, so a single
 * index serves them all. OnGUI draws, takes clicks and hands a pick to Select, which changes the
 * language. dropedDown says whether the list is open, and counter runs its opening slide from 0 to
 * 10.
 */
#include "game/frontend/LanguageComboBox.h"

#include "common/Helpers.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "game/core/LocalizationManager.h"
#include "game/frontend/SocialButtons.h"

namespace zdr {
namespace {

// Sizes follow the picture: 64 pixels wide at scale 0.5 gives 32. Without a picture the style
// keeps its default sizes.
engine::GuiStyle FlagStyle(const engine::TexturePtr& flag, float scale) {
    engine::GuiStyle s;
    s.background = flag;
    if (flag) {
        s.fixedWidth = static_cast<float>(flag->width()) * scale;
        s.fixedHeight = static_cast<float>(flag->height()) * scale;
    }
    return s;
}

}  // namespace

int LanguageComboBox::CurrentEntry() const {
    const Language current = LocalizationManager::GetCurrentLanguage();
    for (std::size_t i = 0; i < LanguageFlagType.size(); ++i)
        if (LanguageFlagType[i] == current) return static_cast<int>(i);
    // An unlisted language falls back to the first entry. With an empty list 0 is no valid index,
    // so Start tests n first.
    return 0;
}

void LanguageComboBox::Start() {
    const std::size_t n = std::min({SelectedFlag.size(), UnselectedFlag.size(), LanguageFlagType.size()});
    if (n != LanguageFlagType.size() || n != SelectedFlag.size() || n != UnselectedFlag.size())
        engine::Log::Warning(gameObject().path(), ": LanguageComboBox: the flag lists differ in length; using ", n);
    // Cutting comes before CurrentEntry, which searches LanguageFlagType; otherwise it could
    // return an index beyond SelectedFlag. Lengths 5, 5 and 4 leave 4 entries.
    SelectedFlag.resize(n);
    UnselectedFlag.resize(n);
    LanguageFlagType.resize(n);
    comboButtons.clear();
    for (std::size_t i = 0; i < n; ++i) comboButtons.push_back(FlagStyle(UnselectedFlag[i], Flag_Scale));
    if (n > 0) currentFlag = FlagStyle(SelectedFlag[static_cast<std::size_t>(CurrentEntry())], Flag_Scale);
}

void LanguageComboBox::Select(int entry) {
    // An index outside the list changes neither the flag nor the language.
    if (entry < 0 || static_cast<std::size_t>(entry) >= LanguageFlagType.size()) return;
    currentFlag = FlagStyle(SelectedFlag[static_cast<std::size_t>(entry)], Flag_Scale);
    LocalizationManager::SetCurrentLanguage(LanguageFlagType[static_cast<std::size_t>(entry)], true, true);
}

void LanguageComboBox::OnGUI() {
    using engine::Gui;
    Helpers::SetGUIDepth(2);
    const float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    float width = 760;
    // Wide screens use one factor for both axes, which keeps the flags' proportions: 1920x1080
    // gives scale 1.67 and a canvas 1152 wide, so x is 1036.8. Narrower ones stretch a 760x700
    // canvas to fit.
    if (engine::Screen::width >= 800 && h > 0) {
        Gui::matrix = engine::Matrix2D::Scale(h / 648, h / 648);
        width = w / h * 648;
    } else {
        Gui::matrix = engine::Matrix2D::Scale(w / 760, h / 700);
    }
    Gui::enabled = !SocialButtons::FrontEndBusy();
    const float x = 0.9f * width;
    const float fw = currentFlag.fixedWidth, fh = currentFlag.fixedHeight;
    if (!comboButtons.empty()) {
        if (!dropedDown) {
            if (Gui::Button({x, 0, fw, fh}, std::string(), currentFlag)) dropedDown = true;
        } else {
            // Closing here also keeps the loop below from running in this pass.
            if (Gui::Button({x, 0, fw, fh}, std::string(), currentFlag)) {
                dropedDown = false;
                counter = 0;
            }
            for (std::size_t i = 0; i < comboButtons.size() && dropedDown; ++i) {
                const float fi = static_cast<float>(i);
                // Entries slide down from the top as counter grows. With flags 40 high, the first
                // two end at 40.5 and 81.5, and at counter 5 they are halfway. Clicks count only
                // once the slide is complete.
                const float y = counter / 10 * (comboButtons[i].fixedHeight * (fi + 1) + fi + 0.5f);
                if (Gui::Button({x, y, comboButtons[i].fixedWidth, comboButtons[i].fixedHeight}, std::string(),
                                comboButtons[i]) &&
                    counter >= 10) {
                    dropedDown = false;
                    counter = 0;
                    Select(static_cast<int>(i));
                }
            }
            // The step is per OnGUI call, not per second: 20 calls open the list fully.
            if (dropedDown && counter < 10) counter = std::min(10.0f, counter + 0.5f);
        }
    }
    // This scale stays in force whichever layout was used above, so later drawing that needs
    // another must set it.
    Gui::matrix = engine::Matrix2D::Scale(w / 760, h / 700);
}

void LanguageComboBox::OnDisable() {
    // When the component comes back the list is closed and the slide starts from the top.
    dropedDown = false;
    counter = 0;
}

void LanguageComboBox::Reflect(engine::Reflector& r) {
    r.Field("SelectedFlag", SelectedFlag);
    r.Field("UnselectedFlag", UnselectedFlag);
    r.Field("LanguageFlagType", LanguageFlagType);
    r.Field("Flag_Scale", Flag_Scale);
}

}  // namespace zdr
