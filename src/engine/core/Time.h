#pragma once

namespace engine {

// Frame timing, advanced once per frame by the runtime. Game time (`time`,
// `deltaTime`) is scaled by `timeScale`; 0 pauses every game timer.
class Time {
public:
    static inline float deltaTime = 0;
    static inline float unscaledDeltaTime = 0;
    static inline float fixedDeltaTime = 0.02f;
    static inline float maximumDeltaTime = 1.0f / 3.0f;  // caps fixed steps per frame
    static inline float timeScale = 1;
    static inline double time = 0;
    static inline double unscaledTime = 0;
    static inline double realtimeSinceStartup = 0;
    static inline long frameCount = 0;

    static void Reset() {
        deltaTime = unscaledDeltaTime = 0;
        fixedDeltaTime = 0.02f;
        maximumDeltaTime = 1.0f / 3.0f;
        timeScale = 1;
        time = unscaledTime = realtimeSinceStartup = 0;
        frameCount = 0;
    }
};

}  // namespace engine
