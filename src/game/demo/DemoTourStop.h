#pragma once
#include "engine/core/Reflect.h"
#include "engine/math/Vector3.h"

namespace zdr {

class Zone;

// One stop of a showcase walk: a point in a zone and how long to stay there.
class DemoTourStop {
public:
    engine::Ref<zdr::Zone> Zone;
    engine::Vector3 Location;
    float StaySeconds = 2;

    void Reflect(engine::Reflector& r);
};

}  // namespace zdr
