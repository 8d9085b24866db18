/*
 * Draws one flat panel on the demo sheet. Awake settles once whether there is a picture, and OnGUI
 * then paints from back to front: outline, picture or fill, caption.
 */
#include "game/demo/DemoPanel.h"

#include "engine/gui/Gui.h"
#include "engine/resources/Resources.h"
#include "game/demo/DemoCanvas.h"

namespace zdr {

using engine::Gui;

void DemoPanel::Awake() {
    // A picture set directly wins over the name.
    if (Picture || SpriteIfPresent.empty()) return;
    // Resolving first means the load is tried only for a file that was found, which keeps a
    // missing picture quiet.
    if (!engine::Resources::Resolve(SpriteIfPresent, {".png", ".jpg", ".jpeg"}).empty())
        Picture = engine::Resources::LoadTexture(SpriteIfPresent);
}

void DemoPanel::OnGUI() {
    Gui::matrix = DemoCanvas::Matrix();
    Gui::depth = Depth;
    if (Outline.a > 0) {
        // A box 3 units larger on each side, painted first; the fill then covers all but its rim.
        Gui::FillRect({Area.x - 3, Area.y - 3, Area.width + 6, Area.height + 6}, Outline);
    }
    if (Picture) {
        Gui::DrawTexture(Area, Picture, engine::ScaleMode::ScaleToFit);
    } else {
        Gui::FillRect(Area, Tint);
    }
    if (!Caption.empty()) {
        static const engine::GuiStyle style = [] {
            engine::GuiStyle s = engine::GuiStyle::Label();
            s.fontSize = 13;
            s.alignment = engine::TextAnchor::LowerCenter;
            s.textColor = {0.15f, 0.12f, 0.1f, 1};
            s.padding = {2, 2, 2, 4};
            return s;
        }();
        Gui::Label(Area, Caption, style);
    }
}

void DemoPanel::Reflect(engine::Reflector& r) {
    r.Field("Area", Area);
    r.Field("Tint", Tint);
    r.Field("Outline", Outline);
    r.Field("Depth", Depth);
    r.Field("Picture", Picture);
    r.Field("SpriteIfPresent", SpriteIfPresent);
    r.Field("Caption", Caption);
}

}  // namespace zdr
