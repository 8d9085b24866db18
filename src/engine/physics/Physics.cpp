/*
 * Tests a ray against every box in play and orders the hits by distance, then by scene order. The
 * direction is normalized first, so distances are in world units whatever its length, and a zero
 * direction hits nothing. Raycast takes the first entry of RaycastAll, so both agree on the
 * nearest hit.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/SceneOrder.h"

namespace engine {
namespace {

// Slab test of a ray against an axis-aligned box; the entry distance
// (0 when the origin is inside). Bounds are inclusive.
bool Intersect(const Vector3& o, const Vector3& d, const Vector3& lo, const Vector3& hi, float& tEnter) {
    // Starting at 0 rules out boxes behind the origin.
    float t0 = 0, t1 = Physics::kInfinity;
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    const float los[3] = {lo.x, lo.y, lo.z}, his[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces never crosses them, so the origin must already lie between
        // them.
        if (std::fabs(ds[i]) < 1e-12f) {
            if (os[i] < los[i] || os[i] > his[i]) return false;
            continue;
        }
        float a = (los[i] - os[i]) / ds[i], b = (his[i] - os[i]) / ds[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        // The ray is inside the box only where the spans of all axes overlap: 2..5 and 4..9 leave
        // 4..5, while 2..3 and 4..9 leave nothing.
        if (t0 > t1) return false;
    }
    tEnter = t0;
    return true;
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits;
    Vector3 dir = ray.direction.Normalized();
    if (dir == Vector3{}) return hits;
    for (BoxCollider* c : BoxCollider::Enabled()) {
        float t = 0;
        if (!Intersect(ray.origin, dir, c->min(), c->max(), t) || t > maxDistance) continue;
        hits.push_back(RaycastHit{Ref<BoxCollider>(c), ray.origin + dir * t, t});
    }
    // Scene keys walk the hierarchy, so they are built only when there is an order to settle.
    if (hits.size() > 1) {
        std::vector<std::pair<std::vector<std::size_t>, RaycastHit>> keyed;
        keyed.reserve(hits.size());
        for (auto& h : hits) keyed.emplace_back(detail::SceneOrderKey(*h.collider), std::move(h));
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
            if (a.second.distance != b.second.distance) return a.second.distance < b.second.distance;
            return a.first < b.first;
        });
        hits.clear();
        for (auto& k : keyed) hits.push_back(std::move(k.second));
    }
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    auto all = RaycastAll(ray, maxDistance);
    if (all.empty()) {
        hit = RaycastHit{};
        return false;
    }
    hit = std::move(all.front());
    return true;
}

}  // namespace engine
