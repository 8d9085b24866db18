/*
 * Paints the current script step over the game: up to three animated pointers at the step's place
 * in the world, then the message box, its text and last the director's faces. OnGUI picks the step
 * and works out the rectangles, while DrawPointer advances one pointer's animation and draws the
 * frame it yields.
 */
#include "common/Helpers.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/physics/Camera.h"
#include "game/animation/DirectorAnimation.h"
#include "game/characters/Pranko.h"
#include "game/scripts/LevelScript.h"

namespace zdr {

void LevelScript::DrawPointer(std::vector<engine::TexturePtr>& frames, HUDAnimation& anim, const engine::Rect& rect,
                              const char* name) {
    anim.Step(engine::Time::deltaTime);
    int frame = -1;
    std::string error;
    if (!anim.Frame(static_cast<int>(frames.size()), frame, name, &error)) {
        // An empty frame list is passed over without a warning, so a pointer may be left without
        // textures.
        if (!frames.empty() && !error.empty()) engine::Log::Warning("LevelScript \"", gameObject().name(), "\": ", error);
        return;
    }
    engine::Gui::DrawTexture(rect, frames[static_cast<std::size_t>(frame)]);
}

void LevelScript::OnGUI() {
    Helpers::SetGUIDepth(depth);
    // Other event types stop here, so a pointer's animation steps once per repaint and not once
    // per event.
    if (engine::GuiEvent::current().type != engine::EventType::Repaint) return;
    const LevelScriptAction* step = CurrentAction();
    if (!step) return;
    if (const zdr::Pranko* pranko = GetPranko(); pranko && pranko->HasAnyMenuOpen()) return;

    const float h = static_cast<float>(engine::Screen::height);
    if (const engine::Camera* cam = engine::Camera::main()) {
        const engine::Vector3 s = cam->WorldToScreenPoint(step->ActionLocation() + step->AnimOffset);
        // Flips y, from counting up from the bottom to counting down from the top.
        const float y = h - s.y;
        // Whole-number arithmetic that drops any remainder: a height of 1080 gives 1080 * 64 / 768
        // = 90.
        const float square = static_cast<float>(engine::Screen::height * 64 / 768);
        if (step->DrawArrow) DrawPointer(Arrow, ArrowAnim, {s.x, y, square, square}, "ArrowAnim");
        if (step->DrawArrowRight) DrawPointer(ArrowRight, ArrowRightAnim, {s.x, y, square, square}, "ArrowRightAnim");
        if (step->DrawSign)
            DrawPointer(Sign, SignAnim, {s.x, y, static_cast<float>(engine::Screen::width * 128 / 1024), square},
                        "SignAnim");
    }

    const bool small = !UseAlwaysLargeDescription && step->SmallDescription;
    const engine::TexturePtr& box = small ? MessageBackgroundSmall : MessageBackground;
    if (box) engine::Gui::DrawTexture(MessageRect, box);
    Helpers::DrawLabel(small ? DescriptionRectSmall : DescriptionRect, step->DisplayText(), MessageStyle);

    if (DirectorAnimation) DirectorAnimation->DrawFaces();
}

}  // namespace zdr
