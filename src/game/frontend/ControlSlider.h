#pragma once
#include "engine/resources/Texture.h"
#include "game/frontend/Control.h"

namespace zdr {

// A bar set by dragging a finger along it; the value is the share of the
// bar left of the finger.
class ControlSlider : public Control {
public:
    engine::Rect ScreenUVRect{0, 0, 1, 1};
    engine::Rect CalculatedScreenRect;
    engine::TexturePtr Background;

    // |x - rect.x| / rect.width; 0 for a bar without width.
    static float ValueAt(float pointerX, const engine::Rect& rect);

    void Start() override;
    void DrawTexture() override;
    void LateUpdate() override;
    void DoWork() override;
    void LoadValue() override;
    void Reflect(engine::Reflector& r) override;

private:
    void ShowValue(float value);
};

}  // namespace zdr
