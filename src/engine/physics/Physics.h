#pragma once
#include <limits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Ray.h"

namespace engine {

struct RaycastHit {
    Ref<BoxCollider> collider;
    Vector3 point;       // where the ray enters the box (its origin when it starts inside)
    float distance = 0;  // along the ray to that point

    GameObject* gameObject() const { return collider ? &collider->gameObject() : nullptr; }
};

// Ray casts against the enabled box colliders of active objects.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit; false (and `hit` cleared) when nothing is hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity);
    // Every hit, nearest first; equal distances in scene order.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity);
};

}  // namespace engine
