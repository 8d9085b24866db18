/*
 * Searches for the main camera and converts points between screen, viewport and world space.
 * FindMain stores its answer with the scene change count, and main() reuses it until that count
 * moves, which is why the constructor notes a change. Viewport conversions go through the screen
 * ones, so scale and centring are worked out there alone.
 */
#include "engine/physics/Camera.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/SceneChanges.h"
#include "engine/core/Screen.h"
#include "engine/physics/SceneOrder.h"

namespace engine {
namespace {
detail::ComponentList<Camera>& Listed() {
    static detail::ComponentList<Camera> list;
    return list;
}

float ScreenW() { return static_cast<float>(std::max(1, Screen::width)); }
float ScreenH() { return static_cast<float>(std::max(1, Screen::height)); }

}  // namespace

Camera* Camera::FindMain() {
    // Read before the search, so a change counted while it runs makes the stored answer outdated.
    const std::uint64_t now = detail::SceneChangeCount();
    Camera* best = nullptr;
    // Several tagged: the first in scene order. The keys' storage is kept.
    static std::vector<std::size_t> bestKey, key;
    bestKey.clear();
    Listed().ForEachLive([&](Camera* c) {
        if (!detail::InPlay(*c) || !c->CompareTag("MainCamera")) return;
        if (!best) {
            best = c;
            return;
        }
        // Built only once a second candidate turns up; a lone camera costs no key.
        if (bestKey.empty()) detail::SceneOrderKey(*best, bestKey);
        detail::SceneOrderKey(*c, key);
        if (key < bestKey) {
            best = c;
            bestKey.swap(key);
        }
    });
    detail::MainCameraCache& cache = detail::mainCameraCache;
    cache.camera = best ? Ref<Camera>(best) : Ref<Camera>();
    cache.changes = now;
    // Finding no camera is remembered too, so main() does not search again until something
    // changes.
    cache.valid = true;
    return best;
}

float Camera::aspect() const { return ScreenW() / ScreenH(); }

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    Vector3 p = position();
    float ppu = pixelsPerUnit();
    // On an 800 by 600 screen with size 5, a unit is 60 pixels, so x 700 lies (700 - 400) / 60 = 5
    // units right of the camera.
    return {(screen.x - ScreenW() / 2) / ppu + p.x, (screen.y - ScreenH() / 2) / ppu + p.y, screen.z};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector3 s = WorldToScreenPoint(world);
    return {s.x / ScreenW(), s.y / ScreenH(), s.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    return ScreenToWorldPoint({viewport.x * ScreenW(), viewport.y * ScreenH(), viewport.z});
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    Vector3 o = ScreenToWorldPoint(screen);
    o.z = position().z;
    return Ray{o, forward()};
}

Camera::Camera() {
    Listed().Add(*this);
    detail::NoteSceneChange();
}

void Camera::Reflect(Reflector& r) { r.Field("orthographicSize", orthographicSize); }

}  // namespace engine
