#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "framework/StartUpSteps.h"

namespace QV {

// The plainer start-up: the content check and probe (when `UseObb`), then
// the menu, with no page of other games.
class DownloadObbExample : public engine::Component {
public:
    bool UseObb = true;

    void Start() override;
    void LoadStartLevel();
    void Reflect(engine::Reflector& r) override;

    const StartUpSteps::State& state() const { return *state_; }

private:
    engine::Routine StartUp();

    std::shared_ptr<StartUpSteps::State> state_ = std::make_shared<StartUpSteps::State>();
    bool loading_ = false;
};

}  // namespace QV
