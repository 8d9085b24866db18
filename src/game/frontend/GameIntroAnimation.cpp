/*
 * Plays the menu scene's intro as a small state machine: a coroutine moves State from screen to
 * screen on a timer, and OnGUI draws whichever screen State names. Update waits for a key or tap
 * and ends the intro through EnterGame, from any screen. Finished is static, so it outlives the
 * object, and OnEnable uses it to end the intro at once when the scene is entered again. Two
 * coordinate systems meet here: the background and game logo use screen rectangles, the rest a
 * scaled canvas.
 */
#include "game/core/InputManager.h"
#include "game/frontend/GameIntroAnimation.h"

#include "common/Helpers.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "game/frontend/Control.h"
#include "game/core/LocalizationManager.h"
#include "game/level/Level.h"

namespace zdr {

using S = GameIntroAnimationState;
using engine::Gui;

void GameIntroAnimation::Awake() { Level::IntroAnim = this; }

void GameIntroAnimation::OnEnable() {
    if (Finished) EnterGame();  // the menu scene entered again in the same run
}

// Looks the texts up in place: each field holds a key before this and the text to show after it.
// The two rectangles are also adjusted in place, so a second run would start from values already
// converted.
void GameIntroAnimation::Start() {
    SetState(S::None);
    StartMessage = LocalizationManager::GetString(StartMessage);
    MobileStartMessage = LocalizationManager::GetString(MobileStartMessage);
    CompanyMessage = LocalizationManager::GetString(CompanyMessage);
    GameMessage = LocalizationManager::GetString(GameMessage);
    Helpers::AdjustRectangle(BackgroundRect);
    Helpers::AdjustRectangle(GameRect);
    StartCoroutine(DoIntroLogic());
}

// With the default times the first company screen lasts until 1 s, the second until 3 s and the
// game screen until 4 s. The start prompt has no wait after it; it stays until Update sees input.
engine::Routine GameIntroAnimation::DoIntroLogic() {
    SetState(S::Company);
    co_await engine::WaitSeconds{CompanyTime};
    SetState(S::Company2);
    co_await engine::WaitSeconds{Company2Time};
    SetState(S::Game);
    co_await engine::WaitSeconds{GameTime};
    SetState(S::Start);
}

void GameIntroAnimation::Update() {
    using engine::Input;
    if (Finished) return;
    // Return and Space skip too, as they press a button everywhere else.
    if (Input::GetKeyUp(engine::KeyCode::Escape) || Input::GetKeyUp(engine::KeyCode::Return) ||
        Input::GetKeyUp(engine::KeyCode::Space) || InputManager::GetMouseButtonUp(0) ||
        InputManager::GetMouseButtonUp(1)) {
        // EnterGame doesn't set this flag itself, so it has to be set here for later visits to
        // skip the intro.
        Finished = true;
        EnterGame();
    }
}

void GameIntroAnimation::EnterGame() {
    // The tap or back key that ends the intro presses nothing behind it.
    InputManager::ClearInput();
    Control::ConsumeTap();
    // A routine still waiting would otherwise wake up and set State to its next screen after it
    // was cleared below.
    StopAllCoroutines();
    SetState(S::None);
    SetEnabled(false);
}

// Scales canvas units to the screen, each axis on its own: a 1920 x 1080 screen over the default
// 1024 x 768 gives 1.875 and 1.40625, so the picture stretches to fill it. A default size of zero
// or less gives a scale of 1 instead of a division by zero. Gui::matrix is shared, so whoever
// calls this must put the identity back after drawing.
void GameIntroAnimation::BeginCanvas() const {
    const float sx = DefaultWidth > 0 ? static_cast<float>(engine::Screen::width) / DefaultWidth : 1;
    const float sy = DefaultHeight > 0 ? static_cast<float>(engine::Screen::height) / DefaultHeight : 1;
    Gui::matrix = engine::Matrix2D::Scale(sx, sy);
}

void GameIntroAnimation::RenderBackground() { Gui::DrawTexture(BackgroundRect, Background); }

void GameIntroAnimation::RenderCompany(int number) {
    BeginCanvas();
    if (number == 2)
        Gui::DrawTexture(CompanyRect2, CompanyLogo2);
    else
        Gui::DrawTexture(CompanyRect, CompanyLogo);
    Helpers::DrawLabel(CompanyMessageRect, CompanyMessage, MessageStyle);
    Gui::matrix = engine::Matrix2D::Identity();
}

void GameIntroAnimation::RenderGame() {
    // Drawn before the canvas is set, because GameRect is relative to the screen and would
    // otherwise be scaled a second time.
    Gui::DrawTexture(GameRect, GameLogo);
    BeginCanvas();
    Helpers::DrawLabel(GameMessageRect, GameMessage, MessageStyle);
    Gui::matrix = engine::Matrix2D::Identity();
}

void GameIntroAnimation::RenderStart() {
    RenderGame();
    // RenderGame left the identity matrix behind, so the canvas has to be set again for the
    // prompt.
    BeginCanvas();
    Helpers::DrawLabel(StartRect, MobileStartMessage, StartStyle);
    Gui::matrix = engine::Matrix2D::Identity();
}

void GameIntroAnimation::OnGUI() {
    // OnGUI is called for other events besides painting; drawing belongs to Repaint alone.
    if (engine::GuiEvent::current().type != engine::EventType::Repaint || State == static_cast<int>(S::None)) return;
    RenderBackground();
    switch (static_cast<S>(State)) {
        case S::Company: RenderCompany(1); break;
        case S::Company2: RenderCompany(2); break;
        case S::Game: RenderGame(); break;
        case S::Start: RenderStart(); break;
        case S::None:
        case S::Company3: break;
    }
}

void GameIntroAnimation::Reflect(engine::Reflector& r) {
// The macro turns the member's name into the field's name, so renaming a member also renames the
// field in the data.
#define ZDR_FIELD(x) r.Field(#x, x)
    ZDR_FIELD(BackgroundRect); ZDR_FIELD(Background); ZDR_FIELD(MessageStyle); ZDR_FIELD(CompanyRect);
    ZDR_FIELD(CompanyLogo); ZDR_FIELD(CompanyRect2); ZDR_FIELD(CompanyLogo2); ZDR_FIELD(CompanyMessageRect);
    ZDR_FIELD(CompanyMessage); ZDR_FIELD(GameRect); ZDR_FIELD(GameLogo); ZDR_FIELD(GameMessageRect);
    ZDR_FIELD(GameMessage); ZDR_FIELD(StartRect); ZDR_FIELD(StartMessage); ZDR_FIELD(MobileStartMessage);
    ZDR_FIELD(StartStyle); ZDR_FIELD(CompanyTime); ZDR_FIELD(Company2Time); ZDR_FIELD(Company3Time);
    ZDR_FIELD(GameTime); ZDR_FIELD(DefaultWidth); ZDR_FIELD(DefaultHeight);
#undef ZDR_FIELD
}

// Has to match the Render methods: each text is listed with the rectangle and style it is drawn
// with, in canvas units.
void GameIntroAnimation::ListTextSlots(std::vector<TextSlot>& out) const {
    out.push_back({"CompanyMessage", CompanyMessage, CompanyMessageRect, MessageStyle});
    out.push_back({"GameMessage", GameMessage, GameMessageRect, MessageStyle});
    out.push_back({"MobileStartMessage", MobileStartMessage, StartRect, StartStyle});
}

}  // namespace zdr
