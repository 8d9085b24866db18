/*
 * Plays a level's opening titles and then releases the characters. StartAnimation prepares sizes,
 * speeds and texts and starts a coroutine that moves State on by time; OnGUI draws the current
 * state and also moves the sliding pieces. The coroutine's end and a skipping key or tap both lead
 * to StartGame, which lets the cast start, hands the camera to Pranko and switches the component
 * off. The flag running_ marks the span between the two, and input outside it is ignored.
 */
#include "game/core/InputManager.h"
#include "game/frontend/IntroAnimation.h"

#include "common/Helpers.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "game/core/IGameInfo.h"
#include "game/world/Pawn.h"
#include "game/characters/Alerter.h"
#include "game/characters/Pranko.h"
#include "game/frontend/LevelDataGUIRenderer.h"
#include "game/core/LocalizationManager.h"
#include "game/level/GameInfo.h"
#include "game/level/Level.h"
#include "game/level/LevelCamera.h"
#include "game/level/LevelLoader.h"
#include "game/level/LevelMusic.h"

namespace zdr {

using S = IntroAnimationState;

// Moves right but not beyond max: x 90 with a step of 20 and a max of 100 lands on 100. A
// rectangle already at or past max stays where it is, and is not pulled back.
void IntroAnimation::IncrementWithCap(engine::Rect& rect, float inc, float max) {
    if (rect.x < max) rect.x = std::min(rect.x + inc, max);
}

// The mirror image: moves left and stops at min.
void IntroAnimation::DecrementWithCap(engine::Rect& rect, float dec, float min) {
    if (rect.x > min) rect.x = std::max(rect.x - dec, min);
}

// Most of what follows converts fields in place, from fractions to pixels and from a key to its
// text, so the full preparation may run only once on an object. The font sizes come first because
// the text widths measured below depend on them.
void IntroAnimation::StartAnimation() {
    if (AdjustTextSize) {
        const int base = static_cast<int>(AdjustTextSize->CalculateFontSize(0));
        TitleStyle.fontSize = base + 5;
        EpisodeStyle.fontSize = base + 6;
    }
    const Level* level = Level::CurrentLevel.get();
    const zdr::LevelLoader* loader = level ? level->LevelLoader.get() : nullptr;
    IGameInfo* game = IGameInfo::Current();
    // Leaves before anything is converted, so a call turned down here can be made again. The font
    // sizes set above are worked out from the base each time and don't add up.
    if ((loader && loader->IsTransitioning) || !game || !game->GetPranko()) return;

    SetState(S::None);
    Finished = false;
    Helpers::AdjustRectangle(BackgroundRect);
    Helpers::AdjustRectangle(CompanyRect);
    Helpers::AdjustRectangle(GameRect);
    Helpers::AdjustRectangle(TitleRect);
    Helpers::AdjustRectangle(EpisodeRect);
    const int w = engine::Screen::width;
    // The data gives this limit as a fraction of the width: 0.25 on a screen 1600 wide becomes 400
    // pixels.
    GameInMax *= static_cast<float>(w);
    // The speeds are pixels a second of the 800 x 600 screen they were set for:
    // a larger screen moves as much further, so each slide ends in its time.
    const float across = static_cast<float>(w) / kReferenceWidth;
    const float down = static_cast<float>(engine::Screen::height) / kReferenceHeight;
    // Sideways slides grow with the width and vertical ones with the height. On a screen 1600
    // wide, a title speed of 300 becomes 600 pixels a second.
    for (float* speed : {&GameInSpeed, &TitleInSpeed, &EpisodeInSpeed, &TitleOutSpeed, &EpisodeOutSpeed}) *speed *= across;
    for (float* speed : {&CompanyOutSpeed, &GameOutSpeed}) *speed *= down;
    Title = LocalizationManager::GetString(Title);
    // The episode's name is the running level's title: record 7 gives the key L7T.
    Episode = LocalizationManager::GetString("L" + std::to_string(Level::RunningLevelRecordIndex()) + "T");
    // Measured after the lookup, since the width of the key would put the text off centre.
    TitleSize = static_cast<int>(TitleStyle.CalcSize(Title).x);
    EpisodeSize = static_cast<int>(EpisodeStyle.CalcSize(Episode).x);
    // These are the x positions at which the texts stand centred: a title 400 wide on a 1600
    // screen rests at 600. The title slides left to its value and the episode slides right to the
    // other.
    TitleInMin = (w - TitleSize) / 2;
    EpisodeInMax = (w - EpisodeSize) / 2;
    running_ = true;
    StartCoroutine(DoIntroLogic());
}

// Only sets the state and waits; the movement within a state happens in OnGUI. The last step calls
// StartGame directly, so an intro nobody skips ends in the same way as a skipped one.
engine::Routine IntroAnimation::DoIntroLogic() {
    // Behind the logos the view already shows Grumbold at his routine.
    if (GameInfo* game = GameInfo::Instance.get(); game && game->GetGrumbold())
        if (LevelCamera* camera = game->GameCamera.get()) camera->SnapToGrumboldImmediate();
    SetState(S::Company);
    co_await engine::WaitSeconds{CompanyStaticTime};
    SetState(S::CompanyOutGameIn);
    co_await engine::WaitSeconds{CompanyOutGameInTime};
    SetState(S::Game);
    co_await engine::WaitSeconds{GameTime};
    SetState(S::GameEpisodeIn);
    co_await engine::WaitSeconds{GameEpisodeInTime};
    SetState(S::GameEpisode);
    co_await engine::WaitSeconds{GameEpisodeTime};
    SetState(S::GameEpisodeOut);
    co_await engine::WaitSeconds{GameEpisodeOutTime};
    SetState(S::GameOut);
    co_await engine::WaitSeconds{GameOutTime};
    StartGame();
}

void IntroAnimation::Update() {
    using engine::Input;
    if (!running_) return;
    // Return and Space skip too, as they press a button everywhere else.
    if (Input::GetKeyUp(engine::KeyCode::Escape) || Input::GetKeyUp(engine::KeyCode::Return) ||
        Input::GetKeyUp(engine::KeyCode::Space) || InputManager::GetMouseButtonUp(0) ||
        InputManager::GetMouseButtonUp(1))
        StopIntroAnimation();
}

void IntroAnimation::StopIntroAnimation() {
    // Guards against ending an intro twice, or one that never began.
    if (Finished || !running_) return;
    // The skipping tap is not also Pranko's first step.
    InputManager::ClearInput();
    // Must come before StartGame: the waiting routine would otherwise go on through its states and
    // call StartGame a second time.
    StopAllCoroutines();
    StartGame();
}

// Reached once per intro. The flags are set first, so a later stop request returns at once. Cast
// members the level doesn't have come back as null and are skipped.
void IntroAnimation::StartGame() {
    Finished = true;
    running_ = false;
    SetState(S::None);
    if (GameInfo* game = GameInfo::Instance.get()) {
        game->IntroFinished = true;
        for (Pawn* p : {game->GetPranko(), game->GetGrumbold(), game->GetZorna(), game->GetMother()})
            if (p) p->CanStart = true;
        if (Alerter* alerter = game->Alerter.get()) alerter->CanStart = true;
        // The holiday Pranko waves first; his rules unlock the input when the wave ends.
        if (LevelCamera* camera = game->GameCamera.get()) camera->SnapToPranko();
        // GetPranko's result is cast down because the waving and the input lock belong to Pranko.
        // The camera is already on him, so the wave is in view.
        if (auto* pranko = dynamic_cast<Pranko*>(game->GetPranko()); pranko && pranko->IsZDR2Path()) {
            pranko->LockInput();
            pranko->PlaySingleAnimation(pranko->HelloAnimationZDR2);
        }
        game->ShowScriptAfterIntro();
    }
    // Pranko's entrance has its music (the sound switch decides, not the music one).
    if (LevelMusic* music = Level::MusicPlayer.get(); music && Level::AudioEnabled) music->PlayEntranceMusic();
    SetEnabled(false);
}

void IntroAnimation::OnGUI() {
    // The slides below advance while painting, so other event types must be kept out or the pieces
    // would move more than once a frame.
    if (engine::GuiEvent::current().type != engine::EventType::Repaint || State == static_cast<int>(S::None)) return;
    using engine::Gui;
    const float dt = engine::Time::deltaTime;
    Gui::DrawTexture(BackgroundRect, Background);
    switch (static_cast<S>(State)) {
        case S::Company: Gui::DrawTexture(CompanyRect, CompanyLogo); break;
        case S::CompanyOutGameIn:
            // Speed times frame time gives the step: 600 pixels a second over 0.02 s is 12 pixels.
            // The outgoing logo has no limit and is simply no longer drawn once the state changes,
            // while the incoming one stops at GameInMax.
            CompanyRect.y += CompanyOutSpeed * dt;
            Gui::DrawTexture(CompanyRect, CompanyLogo);
            IncrementWithCap(GameRect, GameInSpeed * dt, GameInMax);
            Gui::DrawTexture(GameRect, GameLogo);
            break;
        case S::Game: Gui::DrawTexture(GameRect, GameLogo); break;
        case S::GameEpisodeIn:
            Gui::DrawTexture(GameRect, GameLogo);
            DecrementWithCap(TitleRect, TitleInSpeed * dt, static_cast<float>(TitleInMin));
            Helpers::DrawLabel(TitleRect, Title, TitleStyle);
            IncrementWithCap(EpisodeRect, EpisodeInSpeed * dt, static_cast<float>(EpisodeInMax));
            Helpers::DrawLabel(EpisodeRect, Episode, EpisodeStyle);
            break;
        // Draws the texts where the slide left them. If the slide's time ran out before the centre
        // was reached, they stay short of it.
        case S::GameEpisode:
            Gui::DrawTexture(GameRect, GameLogo);
            Helpers::DrawLabel(TitleRect, Title, TitleStyle);
            Helpers::DrawLabel(EpisodeRect, Episode, EpisodeStyle);
            break;
        case S::GameEpisodeOut:
            Gui::DrawTexture(GameRect, GameLogo);
            // No cap on the way out: the speeds and GameEpisodeOutTime decide together how far the
            // texts get.
            TitleRect.x += TitleOutSpeed * dt;
            EpisodeRect.x += EpisodeOutSpeed * dt;
            Helpers::DrawLabel(TitleRect, Title, TitleStyle);
            Helpers::DrawLabel(EpisodeRect, Episode, EpisodeStyle);
            break;
        case S::GameOut:
            GameRect.y += GameOutSpeed * dt;
            Gui::DrawTexture(GameRect, GameLogo);
            break;
        case S::None: break;
    }
}

// Episode and the measured sizes are not listed, as StartAnimation works them out itself.
void IntroAnimation::Reflect(engine::Reflector& r) {
#define ZDR_FIELD(x) r.Field(#x, x)
    ZDR_FIELD(Background); ZDR_FIELD(BackgroundRect); ZDR_FIELD(CompanyLogo); ZDR_FIELD(CompanyRect);
    ZDR_FIELD(GameLogo); ZDR_FIELD(GameRect); ZDR_FIELD(Title); ZDR_FIELD(TitleRect); ZDR_FIELD(TitleStyle);
    ZDR_FIELD(EpisodeRect); ZDR_FIELD(EpisodeStyle);
    ZDR_FIELD(CompanyStaticTime); ZDR_FIELD(CompanyOutGameInTime); ZDR_FIELD(GameTime); ZDR_FIELD(GameEpisodeInTime);
    ZDR_FIELD(GameEpisodeTime); ZDR_FIELD(GameEpisodeOutTime); ZDR_FIELD(GameOutTime);
    ZDR_FIELD(CompanyOutSpeed); ZDR_FIELD(GameInSpeed); ZDR_FIELD(TitleInSpeed); ZDR_FIELD(EpisodeInSpeed);
    ZDR_FIELD(TitleOutSpeed); ZDR_FIELD(EpisodeOutSpeed); ZDR_FIELD(GameOutSpeed); ZDR_FIELD(GameInMax);
    ZDR_FIELD(AdjustTextSize);
#undef ZDR_FIELD
}

// The rectangles are reported as they stand at the moment of the call, so during a slide their x
// is not yet the resting position.
void IntroAnimation::ListTextSlots(std::vector<TextSlot>& out) const {
    if (!running_) return;  // a level without its cast shows no intro
    out.push_back({"Title", Title, TitleRect, TitleStyle});
    out.push_back({"Episode", Episode, EpisodeRect, EpisodeStyle});
}

}  // namespace zdr
