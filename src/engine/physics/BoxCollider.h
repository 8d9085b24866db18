#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned pick box around its object's position (+ `center`).
// Every collider is listed (by handle, so a destroyed one is never touched)
// from its construction on; Physics::Raycast asks the list instead of
// walking the scene, and takes the enabled ones on active objects.
class BoxCollider : public Component {
public:
    Vector3 center;
    Vector3 size{1, 1, 1};

    BoxCollider();

    Vector3 worldCenter() const { return position() + center; }
    Vector3 min() const;
    Vector3 max() const;

    void Reflect(Reflector& r) override;

    // The colliders that can be hit now: enabled, on an active object that is
    // not being destroyed, in an activated scene; in the order they were made.
    static std::vector<BoxCollider*> Enabled();
};

}  // namespace engine
