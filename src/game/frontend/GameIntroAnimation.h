#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/gui/GuiStyle.h"
#include "game/core/TextSlots.h"
#include "engine/math/Rect.h"
#include "engine/resources/Texture.h"
#include "game/frontend/IntroAnimationState.h"

namespace zdr {

// The intro of the menu scene: company screens, the game screen, then a
// prompt that waits for a tap. Shown once per run.
class GameIntroAnimation : public engine::Component, public TextSlots {
public:
    engine::Rect BackgroundRect;  // fractions of the screen
    engine::TexturePtr Background;
    engine::GuiStyle MessageStyle;
    engine::Rect CompanyRect;  // canvas units (DefaultWidth x DefaultHeight)
    engine::TexturePtr CompanyLogo;
    engine::Rect CompanyRect2;
    engine::TexturePtr CompanyLogo2;
    engine::Rect CompanyMessageRect;
    std::string CompanyMessage;
    engine::Rect GameRect;  // fractions of the screen
    engine::TexturePtr GameLogo;
    engine::Rect GameMessageRect;
    std::string GameMessage;
    engine::Rect StartRect;
    std::string StartMessage;
    std::string MobileStartMessage;
    engine::GuiStyle StartStyle;
    float CompanyTime = 1, Company2Time = 2, Company3Time = 2, GameTime = 1;
    float DefaultWidth = 1024, DefaultHeight = 768;
    int State = static_cast<int>(GameIntroAnimationState::None);

    static inline bool Finished = false;

    void EnterGame();
    void RenderBackground();
    void RenderCompany(int number);
    void RenderGame();
    void RenderStart();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void Reflect(engine::Reflector& r) override;
    void ListTextSlots(std::vector<TextSlot>& out) const override;

    static void ResetClassState() { Finished = false; }

private:
    engine::Routine DoIntroLogic();
    void BeginCanvas() const;
    void SetState(GameIntroAnimationState s) { State = static_cast<int>(s); }
};

}  // namespace zdr
