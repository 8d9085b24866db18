#pragma once
#include "engine/core/Reflect.h"
#include "engine/math/Vector3.h"

namespace zdr {

class Item;
class Zone;

// One stop of a showcase walk: a point in a zone, or an item to walk up to
// and use, and how long to stay there.
class DemoTourStop {
public:
    engine::Ref<zdr::Zone> Zone;
    engine::Vector3 Location;
    engine::Ref<zdr::Item> Item;  // wins over Zone and Location
    float StaySeconds = 2;

    // The zone the stop lies in: the item's, else its own.
    zdr::Zone* Destination() const;
    void Reflect(engine::Reflector& r);
};

}  // namespace zdr
