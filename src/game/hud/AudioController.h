#pragma once
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

namespace zdr {

// A sound object that cleans up after itself: once its source has stopped
// playing, the object goes.
class AudioController : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;  // taken at start

    void Start() override;
    void Update() override;
};

}  // namespace zdr
