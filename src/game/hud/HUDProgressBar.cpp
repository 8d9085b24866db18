/*
 * Draws a picture over a HUD face, clipped by a progress bar's value. OnEnable takes the menu's
 * present state and then follows its enter and exit events until OnDisable unsubscribes; OnGUI
 * only reads the bar.
 */
#include "game/hud/HUDProgressBar.h"

#include <algorithm>

#include "common/Helpers.h"
#include "engine/gui/Gui.h"
#include "game/core/GameMenuEvents.h"
#include "game/hud/ProgressBar.h"

namespace zdr {

void HUDProgressBar::OnEnable() {
    Visible = !GameMenuEvents::MenuOpen;
    enter_ = GameMenuEvents::OnGameMenuEnter.Subscribe(*this, [this] { Visible = false; });
    exit_ = GameMenuEvents::OnGameMenuExit.Subscribe(*this, [this] { Visible = true; });
}

void HUDProgressBar::OnDisable() {
    GameMenuEvents::OnGameMenuEnter.Unsubscribe(enter_);
    GameMenuEvents::OnGameMenuExit.Unsubscribe(exit_);
}

void HUDProgressBar::OnGUI() {
    const zdr::ProgressBar* bar = ProgressBar.get();
    if (!Visible || !bar || !bar->Visible || !bar->IsPawnHUDAnimation) return;
    Helpers::SetGUIDepth(bar->HUDGUIDepth);
    if (engine::GuiEvent::current().type != engine::EventType::Repaint) return;
    const engine::Rect& face = bar->FaceRect();
    const float p = bar->Progress;
    // Progress 0.25 leaves 0.75 of the face covered, and a negative one covers all of it. The
    // group is shortened while the texture inside keeps its full size, so the picture is clipped
    // and not squeezed.
    const float covered = p < 0 ? 1 : 1 - std::clamp(p, 0.0f, 1.0f);
    engine::Gui::BeginGroup({face.x, face.y, face.width, face.height * covered});
    engine::Gui::DrawTexture({0, 0, face.width, face.height}, bar->SelectedHUDTexture);
    engine::Gui::EndGroup();
}

void HUDProgressBar::Reflect(engine::Reflector& r) {
    r.Field("ProgressBar", ProgressBar);
    r.Field("Visible", Visible);
}

}  // namespace zdr
