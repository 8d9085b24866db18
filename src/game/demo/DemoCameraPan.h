#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace zdr {

// Glides its object (the camera) along x from stop to stop, holding at each,
// so a house wider than the window shows all its rooms in turn. It starts
// by holding where the object stands. A showcase driver only.
class DemoCameraPan : public engine::Component {
public:
    std::vector<float> StopsX;  // visited in order, then round again
    float HoldSeconds = 10;
    float GlideSpeed = 1.5f;  // world units per second, on average over a glide
    int StopIndex = -1;       // the stop glided to last (shown in dumps)

    void OnEnable() override;
    void Reflect(engine::Reflector& r) override;

private:
    engine::Routine Pan();
};

}  // namespace zdr
