#pragma once

namespace engine {
class Scene;
}

namespace zdr {

class TrickItem;

namespace named {

// The beach's sun shade and deck chair ("SunShade", "Shezlong"): each the
// first active trick item of that name, or none.
void FindShadeAndChair(const engine::Scene& scene, TrickItem*& shade, TrickItem*& chair);

}  // namespace named
}  // namespace zdr
