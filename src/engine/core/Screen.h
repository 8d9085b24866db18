#pragma once

namespace engine {

// Size of the drawing surface in pixels, set by the backend.
class Screen {
public:
    static inline int width = 800;
    static inline int height = 600;
};

}  // namespace engine
