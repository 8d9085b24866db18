/*
 * Paints a heading across the top of the demo sheet: a dark band, a thin line under it, then the
 * two texts. The fills must come first or they would cover the words. Both styles are built on the
 * first call and shared from then on.
 */
#include "game/demo/DemoTitle.h"

#include "engine/gui/Gui.h"
#include "game/demo/DemoCanvas.h"

namespace zdr {

using engine::Gui;
using engine::GuiStyle;
using engine::TextAnchor;

void DemoTitle::OnGUI() {
    static const GuiStyle title = [] {
        GuiStyle s = GuiStyle::Label();
        s.fontSize = 32;
        s.bold = true;
        s.alignment = TextAnchor::MiddleCenter;
        s.textColor = {1, 0.97f, 0.88f, 1};
        return s;
    }();
    static const GuiStyle subtitle = [] {
        GuiStyle s = GuiStyle::Label();
        s.fontSize = 15;
        s.alignment = TextAnchor::UpperCenter;
        s.wordWrap = true;
        s.textColor = {0.98f, 0.8f, 0.35f, 1};
        return s;
    }();
    Gui::matrix = DemoCanvas::Matrix();
    Gui::depth = Depth;
    Gui::FillRect({0, 0, DemoCanvas::kWidth, 92}, {0.12f, 0.1f, 0.16f, 0.92f});
    Gui::FillRect({0, 92, DemoCanvas::kWidth, 3}, {0.98f, 0.8f, 0.35f, 1});
    Gui::Label({0, 8, DemoCanvas::kWidth, 44}, Title, title);
    // Indented 120 on both sides, which leaves 560 to wrap in; 54 + 36 = 90 keeps it inside the 92
    // high band.
    Gui::Label({120, 54, DemoCanvas::kWidth - 240, 36}, Subtitle, subtitle);
}

void DemoTitle::Reflect(engine::Reflector& r) {
    r.Field("Title", Title);
    r.Field("Subtitle", Subtitle);
    r.Field("Depth", Depth);
}

}  // namespace zdr
