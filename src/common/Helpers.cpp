/*
 * Scales rectangles to the current screen, tests points against them, and wraps label drawing,
 * draw depth and distances. The functions keep no state of their own; they read the screen size on
 * each call, so a resize takes effect at once.
 */
#include "common/Helpers.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"

namespace zdr {

void Helpers::AdjustRectangle(engine::Rect& rect) {
    const float w = static_cast<float>(engine::Screen::width);
    const float h = static_cast<float>(engine::Screen::height);
    rect = {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

void Helpers::AdjustRectangleRelatizeSize(engine::Rect& rect, float defaultWidth, float defaultHeight) {
    const float w = static_cast<float>(engine::Screen::width);
    const float h = static_cast<float>(engine::Screen::height);
    // A zero reference size from content gives an empty rectangle, not infinity.
    rect.x *= w;
    rect.y *= h;
    // A width of 200 authored for 800 becomes 400 on a screen 1600 wide.
    rect.width = defaultWidth != 0 ? rect.width / defaultWidth * w : 0;
    rect.height = defaultHeight != 0 ? rect.height / defaultHeight * h : 0;
}

bool Helpers::PointInRect(engine::Vector2 point, const engine::Rect& rect) {
    // Turns the point to y down like the rectangle: on a screen 600 high, 500 becomes 100.
    const float y = static_cast<float>(engine::Screen::height) - point.y;
    return point.x >= rect.x && point.x <= rect.x + rect.width && y >= rect.y && y <= rect.y + rect.height;
}

bool Helpers::PointInRect(const engine::Vector3& point, const engine::Rect& rect) {
    return PointInRect(engine::Vector2{point.x, point.y}, rect);
}

void Helpers::DrawLabel(const engine::Rect& rect, const std::string& text) {
    if (!text.empty()) engine::Gui::Label(rect, text);
}

void Helpers::DrawLabel(const engine::Rect& rect, const std::string& text, const engine::GuiStyle& style) {
    if (!text.empty()) engine::Gui::Label(rect, text, style);
}

// The cast picks the int overload; without it this would call itself.
void Helpers::SetGUIDepth(GUIDepth depth) { SetGUIDepth(static_cast<int>(depth)); }

void Helpers::SetGUIDepth(int depth) { engine::Gui::depth = static_cast<float>(depth); }

float Helpers::GetDistance2D(const engine::Vector3& a, const engine::Vector3& b) {
    // z is left out, so objects at different depths can still be at distance 0.
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

float Helpers::GetDistance1D(const engine::Vector3& a, const engine::Vector3& b) { return std::fabs(a.x - b.x); }

}  // namespace zdr
