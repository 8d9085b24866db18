/*
 * Hands the front end to the engine in one call: class-wide resets, scene rules and component
 * types under their names. The resets and rules go in behind a function-local static, the types
 * outside it, so a repeated call registers only the types again. The two rules are
 * FrontendContentCheck's, and each gets a scene and a list to which it adds its findings.
 */
#include "game/frontend/FrontendComponents.h"

#include "engine/core/ClassState.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/ReferenceCheck.h"
#include "game/frontend/Control.h"
#include "game/frontend/ControlButton.h"
#include "game/frontend/ControlLabel.h"
#include "game/frontend/ControlRadioButton.h"
#include "game/frontend/ControlRadioButtonGroup.h"
#include "game/frontend/ControlRadioButtonInitializer.h"
#include "game/frontend/ControlSlider.h"
#include "game/frontend/ControlToggle.h"
#include "game/frontend/ControlWindow.h"
#include "game/frontend/Credits.h"
#include "game/frontend/ExitConfirmation.h"
#include "game/frontend/FrontendContentCheck.h"
#include "game/frontend/GameIntroAnimation.h"
#include "game/frontend/InGameMenu.h"
#include "game/frontend/MenuFocus.h"
#include "game/frontend/IntroAnimation.h"
#include "game/frontend/LanguageComboBox.h"
#include "game/frontend/LevelDataGUIRenderer.h"
#include "game/frontend/Menu.h"
#include "game/frontend/MenuLangInitializer.h"
#include "game/frontend/AchievementsPanel.h"
#include "game/frontend/MoregamesPage.h"
#include "game/frontend/ProgressBackup.h"
#include "game/frontend/SocialButtons.h"
#include "game/frontend/SplashScreen.h"

namespace zdr {

void RegisterFrontendComponents() {
    // The lambda runs when control first passes here and never again in the process, so a second
    // call can't add a reset or a rule twice. The value of the flag itself means nothing.
    static const bool once = [] {
        // These resets clear statics that outlive a scene's objects. GameIntroAnimation::Finished,
        // for one, would stay true and end the next intro at once, and InGameMenu would keep its
        // old event subscribers. A component that gains such a static needs its reset listed here.
        engine::ClassState::Register(&Control::ResetClassState);
        engine::ClassState::Register(&MenuFocus::ResetClassState);
        engine::ClassState::Register(&InGameMenu::ResetClassState);
        engine::ClassState::Register(&IntroAnimation::ResetClassState);
        engine::ClassState::Register(&GameIntroAnimation::ResetClassState);
        engine::ReferenceCheck::AddRule("menu text keys", &FrontendContentCheck::TextKeys);
        engine::ReferenceCheck::AddRule("level cards", &FrontendContentCheck::LevelCards);
        return true;
    }();
    (void)once;
    using engine::TypeRegistry;
    // The compiler doesn't tie the string to the template argument, so a renamed or copied line
    // must be changed in both places.
    TypeRegistry::Register<Control>("Control");
    TypeRegistry::Register<ControlButton>("ControlButton");
    TypeRegistry::Register<ControlLabel>("ControlLabel");
    TypeRegistry::Register<ControlRadioButton>("ControlRadioButton");
    TypeRegistry::Register<ControlRadioButtonGroup>("ControlRadioButtonGroup");
    TypeRegistry::Register<ControlRadioButtonInitializer>("ControlRadioButtonInitializer");
    TypeRegistry::Register<ControlSlider>("ControlSlider");
    TypeRegistry::Register<ControlToggle>("ControlToggle");
    TypeRegistry::Register<ControlWindow>("ControlWindow");
    TypeRegistry::Register<Credits>("Credits");
    TypeRegistry::Register<ExitConfirmation>("ExitConfirmation");
    TypeRegistry::Register<GameIntroAnimation>("GameIntroAnimation");
    TypeRegistry::Register<InGameMenu>("InGameMenu");
    TypeRegistry::Register<IntroAnimation>("IntroAnimation");
    TypeRegistry::Register<LanguageComboBox>("LanguageComboBox");
    TypeRegistry::Register<LevelDataGUIRenderer>("LevelDataGUIRenderer");
    TypeRegistry::Register<Menu>("Menu");
    TypeRegistry::Register<MenuLangInitializer>("MenuLangInitializer");
    TypeRegistry::Register<SocialButtons>("SocialButtons");
    TypeRegistry::Register<MoregamesPage>("MoregamesPage");
    TypeRegistry::Register<AchievementsPanel>("AchievementsPanel");
    TypeRegistry::Register<ProgressBackup>("ProgressBackup");
    TypeRegistry::Register<SplashScreen>("SplashScreen");
}

}  // namespace zdr
