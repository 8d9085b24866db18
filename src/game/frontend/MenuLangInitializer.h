#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace zdr {

class ControlButton;

// Marks the language button of the running language whenever its panel opens.
class MenuLangInitializer : public engine::Component {
public:
    std::vector<engine::Ref<ControlButton>> LangButtons;

    void Awake() override;
    void OnEnable() override;
};

}  // namespace zdr
