#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace zdr {

// A button that counts its clicks and shows the count. It sits where the
// main camera sees its object, so a pick box on the same object lets a
// script tap it.
class DemoClickCounter : public engine::Component {
public:
    std::string Caption = "Prank!";
    std::string CountText = "Pranks prepared: ";
    engine::Vector2 Size{150, 48};  // pixels
    float Depth = -5;
    int Clicks = 0;

    // Where the button is drawn this frame (y down pixels).
    engine::Rect ButtonRect() const;

    void OnGUI() override;
    void Reflect(engine::Reflector& r) override;

private:
    bool noCameraReported_ = false;
};

}  // namespace zdr
