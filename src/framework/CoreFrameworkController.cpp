/*
 * Runs start-up as a chain of coroutines: Awake brings the framework up, StartUp awaits the
 * content check, and ShowMoregames can put a page before the start level. A failed check stores a
 * text that OnGUI paints, and the chain ends there without loading the level. Several paths can
 * ask for the start level, so LoadStartLevel keeps a flag that lets only the first request
 * through.
 */
#include "framework/CoreFrameworkController.h"

#include <charconv>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "framework/Framework.h"
#include "framework/MoregamesManager.h"
#include "framework/MoregamesManagerExtensions.h"
#include "framework/RuntimeSettings.h"

namespace QV {

void CoreFrameworkController::Awake() {
    Framework::Init();
    StartCoroutine(StartUp());
}

engine::Routine CoreFrameworkController::StartUp() {
    engine::Routine steps = StartUpSteps::CheckAndProbe(state_);
    co_await steps;
    if (state_->failed) {
        failure_ = StartUpSteps::FailureText();
        // Nobody reads a headless screen: the run fails instead of waiting forever.
        if (Framework::IsHeadless()) {
            engine::Application::SetExitCode(1);
            engine::SceneManager::Quit();
        }
        co_return;
    }
    if (!RuntimeSettings::Current().UseMoregames) {
        LoadStartLevel();
        co_return;
    }
    engine::Routine more = ShowMoregames();
    co_await more;
}

engine::Routine CoreFrameworkController::ShowMoregames() {
    MoregamesManager& more = *MoregamesManager::Instance();
    // Shared with the callback because the service may answer after this routine has given up and
    // ended; the late write then still has a bool to land in.
    auto ready = std::make_shared<bool>(false);
    MoregamesManagerExtensions::Init(more, [ready] { *ready = true; });
    double waited = 0;
    while (!*ready && waited < kServiceTimeout) {
        co_await engine::NextFrame{};
        waited += engine::Time::unscaledDeltaTime;
    }
    if (!*ready) {
        engine::Log::Warning("The more-games service did not answer in ", kServiceTimeout, " s");
        LoadStartLevel();
        co_return;
    }
    // The page's callback may come after this component is gone, so it holds a Ref and tests it
    // instead of capturing this.
    engine::Ref<CoreFrameworkController> self(this);
    more.DisplayMoregames([self] {
        if (CoreFrameworkController* c = self.get()) c->LoadStartLevel();
    });
    // A page the player looks at may take its time; a service that shows nothing may not.
    waited = 0;
    // Once a page is up the wait ends without loading anything, since going on is then left to the
    // page's callback.
    while (!loading_ && !more.IsPageShown() && waited < kServiceTimeout) {
        co_await engine::NextFrame{};
        waited += engine::Time::unscaledDeltaTime;
    }
    if (!loading_ && !more.IsPageShown()) LoadStartLevel();
}

void CoreFrameworkController::LoadStartLevel() {
    if (loading_) return;
    loading_ = true;
    engine::SceneManager::LoadScene(kStartLevel);
}

void CoreFrameworkController::ExitGame() { engine::SceneManager::Quit(); }

int CoreFrameworkController::GetVersionCode() {
    engine::TextAssetPtr settings = engine::Resources::LoadText("BuildSettings/BuildSettings");
    if (!settings) return 0;
    const std::string& text = settings->text();
    const std::string key = "BUILD_NUM>";
    const std::size_t at = text.find(key);
    // The key counts only at the very start of the text or right after a line break:
    // "BUILD_NUM>42" gives 42, "OLD_BUILD_NUM>42" gives 0.
    if (at == std::string::npos || (at > 0 && text[at - 1] != '\n')) return 0;
    int code = 0;
    const char* from = text.data() + at + key.size();
    // Parsing stops at the first character that is not part of the number. With no digits, or a
    // value too large for int, code keeps its 0.
    std::from_chars(from, text.data() + text.size(), code);
    return code;
}

void CoreFrameworkController::OnGUI() {
    // GUI code is called for other events than painting too; nothing here reacts to input, so
    // those are passed over.
    if (failure_.empty() || engine::GuiEvent::current().type != engine::EventType::Repaint) return;
    engine::Gui::depth = 0;  // over the loading picture
    engine::GuiStyle style;
    style.fontSize = 22;
    style.wordWrap = true;
    style.alignment = engine::TextAnchor::MiddleCenter;
    const float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    // On a screen 1000 high the band runs from 350 to 650.
    const engine::Rect band{0, h * 0.35f, w, h * 0.3f};
    engine::GuiStyle dark;
    dark.backgroundColor = {0, 0, 0, 0.8f};
    // The dark box goes first so that the text lies on top of it.
    engine::Gui::Box(band, std::string(), dark);
    engine::Gui::Label({w * 0.1f, band.y, w * 0.8f, band.height}, failure_, style);
}

}  // namespace QV
