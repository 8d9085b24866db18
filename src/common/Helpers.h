#pragma once
#include <memory>
#include <string>

#include "common/GUIDepth.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioClip;
class BoxCollider;
struct GuiStyle;
}  // namespace engine

namespace zdr {

class Door;
class Item;
class Pawn;
class TaskScheduler;
class Zone;

// Class-wide helpers shared by the rules. The zone and item lookups are
// defined with the world (game_world), since they need its types; the rest
// needs only the engine.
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

    // One-shot positional sound (animation frames, HUD); nothing while sound
    // effects are off or without a clip. Defined with the animations.
    static void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, const engine::Vector3& position,
                          float volume, float spatialBlend);
    // The level's deferred-load queue, or none in a scene without one.
    static zdr::TaskScheduler* TaskScheduler();

    static float GetDistance2D(const engine::Vector3& a, const engine::Vector3& b);
    static float GetDistance1D(const engine::Vector3& a, const engine::Vector3& b);

    // Lookups on a picked object; none when nothing matching is attached.
    static Item* GetItemFromCollider(const engine::BoxCollider* collider);
    static Door* GetDoorFromCollider(const engine::BoxCollider* collider);
    static Zone* GetZoneFromCollider(const engine::BoxCollider* collider);
    // The floor line of the pawn in its own zone, and in the item's zone.
    // Without a zone the pawn's own y is its floor line.
    static float GetDefaultZoneY(const Pawn* pawn);
    static float GetItemZoneY(const Item* item, const Pawn* pawn);
};

}  // namespace zdr
