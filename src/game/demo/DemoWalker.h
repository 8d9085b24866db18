#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace zdr {

// A little Pranko made of boxes who walks to and fro in hops, moved by a
// routine (so it pauses with game time and repeats exactly headless).
class DemoWalker : public engine::Component {
public:
    engine::Vector2 From{120, 470};  // feet, on the 800x600 sheet
    engine::Vector2 To{680, 470};
    float Speed = 160;                // sheet pixels per second
    float StepSeconds = 0.1f;
    float PauseSeconds = 0.6f;
    float Depth = 45;
    engine::Color Shirt{0.2f, 0.62f, 0.32f, 1};
    // Where the feet are now and which way he looks (shown in dumps).
    engine::Vector2 Where{120, 470};
    bool FacingRight = true;
    int StepCount = 0;

    void OnEnable() override;
    void OnGUI() override;
    void Reflect(engine::Reflector& r) override;

private:
    engine::Routine Walk();
};

}  // namespace zdr
