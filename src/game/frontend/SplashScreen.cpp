/*
 * Draws one picture at GUI depth 0 on repaint events. Start must first pass the rectangle through
 * Helpers::AdjustRectangle, once, because the result replaces the fractions it was given.
 */
#include "game/frontend/SplashScreen.h"

#include "common/Helpers.h"
#include "engine/gui/Gui.h"

namespace zdr {

void SplashScreen::Start() { Helpers::AdjustRectangle(LoadingRect); }

void SplashScreen::OnGUI() {
    Helpers::SetGUIDepth(0);
    if (engine::GuiEvent::current().type == engine::EventType::Repaint)
        engine::Gui::DrawTexture(LoadingRect, LoadingTexture);
}

void SplashScreen::Reflect(engine::Reflector& r) {
    r.Field("LoadingTexture", LoadingTexture);
    r.Field("LoadingRect", LoadingRect);
}

}  // namespace zdr
