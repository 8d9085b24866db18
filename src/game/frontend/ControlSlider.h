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
    // The stored value at the bar's right end (the volumes go 0 to 10).
    float MaxValue = 1;
    // A focused slider moves by this share of the bar for each Left or Right.
    static constexpr float kKeyStep = 0.1f;

    // |x - rect.x| / rect.width; 0 for a bar without width.
    static float ValueAt(float pointerX, const engine::Rect& rect);

    void Start() override;
    void DrawTexture() override;
    void LateUpdate() override;
    void DoWork() override;
    void LoadValue() override;
    void Reflect(engine::Reflector& r) override;

    // Where the value sits along the bar, 0 to 1.
    float Share() const;

private:
    void ShowValue(float value);
    void SetShare(float share);
};

}  // namespace zdr
