#pragma once
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace zdr {

// Content rules for the animations of a scene (`pranko --check-data`).
class AnimationContentCheck {
public:
    // Every sheet and frame sound an animation names is in the content; a
    // missing one would only show as an empty spot or silence in play.
    static void Files(const engine::Scene& scene, std::vector<std::string>& problems);
};

}  // namespace zdr
