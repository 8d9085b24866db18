#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/resources/Texture.h"

namespace zdr {

// A flat piece of scenery: a filled box with an optional outline and
// caption, or a picture when one is given.
class DemoPanel : public engine::Component {
public:
    engine::Rect Area{0, 0, 100, 100};  // on the 800x600 sheet
    engine::Color Tint{1, 1, 1, 1};
    engine::Color Outline{0, 0, 0, 0};  // alpha 0: none
    float Depth = 0;
    engine::TexturePtr Picture;
    std::string Caption;

    void OnGUI() override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
