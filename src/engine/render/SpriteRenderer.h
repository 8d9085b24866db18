#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/resources/Texture.h"

namespace engine {

// Draws a picture (or, without one, a flat colour) in the world: centred on
// the object, `size` world units wide and high, through the main camera, at
// GUI depth `depth`. Scenery such as rooms, walls and stairs is made of these.
class SpriteRenderer : public Component {
public:
    TexturePtr texture;
    Vector2 size{1, 1};
    Vector2 pivot{0.5f, 0.5f};  // which point of the picture sits on the object (0,0: bottom-left)
    Color color{1, 1, 1, 1};
    float depth = 100;  // behind every game layer by default
    bool flipX = false;

    SpriteRenderer() { guiRepaintOnly_ = true; }
    void OnGUI() override;
    void Reflect(Reflector& r) override;
};

}  // namespace engine
