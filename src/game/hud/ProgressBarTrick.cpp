/*
 * Fills a bar by elapsed time alone, with no item or pawn to follow, and draws it through
 * ProgressBar::DrawBar. Enabling the object starts the count at zero, Update turns seconds into
 * progress and picks the label colour, and OnGUI draws the result.
 */
#include "game/hud/ProgressBarTrick.h"

#include "common/Helpers.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/physics/Camera.h"
#include "game/hud/ProgressBar.h"

namespace zdr {

void ProgressBarTrick::Awake() {
    Helpers::AdjustRectangle(DeltaProgressRect);
    // The placed colour is kept aside because Update overwrites the one in DataStyle.
    styleColor_ = DataStyle.textColor;
}

void ProgressBarTrick::OnEnable() {
    // Only the width counts here: 1024 gives 13 and 2048 gives 23.
    DataStyle.fontSize = static_cast<int>(static_cast<float>(engine::Screen::width) / 1024 * 10) + 3;
    Progress = 0;
    SecondsCount = 0;
    DataStyle.textColor = styleColor_;
}

void ProgressBarTrick::Update() {
    SecondsCount += engine::Time::deltaTime;
    // With a duration of 4, two seconds give 0.5, which lies between BlackFrom and BlackTo, so the
    // label is black.
    if (SecondsCount <= Duration && Duration > 0) {
        Progress = SecondsCount / Duration;
    } else {
        Progress = 1;  // past its time, or none placed
    }
    // Black only inside its window; the style's own colour elsewhere.
    DataStyle.textColor = Progress > BlackFrom && Progress < BlackTo ? engine::Color{0, 0, 0, 1} : styleColor_;
}

void ProgressBarTrick::OnGUI() {
    Helpers::SetGUIDepth(TexturesGUIDepth);
    if (engine::GuiEvent::current().type != engine::EventType::Repaint) return;
    const engine::Camera* cam = engine::Camera::main();
    const engine::Vector3 s = cam ? cam->WorldToScreenPoint(position()) : engine::Vector3{};
    const float h = static_cast<float>(engine::Screen::height);
    // The y axis is turned over as in ProgressBar, but the size comes from the same rectangle as
    // the offset.
    ProgressBar::DrawBar({s.x + DeltaProgressRect.x, DeltaProgressRect.y + h - s.y, DeltaProgressRect.width,
                          DeltaProgressRect.height},
                         Progress, ProgressBarEmpty, ProgressBarFull, DataStyle);
}

void ProgressBarTrick::Reflect(engine::Reflector& r) {
    r.Field("ProgressBarEmpty", ProgressBarEmpty);
    r.Field("ProgressBarFull", ProgressBarFull);
    r.Field("DeltaProgressRect", DeltaProgressRect);
    r.Field("Duration", Duration);
    r.Field("DataStyle", DataStyle);
    r.Field("TexturesGUIDepth", TexturesGUIDepth);
    r.Field("HUDGUIDepth", HUDGUIDepth);
    r.Field("Progress", Progress);
}

}  // namespace zdr
