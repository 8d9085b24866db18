/*
 * Draws a spinning, throbbing marker. Beat moves Phase on in equal steps, and OnGUI works out
 * size, glow and angle from Phase alone. The marker turns 90 degrees per period, and a square
 * looks the same after a quarter turn, so nothing jumps when Phase wraps to 0.
 */
#include "game/demo/DemoPulse.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Gui.h"
#include "game/demo/DemoCanvas.h"

namespace zdr {

using engine::Gui;
using engine::Matrix2D;

void DemoPulse::OnEnable() { StartCoroutine(Beat()); }

engine::Routine DemoPulse::Beat() {
    // At least one step, as the count is a divisor. With 24 steps Phase runs from 0 to 23/24 and
    // never reaches 1.
    const int steps = std::max(1, StepsPerPeriod);
    for (int i = 0;; i = (i + 1) % steps) {
        Phase = static_cast<float>(i) / static_cast<float>(steps);
        co_await engine::WaitSeconds{std::max(0.01f, PeriodSeconds) / static_cast<float>(steps)};
    }
}

void DemoPulse::OnGUI() {
    constexpr float kPi = 3.14159265f;
    // Brings the sine into 0..1. With Radius 16, phase 0.25 gives beat 1 and r 20, and phase 0.75
    // gives beat 0 and r 12.8.
    float beat = 0.5f + 0.5f * std::sin(Phase * 2 * kPi);
    float r = Radius * (0.8f + 0.45f * beat);
    Gui::depth = Depth;
    // Turn about the centre: sheet -> screen, then spin in place.
    Gui::matrix = DemoCanvas::Matrix() * Matrix2D::Translate(Centre.x, Centre.y) * Matrix2D::Rotate(45 + Phase * 90) *
                  Matrix2D::Translate(-Centre.x, -Centre.y);
    engine::Color glow = Tint;
    glow.a = 0.25f + 0.3f * beat;
    Gui::FillRect({Centre.x - r * 1.6f, Centre.y - r * 1.6f, r * 3.2f, r * 3.2f}, glow);
    Gui::FillRect({Centre.x - r, Centre.y - r, r * 2, r * 2}, Tint);
    Gui::FillRect({Centre.x - r * 0.4f, Centre.y - r * 0.4f, r * 0.8f, r * 0.8f}, {1, 1, 0.9f, 1});
}

void DemoPulse::Reflect(engine::Reflector& r) {
    r.Field("Centre", Centre);
    r.Field("Radius", Radius);
    r.Field("Tint", Tint);
    r.Field("PeriodSeconds", PeriodSeconds);
    r.Field("StepsPerPeriod", StepsPerPeriod);
    r.Field("Depth", Depth);
    r.Field("Phase", Phase);
}

}  // namespace zdr
