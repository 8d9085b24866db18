#pragma once
#include <string>

#include "common/GUIDepth.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
struct GuiStyle;
}  // namespace engine

namespace zdr {

// Class-wide helpers shared by the rules; they need only the engine. The
// world's lookups are `WorldHelpers`, the animations' `AnimationHelpers`.
class Helpers {
public:
    static constexpr float PathCostInfinity = 1000;
    // The screen size for which screen rectangles are authored.
    static constexpr int BaseResolutionWidth = 800;
    static constexpr int BaseResolutionHeight = 600;

    // Screen fractions to pixels, in place: x and width by the screen width,
    // y and height by the screen height.
    static void AdjustRectangle(engine::Rect& rect);
    // Position as fractions, size in pixels of a defaultWidth x defaultHeight screen.
    static void AdjustRectangleRelatizeSize(engine::Rect& rect, float defaultWidth, float defaultHeight);
    // `point` has y up from the bottom edge (pointer and touch positions);
    // `rect` is a screen rectangle with y down. Bounds included.
    static bool PointInRect(engine::Vector2 point, const engine::Rect& rect);
    static bool PointInRect(const engine::Vector3& point, const engine::Rect& rect);

    // Nothing for an empty text.
    static void DrawLabel(const engine::Rect& rect, const std::string& text);
    static void DrawLabel(const engine::Rect& rect, const std::string& text, const engine::GuiStyle& style);
    // For the draws that follow in the calling component's draw pass.
    static void SetGUIDepth(GUIDepth depth);
    static void SetGUIDepth(int depth);

    static float GetDistance2D(const engine::Vector3& a, const engine::Vector3& b);
    static float GetDistance1D(const engine::Vector3& a, const engine::Vector3& b);

};

}  // namespace zdr
