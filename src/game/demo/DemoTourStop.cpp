#include "game/demo/DemoTourStop.h"

#include "game/world/Zone.h"

namespace zdr {

void DemoTourStop::Reflect(engine::Reflector& r) {
    r.Field("Zone", Zone);
    r.Field("Location", Location);
    r.Field("StaySeconds", StaySeconds);
}

}  // namespace zdr
