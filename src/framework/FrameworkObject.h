#pragma once
#include "engine/core/Component.h"

namespace QV {

// On the framework's host object: the library's update and the frame's
// messages, once a frame, whatever scene is loaded.
class FrameworkObject : public engine::Component {
public:
    static constexpr const char* kHostName = "QV::Framework";

    void Update() override;
};

}  // namespace QV
