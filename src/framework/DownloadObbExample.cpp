#include "framework/DownloadObbExample.h"

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "framework/CoreFrameworkController.h"
#include "framework/Framework.h"

namespace QV {

void DownloadObbExample::Start() {
    // Without the framework the content check would never answer.
    Framework::Init();
    if (!UseObb) {
        LoadStartLevel();
        return;
    }
    StartCoroutine(StartUp());
}

engine::Routine DownloadObbExample::StartUp() {
    engine::Routine steps = StartUpSteps::CheckAndProbe(state_);
    co_await steps;
    if (state_->failed) {
        // Without a page to say so, a game that cannot run ends with a failure.
        engine::Application::SetExitCode(1);
        engine::SceneManager::Quit();
        co_return;
    }
    LoadStartLevel();
}

void DownloadObbExample::LoadStartLevel() {
    if (loading_) return;
    loading_ = true;
    engine::SceneManager::LoadScene(CoreFrameworkController::kStartLevel);
}

void DownloadObbExample::Reflect(engine::Reflector& r) { r.Field("UseObb", UseObb); }

}  // namespace QV
