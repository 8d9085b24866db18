#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace zdr {

class LevelDataGUIRenderer;

// The pause menu of a level: while it is open the game's time stands still.
class InGameMenu : public engine::Component {
public:
    engine::Ref<engine::GameObject> MenuObject;

    static inline engine::Ref<LevelDataGUIRenderer> LevelDataRenderer;
    static inline engine::Event<> OnGameMenuEnter;
    static inline engine::Event<> OnGameMenuExit;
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

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Reflect(engine::Reflector& r) override;

    static void ResetClassState();
};

}  // namespace zdr
