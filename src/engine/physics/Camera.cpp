#include "engine/physics/Camera.h"

#include <algorithm>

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

Camera* Camera::main() {
    std::vector<Camera*> found;
    for (Camera* c : Listed().Live())
        if (detail::InPlay(*c) && c->CompareTag("MainCamera")) found.push_back(c);
    if (found.size() <= 1) return found.empty() ? nullptr : found.front();
    Camera* best = found.front();
    std::vector<std::size_t> bestKey = detail::SceneOrderKey(*best);
    for (std::size_t i = 1; i < found.size(); ++i) {
        auto key = detail::SceneOrderKey(*found[i]);
        if (key < bestKey) {
            best = found[i];
            bestKey = std::move(key);
        }
    }
    return best;
}

float Camera::aspect() const { return ScreenW() / ScreenH(); }

float Camera::pixelsPerUnit() const {
    float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
    return ScreenH() / (2 * size);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 p = position();
    float ppu = pixelsPerUnit();
    return {(world.x - p.x) * ppu + ScreenW() / 2, (world.y - p.y) * ppu + ScreenH() / 2, world.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    Vector3 p = position();
    float ppu = pixelsPerUnit();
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

Camera::Camera() { Listed().Add(*this); }

void Camera::Reflect(Reflector& r) { r.Field("orthographicSize", orthographicSize); }

}  // namespace engine
