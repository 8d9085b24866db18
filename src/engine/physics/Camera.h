#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/Screen.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"

namespace engine {

class Camera;

namespace detail {
// The main camera as last worked out, valid while nothing in play changed
// (a camera's object retagged, moved, (de)activated or destroyed, any
// component added or removed): sprites ask hundreds of times a frame.
struct MainCameraCache {
    std::uint64_t changes = 0;
    bool valid = false;
    Ref<Camera> camera;
};
inline MainCameraCache mainCameraCache;
}  // namespace detail

// An orthographic camera looking along +z. The object's position is the
// view centre; `orthographicSize` is half the view height in world units;
// the width follows the screen's aspect (Screen::width / Screen::height).
// Screen points are pixels with y up from the bottom edge; z passes through
// the projections unchanged. Viewport points are 0..1 over the screen.
class Camera : public Component {
public:
    float orthographicSize = 5;

    // The first enabled camera on an active object tagged "MainCamera", in
    // scene order, of an activated scene (so already in every Awake); nullptr
    // when there is none. Cameras are listed from construction, not found by
    // walking the scene.
    static Camera* main() {
        const detail::MainCameraCache& cache = detail::mainCameraCache;
        if (cache.valid && cache.changes == detail::SceneChangeCount()) return cache.camera.get();
        return FindMain();
    }

    Vector3 WorldToScreenPoint(const Vector3& world) const {
        Vector3 p = position();
        float ppu = pixelsPerUnit();
        return {(world.x - p.x) * ppu + screenWidth() / 2, (world.y - p.y) * ppu + screenHeight() / 2, world.z};
    }
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    // From the camera's plane (its z) through the screen point, along +z.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Vector3 forward() const { return {0, 0, 1}; }
    float aspect() const;
    // Screen pixels per world unit.
    float pixelsPerUnit() const {
        float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
        return screenHeight() / (2 * size);
    }

    Camera();
    void Reflect(Reflector& r) override;

private:
    static Camera* FindMain();  // and remembers it
    // At least a pixel, so a zero-sized screen divides by nothing.
    static float screenWidth() { return static_cast<float>(Screen::width > 1 ? Screen::width : 1); }
    static float screenHeight() { return static_cast<float>(Screen::height > 1 ? Screen::height : 1); }
};

}  // namespace engine
