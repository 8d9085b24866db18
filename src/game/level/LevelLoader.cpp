/*
 * Takes a request for a scene, decides whether to go there directly or by way of the transition
 * scene, and draws the loading picture meanwhile. Both load methods set the flags first and then
 * hand the scene to Request, which checks that it exists and passes it to the engine. If that
 * fails, or Update finds the load was dropped, Idle puts the flags back so the running scene can
 * carry on. The final destination of a two-step load is left in LevelTransition::NextLevelName,
 * outside this object, because the load replaces the scene.
 */
#include "game/level/LevelLoader.h"

#include <algorithm>

#include "common/Helpers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/resources/Vfs.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/LocalizationManager.h"
#include "game/level/LevelTransition.h"

namespace zdr {

// A screen of the default size gives (1 + 1) * 10 = 20, and one twice as wide and high gives 40. A
// default of 0 or less adds nothing, which avoids dividing by zero.
float LevelLoader::CaptionFontSize(float defaultWidth, float defaultHeight) {
    const float w = defaultWidth > 0 ? static_cast<float>(engine::Screen::width) / defaultWidth : 0;
    const float h = defaultHeight > 0 ? static_cast<float>(engine::Screen::height) / defaultHeight : 0;
    return (h + w) * 10;
}

bool LevelLoader::SceneExists(const std::string& name) {
    return !name.empty() && engine::Vfs::Exists(engine::SceneLoader::ScenePath(name));
}

void LevelLoader::Awake() {
    // The handler is kept by LocalizationManager, not by this loader, so it tests the Ref before
    // using it and otherwise asks the engine for the scene directly. A later loader's Awake
    // replaces it.
    engine::Ref<LevelLoader> self(this);
    LocalizationManager::RestartIn = [self](const std::string& scene) {
        if (self)
            self->LoadLevelBlocking(scene);
        else
            engine::SceneManager::LoadScene(scene);
    };
}

void LevelLoader::Start() {
    CalculatedtWidth = DefaultWidth > 0 ? static_cast<float>(engine::Screen::width) / DefaultWidth : 0;
    CalculatedtHeight = DefaultHeight > 0 ? static_cast<float>(engine::Screen::height) / DefaultHeight : 0;
    FontSize = (CalculatedtHeight + CalculatedtWidth) * 10;
    // The cast drops the fraction before 3 is added: a FontSize of 26.7 gives 29.
    DataStyle.fontSize = static_cast<int>(FontSize) + 3;
    Helpers::AdjustRectangle(LoadingRect);
    Helpers::AdjustRectangle(ProgressRect);
    Helpers::AdjustRectangle(DataRect);
    // Until here DataString holds a text key; from now on it holds the words to show. The order
    // matters to code that reads it, such as ListTextSlots.
    DataString = LocalizationManager::GetString(DataString);
    IsLoadingLevel = false;
}

// Returns false before changing anything, so the caller decides how to clean up. On success
// LoadingOperation marks the load as under way, which Update and OnGUI rely on.
bool LevelLoader::Request(const std::string& scene) {
    if (!SceneExists(scene)) {
        engine::Log::Error(gameObject().path(), ": LevelLoader: scene \"", scene,
                           "\" is not in the content folders; staying here");
        return false;
    }
    LoadingOperation = std::make_shared<SceneLoad>();
    LoadingOperation->scene = scene;
    engine::SceneManager::LoadScene(scene);
    return true;
}

void LevelLoader::Idle() {
    IsLoadingLevel = false;
    IsTransitioning = false;
    LoadingOperation.reset();
    blockingDraw_ = false;
}

void LevelLoader::LoadLevel(const std::string& level) {
    LoadingOperation.reset();
    if (level.empty()) {
        engine::Log::Error("can't load null level");
        return;
    }
    // The pause menu closes whenever the scene changes, so its stopped clock
    // never carries over into the next scene (a level without a referee too).
    LoadStarting.Raise();
    IsLoadingLevel = true;

    const engine::Scene* running = engine::SceneManager::GetActiveScene();
    const std::string current = running ? running->name() : std::string();
    std::string target;
    // Only a change from one level to another takes the detour: from "L1" to "L2" the target is
    // the transition scene and NextLevelName is "L2". Leaving the entry or transition scene, or
    // loading the running level again, goes straight there.
    if (current != EntryLevelName && current != TransitionLevelName && current != level) {
        IsTransitioning = true;
        target = TransitionLevelName;
        LevelTransition::NextLevelName = level;
    } else {
        IsTransitioning = false;
        target = level;
        LevelTransition::NextLevelName.clear();
    }
    // A transition scene that is missing would strand the player; go straight there instead.
    if (IsTransitioning && !SceneExists(target)) {
        engine::Log::Warning(gameObject().path(), ": LevelLoader: no transition scene \"", target, "\"; loading \"",
                             level, "\" directly");
        IsTransitioning = false;
        target = level;
        LevelTransition::NextLevelName.clear();
    }
    // The loading flag is already up, so a refused request must lower it again.
    if (!Request(target)) Idle();
}

void LevelLoader::LoadLevelBlocking(const std::string& level) {
    if (level.empty()) {
        engine::Log::Error("can't load null level");
        return;
    }
    // A missing picture is only worth a warning; the load goes ahead.
    if (!LoadingTexture) engine::Log::Warning("Loading Texture is null!");
    blockingDraw_ = true;
    IsLoadingLevel = true;
    IsTransitioning = false;
    // This load goes straight to its scene, so no destination may remain from an earlier detour.
    LevelTransition::NextLevelName.clear();
    if (!Request(level)) Idle();
}

float LevelLoader::getLoadingProgress() const {
    if (!LoadingOperation || IsTransitioning) return 0;
    return std::clamp(LoadingOperation->progress, 0.0f, 1.0f);
}

void LevelLoader::Update() {
    // A load asked for in an earlier frame and no switch pending: the engine
    // refused the scene (it has said why). The menu must not stay locked
    // behind a loading screen.
    if (!LoadingOperation) return;
    if (engine::SceneHost::Current() && engine::SceneManager::PendingScene().empty()) {
        engine::Log::Error(gameObject().path(), ": LevelLoader: \"", LoadingOperation->scene,
                           "\" did not load; staying here");
        Idle();
    }
}

void LevelLoader::OnGUI() {
    Helpers::SetGUIDepth(0);
    // OnGUI is called for other GUI events besides painting; drawing belongs to Repaint alone.
    if (engine::GuiEvent::current().type != engine::EventType::Repaint || !IsLoadingLevel) return;
    if (blockingDraw_) {
        engine::Gui::DrawTexture(LoadingRect, LoadingTexture);
        Helpers::DrawLabel(DataRect, DataString, DataStyle);
        return;
    }
    if (!IsTransitioning && !LoadingOperation) {
        Idle();
        return;
    }
    engine::Gui::DrawTexture(LoadingRect, LoadingTexture);
    engine::Gui::DrawTexture(ProgressRect, ProgressBarEmpty);
    if (!IsTransitioning) {
        const float p = getLoadingProgress();
        // The group clips what is drawn in it, so the full bar is uncovered from the left instead
        // of being squeezed: at a width of 200 and p = 0.25, the first 50 units show. Inside the
        // group positions count from its corner, hence 0, 0.
        engine::Gui::BeginGroup({ProgressRect.x, ProgressRect.y, ProgressRect.width * p, ProgressRect.height});
        engine::Gui::DrawTexture({0, 0, ProgressRect.width, ProgressRect.height}, ProgressBarFull);
        engine::Gui::EndGroup();
    }
    Helpers::DrawLabel(DataRect, DataString, DataStyle);
}

void LevelLoader::Reflect(engine::Reflector& r) {
    r.Field("LoadingTexture", LoadingTexture);
    r.Field("LoadingRect", LoadingRect);
    r.Field("ProgressBarEmpty", ProgressBarEmpty);
    r.Field("ProgressBarFull", ProgressBarFull);
    r.Field("ProgressRect", ProgressRect);
    r.Field("EntryLevelName", EntryLevelName);
    r.Field("TransitionLevelName", TransitionLevelName);
    r.Field("DataRect", DataRect);
    r.Field("DataString", DataString);
    r.Field("DataStyle", DataStyle);
    r.Field("DefaultHeight", DefaultHeight);
    r.Field("DefaultWidth", DefaultWidth);
}

void LevelLoader::ResetClassState() { LoadStarting.Clear(); }

void LevelLoader::ListTextSlots(std::vector<TextSlot>& out) const {
    out.push_back({"DataString", DataString, DataRect, DataStyle});
}

}  // namespace zdr
