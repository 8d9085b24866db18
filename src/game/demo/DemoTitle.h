#pragma once
#include <string>

#include "engine/core/Component.h"

namespace zdr {

// The heading band: a bold title over a lighter, wrapped subtitle.
class DemoTitle : public engine::Component {
public:
    std::string Title = "Pranko \xE2\x80\x94 engine demo";
    std::string Subtitle;
    float Depth = -10;

    void OnGUI() override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
