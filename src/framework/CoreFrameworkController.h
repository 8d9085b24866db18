#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "framework/StartUpSteps.h"

namespace QV {

// The start-up scene's one component: the framework up, the content checked
// and probed, the page of other games when the settings want it, then "Entry".
class CoreFrameworkController : public engine::Component {
public:
    static constexpr const char* kStartLevel = "Entry";
    // How long the more-games service may keep the menu waiting.
    static constexpr double kServiceTimeout = 10.0;

    void Awake() override;
    void OnGUI() override;

    void LoadStartLevel();
    void ExitGame();
    // The installed program's build number (its version code).
    static int GetVersionCode();

    const StartUpSteps::State& state() const { return *state_; }
    bool startLevelRequested() const { return loading_; }

private:
    engine::Routine StartUp();
    engine::Routine ShowMoregames();

    std::shared_ptr<StartUpSteps::State> state_ = std::make_shared<StartUpSteps::State>();
    std::string failure_;
    bool loading_ = false;
};

}  // namespace QV
