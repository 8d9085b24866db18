/*
 * Moves a box figure back and forth between two points. Walk writes Where, FacingRight and
 * StepCount, and OnGUI draws the whole figure from those three, so the pose changes only when the
 * routine takes a step. Facing also tells Walk which end to head for.
 */
#include "game/demo/DemoWalker.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Gui.h"
#include "game/demo/DemoCanvas.h"

namespace zdr {

using engine::Color;
using engine::Gui;
using engine::Rect;
using engine::Vector2;

void DemoWalker::OnEnable() {
    Where = From;
    FacingRight = To.x >= From.x;
    StartCoroutine(Walk());
}

engine::Routine DemoWalker::Walk() {
    for (;;) {
        Vector2 a = Where;
        // True on the way out, whichever side To lies on. With From at 120 and To at 680, facing
        // right heads for To; after the turn the test fails and he heads for From.
        Vector2 b = FacingRight == (To.x >= From.x) ? To : From;
        float dx = b.x - a.x, dy = b.y - a.y;
        // At least 1, so a Speed of 0 does not divide by zero below.
        float stride = std::max(1.f, Speed * StepSeconds);
        // 160 * 0.1 gives a stride of 16, so 560 pixels take 35 steps. Rounding up shortens the
        // strides to fit, and the minimum of one step covers a start that equals the goal.
        int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(dx, dy) / stride)));
        for (int i = 1; i <= steps; ++i) {
            co_await engine::WaitSeconds{StepSeconds};
            float t = static_cast<float>(i) / static_cast<float>(steps);
            // Worked out from the leg's start instead of added up, so rounding errors don't gather
            // and the last step, t = 1, ends at the goal.
            Where = {a.x + dx * t, a.y + dy * t};
            ++StepCount;
        }
        co_await engine::WaitSeconds{PauseSeconds};
        // Turned only after the pause, so he rests still facing the way he came.
        FacingRight = !FacingRight;
    }
}

void DemoWalker::OnGUI() {
    Gui::matrix = DemoCanvas::Matrix();
    Gui::depth = Depth;
    // Odd steps are the raised, wide pose and even ones the standing pose. As y runs down, taking
    // the hop off lifts him.
    const bool stride = StepCount % 2 == 1;
    const float hop = stride ? 6.f : 0.f;
    const float x = Where.x, feet = Where.y - hop;
    const float look = FacingRight ? 1.f : -1.f;
    const Color skin{0.98f, 0.8f, 0.62f, 1}, trousers{0.22f, 0.28f, 0.5f, 1}, dark{0.12f, 0.1f, 0.12f, 1};

    Gui::FillRect({x - 26, Where.y - 4, 52, 8}, {0, 0, 0, 0.25f});  // shadow stays on the floor
    // Legs: apart on a stride, together between.
    float spread = stride ? 9.f : 4.f;
    Gui::FillRect({x - spread - 7, feet - 26, 10, 26}, trousers);
    Gui::FillRect({x + spread - 3, feet - 26, 10, 26}, trousers);
    Gui::FillRect({x - spread - 9, feet - 6, 14, 6}, dark);
    Gui::FillRect({x + spread - 5, feet - 6, 14, 6}, dark);
    // Body and arms.
    Gui::FillRect({x - 18, feet - 64, 36, 40}, Shirt);
    // One arm hangs 4 lower than the other, and they swap on each step.
    Gui::FillRect({x - 26, feet - 62 + (stride ? 4.f : 0.f), 9, 28}, Shirt);
    Gui::FillRect({x + 17, feet - 62 + (stride ? 0.f : 4.f), 9, 28}, Shirt);
    Gui::FillRect({x - 18, feet - 30, 36, 6}, dark);  // belt
    // Head, cap and eyes looking where he walks.
    Gui::FillRect({x - 16, feet - 96, 32, 32}, skin);
    Gui::FillRect({x - 18, feet - 102, 36, 12}, {0.86f, 0.22f, 0.18f, 1});
    Gui::FillRect({x - 4 + look * 14, feet - 94, 14, 5}, {0.86f, 0.22f, 0.18f, 1});  // peak
    for (float ex : {-7.f, 7.f}) {
        Gui::FillRect({x + ex - 4 + look * 3, feet - 84, 8, 8}, {1, 1, 1, 1});
        // Pupils shift by 5 where the whites shift by 3, so they sit towards the side he faces.
        Gui::FillRect({x + ex - 1 + look * 5, feet - 82, 4, 5}, dark);
    }
    Gui::FillRect({x - 6 + look * 3, feet - 71, 12, 3}, {0.7f, 0.3f, 0.3f, 1});  // grin
}

void DemoWalker::Reflect(engine::Reflector& r) {
    r.Field("From", From);
    r.Field("To", To);
    r.Field("Speed", Speed);
    r.Field("StepSeconds", StepSeconds);
    r.Field("PauseSeconds", PauseSeconds);
    r.Field("Depth", Depth);
    r.Field("Shirt", Shirt);
    r.Field("Where", Where);
    r.Field("FacingRight", FacingRight);
    r.Field("StepCount", StepCount);
}

}  // namespace zdr
