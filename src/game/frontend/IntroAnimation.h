#pragma once
#include <string>

#include "game/level/LevelIntro.h"
#include "engine/gui/GuiStyle.h"
#include "game/core/TextSlots.h"
#include "engine/math/Rect.h"
#include "engine/resources/Texture.h"
#include "game/frontend/IntroAnimationState.h"

namespace zdr {

class LevelDataGUIRenderer;

// The episode intro of a level: the company logo, the game logo sliding in,
// the title and the level's name sliding in and out. Its end lets the
// characters start and the clock run; a tap or the back key skips it.
class IntroAnimation : public LevelIntro, public TextSlots {
public:
    engine::TexturePtr Background;
    engine::Rect BackgroundRect;
    engine::TexturePtr CompanyLogo;
    engine::Rect CompanyRect;
    engine::TexturePtr GameLogo;
    engine::Rect GameRect;
    std::string Title = "IN";
    engine::Rect TitleRect;
    engine::GuiStyle TitleStyle;
    std::string Episode;
    engine::Rect EpisodeRect;
    engine::GuiStyle EpisodeStyle;
    float CompanyStaticTime = 1, CompanyOutGameInTime = 1, GameTime = 1, GameEpisodeInTime = 1, GameEpisodeTime = 1.5f,
          GameEpisodeOutTime = 1, GameOutTime = 0.5f;
    static constexpr float kReferenceWidth = 800, kReferenceHeight = 600;
    float CompanyOutSpeed = 600, GameInSpeed = 600, TitleInSpeed = 900, EpisodeInSpeed = 900, TitleOutSpeed = 1200,
          EpisodeOutSpeed = -1200, GameOutSpeed = -900;
    float GameInMax = 0;  // fraction of the screen width until the intro starts
    int TitleSize = 0;
    int EpisodeSize = 0;
    int TitleInMin = 0;
    int EpisodeInMax = 0;
    int State = static_cast<int>(IntroAnimationState::None);
    engine::Ref<LevelDataGUIRenderer> AdjustTextSize;

    static inline bool Finished = false;

    void StartAnimation() override;
    void StopIntroAnimation() override;
    void StartGame();
    // Moves rect.x by inc while below max, stopping exactly at max.
    static void IncrementWithCap(engine::Rect& rect, float inc, float max);
    static void DecrementWithCap(engine::Rect& rect, float dec, float min);

    void Update() override;
    void OnGUI() override;
    void Reflect(engine::Reflector& r) override;
    void ListTextSlots(std::vector<TextSlot>& out) const override;

    static void ResetClassState() { Finished = false; }

private:
    engine::Routine DoIntroLogic();
    void SetState(IntroAnimationState s) { State = static_cast<int>(s); }
    bool running_ = false;
};

}  // namespace zdr
