#pragma once
#include "engine/core/Component.h"

namespace zdr {

// Base of the per-level hooks listed in `Level.LevelBehaviors`.
class LevelBehavior : public engine::Component {
public:
    // Called once the level object has started, in list order.
    virtual void OnLevelStarted() {}
};

}  // namespace zdr
