#pragma once
#include <string>

#include "engine/core/Scene.h"

namespace engine {

// The scene's objects and fields as pretty-printed JSON, for --dump and tests.
// Objects depth-first in scene order; keys in declaration order.
class SceneDump {
public:
    static std::string ToJson(const Scene& scene);
};

}  // namespace engine
