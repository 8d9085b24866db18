#pragma once
#include <string>

#include "engine/core/Component.h"

namespace zdr {

// Lives in the transition scene: a moment after it has loaded, it loads the
// scene that was asked for before the transition.
class LevelTransition : public engine::Component {
public:
    float LoadTimer = 0.1f;
    std::string TransitionLevelName = "Transition";
    float TransitionTimer = 0;

    // The scene to load after the transition; empty for none.
    static inline std::string NextLevelName;

    void LoadNextLevel();

    void Start() override;
    void Update() override;
    void Reflect(engine::Reflector& r) override;

    static void ResetClassState() { NextLevelName.clear(); }
};

}  // namespace zdr
