#pragma once
#include <cstdint>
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
    // Moves on whenever `Zones` or a zone's neighbours change, so the path
    // search knows when the graph it keeps is out of date.
    static inline std::uint64_t GraphVersion = 0;

    void Start() override;
    // The graph of the zones in `Zones`: an edge per usable door with a partner.
    static void BuildZoneGraph(const engine::Scene& scene);
    static void ResetClassState() {
        Zones.clear();
        ++GraphVersion;
    }
};

}  // namespace zdr
