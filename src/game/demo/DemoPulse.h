#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace zdr {

// A turning, pulsing diamond that marks a spot ready for a trick; a routine
// steps its phase.
class DemoPulse : public engine::Component {
public:
    engine::Vector2 Centre{400, 300};  // on the 800x600 sheet
    float Radius = 16;
    engine::Color Tint{1, 0.85f, 0.2f, 1};
    float PeriodSeconds = 1.2f;
    int StepsPerPeriod = 24;
    float Depth = 20;
    float Phase = 0;  // 0..1 through the pulse

    void OnEnable() override;
    void OnGUI() override;
    void Reflect(engine::Reflector& r) override;

private:
    engine::Routine Beat();
};

}  // namespace zdr
