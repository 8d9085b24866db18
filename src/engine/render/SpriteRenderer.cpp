/*
 * Draws one rectangle per repaint: it projects the object's world position through the main camera
 * into screen pixels, turns that into a GUI rectangle, gives up if it lies outside the screen,
 * then draws the texture or a plain fill.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/physics/Camera.h"

namespace engine {

void SpriteRenderer::OnGUI() {
    if (GuiEvent::current().type != EventType::Repaint) return;
    Camera* cam = Camera::main();
    if (!cam) return;
    // WorldToScreenPoint written out, so the scale is worked out once.
    const float ppu = cam->pixelsPerUnit();
    const Vector3 world = position(), eye = cam->position();
    const Vector2 p{(world.x - eye.x) * ppu + static_cast<float>(std::max(1, Screen::width)) / 2,
                    (world.y - eye.y) * ppu + static_cast<float>(std::max(1, Screen::height)) / 2};
    float w = size.x * ppu, h = size.y * ppu;
    // World y grows upwards and GUI y downwards, hence the flip. A 200 by 100 picture centred at
    // (400, 300) on a 600 high screen gets x 300 and y 600 - 300 - 50 = 250.
    Rect r{p.x - pivot.x * w, static_cast<float>(Screen::height) - p.y - (1 - pivot.y) * h, w, h};
    if (r.xMax() < 0 || r.yMax() < 0 || r.x > Screen::width || r.y > Screen::height) return;
    Gui::depth = depth;
    Gui::color = color;
    if (texture)
        Gui::DrawTextureWithTexCoords(r, texture, flipX ? Rect{1, 0, -1, 1} : Rect{0, 0, 1, 1});
    else
        Gui::FillRect(r, Color::White());
}

void SpriteRenderer::Reflect(Reflector& r) {
    r.Field("texture", texture);
    r.Field("size", size);
    r.Field("pivot", pivot);
    r.Field("color", color);
    r.Field("depth", depth);
    r.Field("flipX", flipX);
}

}  // namespace engine
