/*
 * Drives the game one Frame at a time over a persistent scene and a replaceable one, the
 * persistent one stepped first. A frame takes the time, polls events, runs starts, fixed steps and
 * updates, then runs the GUI, presents the draws, flushes destroyed objects and last of all
 * carries out a requested scene change. SetScene swaps at once, while RequestScene waits for that
 * last step, so code running inside a scene should use RequestScene.
 */
#include "engine/runtime/Runtime.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/backend/Backend.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiSystem.h"
#include "engine/input/Input.h"

namespace engine {
namespace {
Runtime* current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

// The device size is recorded here so that the first Frame does not take it for a change. SetScene
// never touches the persistent scene, so that scene outlives scene changes.
Runtime::Runtime(Backend& backend) : backend_(backend), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    current = this;
    persistent_->Activate();
    Backend::SetCurrent(&backend);
    SceneHost::SetCurrent(this);
    deviceWidth_ = Screen::width = backend.graphics().width();
    deviceHeight_ = Screen::height = backend.graphics().height();
    Input::SetScreenHeight(static_cast<float>(Screen::height));
}

Runtime::~Runtime() {
    // Reset by hand, before the globals are cleared, so objects being destroyed can still reach
    // the current Runtime and backend.
    scene_.reset();
    persistent_.reset();
    if (current == this) {
        current = nullptr;
        Backend::SetCurrent(nullptr);
        SceneHost::SetCurrent(nullptr);
    }
}

Runtime* Runtime::Current() { return current; }

int Runtime::BuildIndexOf(const std::string& name) const {
    if (name.empty()) return -1;  // kept places hold no scene
    auto it = std::find(buildScenes_.begin(), buildScenes_.end(), name);
    return it == buildScenes_.end() ? -1 : static_cast<int>(it - buildScenes_.begin());
}

bool Runtime::LoadSceneNow(const std::string& name) {
    if (!factory_) {
        Log::Error("no scene loader is installed; cannot load '", name, "'");
        return false;
    }
    // Built while the old scene still lives, so a failed load leaves that scene running.
    std::unique_ptr<Scene> next = factory_(name);
    if (!next) return false;
    next->SetBuildIndex(BuildIndexOf(name));
    SetScene(std::move(next));
    return true;
}

void Runtime::SetScene(std::unique_ptr<Scene> scene) {
    scene_.reset();  // the old scene's objects are gone before the new ones wake
    // A hold on the pointer belongs to the scene that took it.
    Input::SetPointerLocked(false);
    ApplyPointerLock();
    scene_ = std::move(scene);
    // A scene lays itself out once, as it starts: at the window's size of now.
    backend_.graphics().AdoptWindowSize();
    deviceWidth_ = Screen::width = backend_.graphics().width();
    deviceHeight_ = Screen::height = backend_.graphics().height();
    Input::SetScreenHeight(static_cast<float>(Screen::height));
    if (scene_) scene_->Activate();
}

// Frame calls this after polling events and again before Present, to catch focus changes as well
// as what scene or GUI code asked for in the same frame.
void Runtime::ApplyPointerLock() {
    // Another window in front gets the pointer back, whatever the game wants.
    const bool locked = Input::pointerLocked() && Application::focused();
    if (locked != backend_.pointerLocked()) backend_.SetPointerLocked(locked);
}

// The last request in a frame wins, and an empty name counts as none.
void Runtime::RequestScene(const std::string& name) { pending_ = name; }

void Runtime::SwitchScene(const std::string& name) {
    if (!LoadSceneNow(name)) Log::Error("scene '", name, "' could not be loaded; staying in the current scene");
}

void Runtime::ShowNote(std::string text, double seconds) {
    note_ = std::move(text);
    // Unscaled time, so a note still runs out while timeScale is 0.
    noteUntil_ = Time::unscaledTime + seconds;
}

void Runtime::DrawNote() {
    const float h = static_cast<float>(Screen::height), w = static_cast<float>(Screen::width);
    // A height of 1080 gives size 30 and a band of 54 pixels; a height of 360 would give 10 and is
    // raised to 12.
    const int size = std::max(12, static_cast<int>(h / 36));
    const float band = static_cast<float>(size) * 1.8f;
    DrawCommand& box = draws_.Append();
    box.kind = DrawCommand::Kind::Fill;
    box.rect = {0, h - band, w, band};
    box.color = {0, 0, 0, 0.7f};
    DrawCommand& text = draws_.Append();
    text.kind = DrawCommand::Kind::Text;
    text.rect = {0, h - band, w, band};
    text.text = note_;
    text.fontSize = size;
    text.alignment = TextAnchor::MiddleCenter;
    text.color = {1, 1, 1, 1};
}

void Runtime::Frame() {
    ++Time::frameCount;
    double real = backend_.FrameSeconds();
    // A two-second hitch with a maximum of 0.1 and a timeScale of 0.5 moves unscaledTime by 0.1,
    // time by 0.05 and realtimeSinceStartup by 2.
    double unscaled = std::min(real, static_cast<double>(Time::maximumDeltaTime));
    Time::unscaledDeltaTime = static_cast<float>(unscaled);
    Time::deltaTime = static_cast<float>(unscaled * Time::timeScale);
    Time::time += Time::deltaTime;
    Time::unscaledTime += unscaled;
    Time::realtimeSinceStartup += real;

    Input::SetScreenHeight(static_cast<float>(Screen::height));
    Input::BeginFrame();
    BackendEvents ev = backend_.PollEvents();
    if (ev.quit) quit_ = true;
    if (ev.focusLost) focused_ = false;
    if (ev.focusGained) focused_ = true;
    if (ev.focusLost || ev.focusGained) Application::SetFocused(focused_);
    if (ev.toggleFullscreen) backend_.graphics().SetFullscreen(!backend_.graphics().fullscreen());
    // A device whose size changed: this frame is laid out for what it draws into.
    if (const int w = backend_.graphics().width(), h = backend_.graphics().height(); w != deviceWidth_ || h != deviceHeight_) {
        deviceWidth_ = Screen::width = w;
        deviceHeight_ = Screen::height = h;
        Input::SetScreenHeight(static_cast<float>(h));
    }
    if (inputHook_) inputHook_();
    ApplyPointerLock();

    // Plain pointers for the whole frame: no step may replace the scene under them.
    Scene* scene = scene_.get();
    Scene* kept = persistent_.get();
    auto each = [scene, kept](auto&& step) {
        step(*kept);
        if (scene) step(*scene);
    };
    each([](Scene& s) { s.RunStarts(); });
    if (Time::timeScale > 0) {
        fixedAccumulator_ += Time::deltaTime;
        float frameDelta = Time::deltaTime;
        int steps = 0;
        // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. The 1e-9
        // keeps rounding from delaying a step that is due.
        while (fixedAccumulator_ + 1e-9 >= Time::fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
            fixedAccumulator_ -= Time::fixedDeltaTime;
            Time::deltaTime = Time::fixedDeltaTime;
            each([](Scene& s) { s.FixedUpdate(); });
            ++steps;
        }
        if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0;  // drop the backlog, never spiral
        Time::deltaTime = frameDelta;
    }
    each([](Scene& s) { s.RunStarts(); });
    each([](Scene& s) { s.Update(); });
    each([](Scene& s) { s.scheduler().Tick(Time::deltaTime, Time::unscaledDeltaTime); });
    each([](Scene& s) { s.LateUpdate(); });
    draws_.Clear();
    const std::vector<Component*>* gui = scene ? &scene->ordered() : &kept->ordered();
    if (scene && !kept->ordered().empty()) {
        guiList_.assign(kept->ordered().begin(), kept->ordered().end());
        guiList_.insert(guiList_.end(), scene->ordered().begin(), scene->ordered().end());
        gui = &guiList_;
    }
    GuiSystem::RunFrame(*gui, recordDraws_ ? &draws_ : nullptr);
    if (recordDraws_) draws_.Sort();
    // Added after Sort so that the note stays last in the list.
    if (recordDraws_ && !note_.empty() && Time::unscaledTime < noteUntil_) DrawNote();
    ApplyPointerLock();
    backend_.graphics().Present(draws_);
    backend_.audio().Advance(unscaled);
    // Waits until the GUI pass is over, since its list holds raw component pointers.
    each([](Scene& s) { s.FlushDestroyed(); });
    if (!pending_.empty()) {
        std::string name = std::move(pending_);
        // Cleared before the switch, so a request made while the new scene wakes survives to the
        // next frame.
        pending_.clear();
        SwitchScene(name);
    }
}

}  // namespace engine
