/*
 * Draws a button with a count box under it, in screen pixels. OnGUI asks ButtonRect for the place
 * on each call, so the pair follows the object as it or the camera moves. The press is read in the
 * same call that draws the button, and Clicks is the only result kept.
 */
#include "game/demo/DemoClickCounter.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/physics/Camera.h"

namespace zdr {

using engine::Gui;
using engine::GuiStyle;

engine::Rect DemoClickCounter::ButtonRect() const {
    engine::Vector2 centre{engine::Screen::width / 2.f, engine::Screen::height / 2.f};
    // With no main camera the centre stays mid-screen. Screen points count y upwards and the GUI
    // counts it downwards, hence the flip: on a 600 pixel high screen, y 450 becomes 150.
    if (engine::Camera* cam = engine::Camera::main()) {
        engine::Vector3 p = cam->WorldToScreenPoint(position());
        centre = {p.x, static_cast<float>(engine::Screen::height) - p.y};
    }
    return {centre.x - Size.x / 2, centre.y - Size.y / 2, Size.x, Size.y};
}

void DemoClickCounter::OnGUI() {
    static const GuiStyle button = [] {
        GuiStyle s = GuiStyle::Button();
        s.fontSize = 20;
        s.bold = true;
        s.backgroundColor = {0.85f, 0.32f, 0.22f, 1};
        s.textColor = {1, 1, 1, 1};
        return s;
    }();
    static const GuiStyle count = [] {
        GuiStyle s = GuiStyle::Box();
        s.fontSize = 16;
        s.alignment = engine::TextAnchor::MiddleCenter;
        s.backgroundColor = {0.12f, 0.1f, 0.16f, 0.85f};
        s.textColor = {0.98f, 0.8f, 0.35f, 1};
        return s;
    }();
    // OnGUI runs over and over, so the flag holds this to one warning per component.
    if (!engine::Camera::main() && !noCameraReported_) {
        noCameraReported_ = true;
        engine::Log::Warning("DemoClickCounter on ", gameObject().path(), ": no main camera; the button sits mid-screen");
    }
    Gui::depth = Depth;
    engine::Rect r = ButtonRect();
    Gui::FillRect({r.x + 3, r.y + 4, r.width, r.height}, {0, 0, 0, 0.35f});  // drop shadow
    // Counted before the box below is drawn, so its text already includes this click.
    if (Gui::Button(r, Caption, button)) ++Clicks;
    Gui::Box({r.x - 10, r.y + r.height + 10, r.width + 20, 30}, CountText + std::to_string(Clicks), count);
}

void DemoClickCounter::Reflect(engine::Reflector& r) {
    r.Field("Caption", Caption);
    r.Field("CountText", CountText);
    r.Field("Size", Size);
    r.Field("Depth", Depth);
    r.Field("Clicks", Clicks);
}

}  // namespace zdr
