#pragma once
#include "common/GUIDepth.h"
#include "engine/core/Component.h"
#include "engine/gui/GuiStyle.h"
#include "engine/math/Rect.h"
#include "engine/resources/Texture.h"

namespace zdr {

// The bar over Pranko while he prepares one long trick: it fills over a
// fixed duration, with its percentage.
class ProgressBarTrick : public engine::Component {
public:
    engine::TexturePtr ProgressBarEmpty, ProgressBarFull;
    engine::Rect DeltaProgressRect;  // screen fractions: offset (x, y), size
    float Duration = 1;
    engine::GuiStyle DataStyle;
    GUIDepth TexturesGUIDepth = GUIDepth::BackHUD;
    GUIDepth HUDGUIDepth = GUIDepth::HUD;
    float Progress = 0;
    float SecondsCount = 0;

    // The label turns black over the middle of the bar, where it crosses the fill.
    static constexpr float BlackFrom = 0.49f, BlackTo = 0.58f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnGUI() override;
    void Reflect(engine::Reflector& r) override;

private:
    engine::Color styleColor_{1, 1, 1, 1};
};

}  // namespace zdr
