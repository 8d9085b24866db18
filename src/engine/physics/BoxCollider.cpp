/*
 * Lists each box as it is constructed and works out its world bounds on request, so a moved object
 * needs no update here. Enabled filters the shared list down to the boxes in play.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/physics/SceneOrder.h"

namespace engine {
namespace {
detail::ComponentList<BoxCollider>& Listed() {
    static detail::ComponentList<BoxCollider> list;
    return list;
}

// Taking absolute values keeps min at or below max for negative sizes: -2 still reaches 1 to each
// side.
Vector3 HalfExtent(const Vector3& size) { return {std::fabs(size.x) / 2, std::fabs(size.y) / 2, std::fabs(size.z) / 2}; }
}  // namespace

BoxCollider::BoxCollider() { Listed().Add(*this); }

Vector3 BoxCollider::min() const { return worldCenter() - HalfExtent(size); }
Vector3 BoxCollider::max() const { return worldCenter() + HalfExtent(size); }

void BoxCollider::Reflect(Reflector& r) {
    r.Field("center", center);
    r.Field("size", size);
}

std::vector<BoxCollider*> BoxCollider::Enabled() {
    std::vector<BoxCollider*> out;
    for (BoxCollider* c : Listed().Live())
        if (detail::InPlay(*c)) out.push_back(c);
    return out;
}

}  // namespace engine
