#pragma once
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace zdr {

// What `--check-data` says of Mother and Zorna that only the scripts know:
// a routine whose start delay is placed at 0 or below starts only when a
// level script starts it.
struct CastContentCheck {
    static void DelayedStarts(const engine::Scene& scene, std::vector<std::string>& problems);
};

}  // namespace zdr
