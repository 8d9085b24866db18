#pragma once
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/resources/Texture.h"

namespace zdr {

// One loading picture in front of everything.
class SplashScreen : public engine::Component {
public:
    engine::TexturePtr LoadingTexture;
    engine::Rect LoadingRect;  // fractions of the screen until Start

    void Start() override;
    void OnGUI() override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
