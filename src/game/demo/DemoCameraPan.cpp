#include "game/demo/DemoCameraPan.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace zdr {

void DemoCameraPan::OnEnable() {
    if (!StopsX.empty() && GlideSpeed > 0) StartCoroutine(Pan());
}

engine::Routine DemoCameraPan::Pan() {
    for (std::size_t i = 0;; i = (i + 1) % StopsX.size()) {
        co_await engine::WaitSeconds{std::max(0.0f, HoldSeconds)};
        engine::Vector3 p = gameObject().localPosition();
        const float from = p.x, to = StopsX[i];
        const float seconds = std::abs(to - from) / GlideSpeed;
        StopIndex = static_cast<int>(i);
        // Eased in and out, so the view never jerks into motion.
        for (float t = 0; t < seconds;) {
            co_await engine::NextFrame{};
            t += engine::Time::deltaTime;
            const float u = std::min(1.0f, t / seconds);
            p.x = from + (to - from) * u * u * (3 - 2 * u);
            gameObject().SetLocalPosition(p);
        }
    }
}

void DemoCameraPan::Reflect(engine::Reflector& r) {
    r.Field("StopsX", StopsX);
    r.Field("HoldSeconds", HoldSeconds);
    r.Field("GlideSpeed", GlideSpeed);
    r.Field("StopIndex", StopIndex);
}

}  // namespace zdr
