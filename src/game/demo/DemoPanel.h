#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/resources/Texture.h"

namespace zdr {

// A flat piece of scenery: a filled box with an optional outline and
// caption, or a picture when one is given. `SpriteIfPresent` names a picture
// that may or may not have been drawn yet: found, it replaces the fill;
// missing, the box stays and nobody is warned.
class DemoPanel : public engine::Component {
public:
    engine::Rect Area{0, 0, 100, 100};  // on the 800x600 sheet
    engine::Color Tint{1, 1, 1, 1};     // of the fill; a picture keeps its own colours
    engine::Color Outline{0, 0, 0, 0};  // alpha 0: none
    float Depth = 0;
    engine::TexturePtr Picture;
    std::string SpriteIfPresent;
    std::string Caption;

    void Awake() override;
    void OnGUI() override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
