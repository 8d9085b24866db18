#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"

namespace engine {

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
    static Camera* main();

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    // From the camera's plane (its z) through the screen point, along +z.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Vector3 forward() const { return {0, 0, 1}; }
    float aspect() const;
    // Screen pixels per world unit.
    float pixelsPerUnit() const;

    Camera();
    void Reflect(Reflector& r) override;
};

}  // namespace engine
