#include "app/GameSession.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <random>

#include "app/InventoryPick.h"
#include "app/OutputTarget.h"
#include "app/RunReport.h"
#include "app/WindowMemory.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/core/Random.h"
#include "game/core/LocalizationManager.h"
#include "game/level/RunOutcome.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/core/Paths.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Vfs.h"
#include "engine/scene/BuildScenes.h"
#include "engine/scene/SceneDump.h"
#include "engine/scene/SceneLoader.h"
#include "engine/sdl/SdlFactory.h"
#include "framework/Framework.h"

namespace app {
namespace {

using engine::Log;

constexpr double kFrameStep = 1.0 / 60.0;
// A headless run nobody bounded still has to end.
constexpr double kDefaultHeadlessSeconds = 10.0;
// A window was asked for on a machine without a display.
constexpr int kNoDisplayExitCode = 2;

std::unique_ptr<engine::Backend> MakeBackend(const AppOptions& o, bool& noDisplay) {
    if (o.headless && o.screenshot.empty())
        return std::make_unique<engine::HeadlessBackend>(o.width, o.height, kFrameStep);
    engine::SdlOptions so;
    so.width = o.width;
    so.height = o.height;
    so.title = "Pranko";
    so.iconFile = "icons/hicolor/64x64/apps/pranko.png";
    if (!o.headless) WindowMemory::Restore(o, so);
    if (o.headless) {
        // Real pixels for the screenshot, but the same frames as a headless run.
        so.offscreen = true;
        so.software = true;
        so.audio = false;
        so.fixedStep = kFrameStep;
    }
    engine::SdlFailure failure = engine::SdlFailure::None;
    auto backend = engine::CreateSdlBackend(so, &failure);
    noDisplay = failure == engine::SdlFailure::NoDisplay;
    // Without fonts the reason is already said; a window that shows no text is no game.
    if (!backend && !noDisplay && failure != engine::SdlFailure::NoFonts)
        Log::Error("no window could be opened; --headless runs without one");
    return backend;
}

// The start-up scene when there is one, else the edition's first scene (the
// menu), or the demo while there is none.
std::string StartScene(const AppOptions& o, const std::string& startup, const std::vector<std::string>& build) {
    if (!o.scene.empty()) return o.scene;
    if (!startup.empty() && engine::Vfs::Exists(engine::SceneLoader::ScenePath(startup))) return startup;
    std::string first = build.empty() ? "Entry" : build.front();
    if (engine::Vfs::Exists(engine::SceneLoader::ScenePath(first))) return first;
    Log::Info("no scene ", first, " yet; starting the engine demo");
    return "Demo";
}

// F12: the frame just shown into the player's pictures, and a word on screen of where.
void TakeScreenshot(engine::Runtime& runtime) {
    const std::string dir = engine::Paths::screenshotDir();
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string file = dir + "/pranko-" + stamp + ".png";
    for (int n = 2; std::filesystem::exists(file) && n < 100; ++n)
        file = dir + "/pranko-" + stamp + "-" + std::to_string(n) + ".png";
    auto say = [](const char* key, const char* english) {
        const std::string text = zdr::LocalizationManager::GetString(key);
        return text.empty() || text == key ? std::string(english) : text;
    };
    if (engine::Paths::EnsureDir(dir) && runtime.backend().graphics().SaveScreenshot(file)) {
        Log::Info("screenshot saved to ", file);
        runtime.ShowNote(say("SCREENSHOTSAVEDMSG", "Screenshot saved to") + " " + file, 4);
    } else {
        Log::Warning("the screenshot could not be saved to ", dir);
        runtime.ShowNote(say("SCREENSHOTFAILEDMSG", "The screenshot could not be saved to") + " " + dir, 4);
    }
}

long Loop(const AppOptions& o, engine::Runtime& runtime) {
    const auto started = std::chrono::steady_clock::now();
    std::optional<double> limit = o.seconds;
    if (o.headless && !limit && !o.frames) limit = kDefaultHeadlessSeconds;
    long frames = 0;
    WindowMemory window;
    while (!runtime.quitRequested()) {
        runtime.Frame();
        ++frames;
        if (!o.headless) window.Follow(runtime.backend().graphics());
        if (o.keepsPlayerFiles() && engine::Input::GetKeyDown(engine::KeyCode::F12)) TakeScreenshot(runtime);
        if (o.frames && frames >= *o.frames) break;
        if (!limit) continue;
        // Headless counts frame time, so a run with a seed ends on the same frame every time.
        double clock = o.headless ? engine::Time::unscaledTime
                                  : std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (clock + 1e-6 >= *limit) break;
    }
    return frames;
}

bool WriteResults(const AppOptions& o, engine::Runtime& runtime, const std::string& start, long frames) {
    bool ok = true;
    engine::Scene* scene = runtime.activeScene();
    if (!o.report.empty()) {
        std::string text = RunReport::ToJson(scene ? scene->name() : start, zdr::RunOutcome::Current(),
                                             engine::Time::time, frames);
        ok = OutputTarget::Write(o.report, text, "report") && ok;
    }
    if (!o.dump.empty()) ok = OutputTarget::Write(o.dump, scene ? engine::SceneDump::ToJson(*scene) : "{}\n", "dump") && ok;
    if (!o.screenshot.empty() && !runtime.backend().graphics().SaveScreenshot(o.screenshot)) {
        Log::Error("cannot write the screenshot ", o.screenshot);
        ok = false;
    }
    return ok;
}

int Play(const AppOptions& o, engine::Backend& backend, ReplayPlayer& script, ReplayRecorder& recorder) {
    std::vector<engine::SceneIssue> buildErrors;
    engine::BuildScenes build = engine::BuildScenes::Load(buildErrors);
    std::vector<std::string> scenes = build.Edition(o.edition, buildErrors);
    for (const engine::SceneIssue& e : buildErrors) Log::Warning(e.Text());

    engine::Runtime runtime(backend);
    engine::SceneLoader loader;
    runtime.SetSceneFactory(loader.Factory());
    runtime.SetBuildScenes(scenes);
    // Nobody looks at a headless run's frames (a screenshot run has a window).
    runtime.SetRecordDraws(!backend.headless());
    const std::string start = StartScene(o, build.startup(), scenes);
    QV::Framework::SetHeadless(o.headless);
    // The start-up scene brings the framework up itself; any other start still needs it, once.
    if (start != build.startup()) QV::Framework::Init();
    if (!runtime.LoadSceneNow(start)) {
        Log::Error("the start scene ", start, " did not load");
        return 1;
    }
    runtime.SetInputHook([&script, &recorder] {
        script.Step(engine::Time::unscaledTime);
        if (recorder.isOpen()) recorder.Step(engine::Time::unscaledTime);
    });
    long frames = Loop(o, runtime);
    // A recording cut short replays another session: the run has failed.
    const bool recorded = !recorder.isOpen() || recorder.Close(engine::Time::unscaledTime);
    // Where the window was left, so the next start (the other edition's, say) opens there.
    if (!o.headless) WindowMemory::Keep(runtime.backend().graphics());
    // The player's records not reaching the disk is a failed run, whatever else went well.
    const bool saved = engine::PlayerPrefs::Save();
    if (!saved) Log::Error("preferences were not saved to ", engine::PlayerPrefs::path());
    bool ok = WriteResults(o, runtime, start, frames);
    zdr::RunOutcome::ClearProvider();
    // A start-up that found the game unable to run ends the program with its own code.
    if (const int code = engine::Application::exitCode(); code != 0) return code;
    return ok && saved && recorded ? 0 : 1;
}

}  // namespace

int GameSession::Run(const AppOptions& o) {
    ReplayPlayer script;
    ReplayRecorder recorder;
    // A pick made without a tap is input the recording must hold too.
    script.SetSelectHandler([&recorder](const std::string& type, std::string& why) {
        if (recorder.isOpen()) recorder.Select(type, engine::Time::unscaledTime);
        return InventoryPick::Select(type, why);
    });
    if (!o.script.empty()) {
        std::vector<std::string> errors;
        if (!script.Load(o.script, errors)) {
            for (const std::string& e : errors) Log::Error(e);
            return 1;
        }
    }
    // A recording replays headless, so it plays with the headless seed unless told otherwise.
    const uint64_t seed = o.seed ? *o.seed : (o.headless || !o.record.empty()) ? 0 : std::random_device{}();
    if (!o.record.empty()) {
        std::string error;
        if (!recorder.Open(o.record, error)) {
            Log::Error(error);
            return 1;
        }
        std::vector<std::string> replay = {"pranko", "--headless", "--edition", std::to_string(o.edition)};
        if (!o.content.empty()) replay.insert(replay.end(), {"--content", o.content});
        if (!o.scene.empty()) replay.insert(replay.end(), {"--scene", o.scene});
        replay.insert(replay.end(), {"--window", std::to_string(o.width) + "x" + std::to_string(o.height), "--seed",
                                     std::to_string(seed), "--script", o.record});
        recorder.Note(replay);
    }
    // A test or a replay starts from the defaults, whatever this player chose.
    if (o.keepsPlayerFiles()) engine::PlayerPrefs::Open(engine::Paths::prefsFile());
    else engine::PlayerPrefs::OpenInMemory();
    engine::Random::InitState(seed);
    engine::Time::Reset();
    engine::Application::SetExitCode(0);

    bool noDisplay = false;
    std::unique_ptr<engine::Backend> backend = MakeBackend(o, noDisplay);
    if (!backend) return noDisplay ? kNoDisplayExitCode : 1;
    engine::Resources::SetDevices(&backend->graphics(), &backend->audio());
    int code = Play(o, *backend, script, recorder);
    // Cached pictures and sounds belong to this backend's devices.
    engine::Resources::Reset();
    engine::Resources::SetDevices(nullptr, nullptr);
    return code;
}

}  // namespace app
