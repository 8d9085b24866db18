#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/GameMenuEvents.h"
#include "game/characters/IPrankoMenus.h"

namespace zdr {

class LevelDataGUIRenderer;

// The pause menu of a level: while it is open the game's time stands still.
class InGameMenu : public engine::Component, public IPrankoMenus {
public:
    engine::Ref<engine::GameObject> MenuObject;

    static inline engine::Ref<LevelDataGUIRenderer> LevelDataRenderer;
    static inline engine::Event<>& OnGameMenuEnter = GameMenuEvents::OnGameMenuEnter;
    static inline engine::Event<>& OnGameMenuExit = GameMenuEvents::OnGameMenuExit;
    // The menu of the running level.
    static inline engine::Ref<InGameMenu> Instance;

    void Enable();
    void Disable();
    // The HUD's menu button and the back key.
    void Toggle();
    static void ShowLevelData(bool show);
    // Closes the running level's menu, if there is one.
    static void CloseMenu();
    static bool IsOpen();

    // What Pranko asks of the menus.
    void ToggleInGameMenu() override { Toggle(); }
    bool IsInGameMenuOn() const override { return enabled(); }
    void ShowExitConfirmation(const std::string& message, std::function<void(bool)> dismissed) override;
    float ExitQuestionCloseTime() const override;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Reflect(engine::Reflector& r) override;

    static void ResetClassState();
};

}  // namespace zdr
