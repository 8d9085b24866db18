/*
 * Picks a stop's zone and reflects its fields; an item without a zone yields null even when `Zone`
 * is set.
 */
#include "game/demo/DemoTourStop.h"

#include "game/world/Item.h"
#include "game/nav/Zone.h"

namespace zdr {

zdr::Zone* DemoTourStop::Destination() const { return Item ? Item->Zone.get() : Zone.get(); }

void DemoTourStop::Reflect(engine::Reflector& r) {
    r.Field("Zone", Zone);
    r.Field("Location", Location);
    r.Field("Item", Item);
    r.Field("StaySeconds", StaySeconds);
}

}  // namespace zdr
