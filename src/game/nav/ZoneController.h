#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace zdr {

class Zone;

// One per level scene (tagged "ZoneController"). Its start builds the zone
// graph, before any other component starts.
class ZoneController : public engine::Component {
public:
    // Every zone of the running level, refilled at each level start.
    static inline std::vector<engine::Ref<Zone>> Zones;

    void Start() override;
    // The graph of the zones in `Zones`: an edge per usable door with a partner.
    static void BuildZoneGraph(const engine::Scene& scene);
    static void ResetClassState() { Zones.clear(); }
};

}  // namespace zdr
