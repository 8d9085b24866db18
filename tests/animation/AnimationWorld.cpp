/*
 * Sets up a headless run for animation tests and steps it frame by frame. The constructor resets
 * the engine's static state and builds a scene with a camera and one sheet; tests add controllers
 * to it, and Begin hands the scene to the runtime. Frame calls Begin itself, so a test may go
 * straight to stepping, then read the result through Draws or a Recorder.
 */
#include "AnimationWorld.h"

#include "engine/core/ClassState.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/physics/Camera.h"
#include "game/core/SoundSettings.h"

namespace animtest {

AnimationWorld::AnimationWorld(double frameSeconds, int screenHeight)
    : backend(800, screenHeight, frameSeconds), runtime(backend), pending_(std::make_unique<engine::Scene>("AnimTest")) {
    engine::ClassState::ResetAll();
    engine::Time::Reset();
    engine::Gui::Reset();
    zdr::SoundSettings::EffectsEnabled = true;
    zdr::SoundSettings::EffectsLevel = zdr::SoundSettings::kMaxLevel;
    // Ownership moves to the runtime in Begin, but the scene object stays where it is, so this
    // pointer still serves scene() afterwards.
    scene_ = pending_.get();
    auto& cam = scene_->CreateObject("Camera");
    cam.SetTag("MainCamera");
    // The size is half the view's height in world units: 600 / 200 gives 3, so 6 units span 600
    // pixels, 100 each.
    cam.AddComponent<engine::Camera>()->orthographicSize = screenHeight / 200.0f;
    content.Png("Sprites/Test/Sheet", 400, 200);
}

AnimationWorld::~AnimationWorld() {
    // The scene goes first, while the static state it ran with is still in place.
    runtime.SetScene(nullptr);
    engine::ClassState::ResetAll();
    engine::Time::Reset();
}

zdr::PawnAnimationController& AnimationWorld::PawnController(const std::string& name) {
    auto& go = scene_->CreateObject(name);
    auto* owner = go.AddComponent<zdr::Actor>();
    auto* recorder = go.AddComponent<Recorder>();
    owner->Behavior = recorder;
    auto* controller = go.AddComponent<zdr::PawnAnimationController>();
    controller->BaseAnimationPath = Base;
    controller->Owner = owner;
    return *controller;
}

zdr::ItemAnimationController& AnimationWorld::ItemController(const std::string& name) {
    auto* controller = scene_->CreateObject(name).AddComponent<zdr::ItemAnimationController>();
    controller->BaseAnimationPath = Base;
    return *controller;
}

void AnimationWorld::Begin() {
    // After the move `pending_` is null, so repeated calls do nothing.
    if (pending_) runtime.SetScene(std::move(pending_));
}

void AnimationWorld::Frame(int count) {
    Begin();
    for (int i = 0; i < count; ++i) runtime.Frame();
}

std::vector<engine::DrawCommand> AnimationWorld::Draws() const {
    std::vector<engine::DrawCommand> out;
    for (const auto& c : runtime.lastDrawList().commands())
        if (c.kind == engine::DrawCommand::Kind::Texture) out.push_back(c);
    // Sorting by `seq` restores call order whatever order the draw list holds.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.seq < b.seq; });
    return out;
}

zdr::PawnAnimationInstance Anim(zdr::AnimationState name, zdr::AnimationType type, float fps, int start, int end,
                                int columns, int rows) {
    zdr::PawnAnimationInstance a;
    a.Name = name;
    a.Type = type;
    a.FrameRate = fps;
    a.StartFrame = start;
    a.EndFrame = end;
    a.SheetColumns = columns;
    a.SheetRows = rows;
    a.TextureFileName = "Sheet";
    // The default 4 by 2 cells give 400 by 200, the size of the sheet made in the constructor;
    // other counts change the reference size but not that image.
    a.OriginalWidth = 100.0f * columns;
    a.OriginalHeight = 100.0f * rows;
    return a;
}

}  // namespace animtest
