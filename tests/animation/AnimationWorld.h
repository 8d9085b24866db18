#pragma once
#include <memory>
#include <string>
#include <vector>

#include "TestContent.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/Scene.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/core/Actor.h"
#include "game/core/ActorBehavior.h"

namespace animtest {

// Records the owner hooks the controller calls.
class Recorder : public zdr::ActorBehavior {
public:
    std::vector<std::string> played;
    std::vector<int> frames;
    void PlayAnimation(std::string_view name) override { played.emplace_back(name); }
    void OnAdvanceFrame(int frameIndex) override { frames.push_back(frameIndex); }
};

// A headless run with a main camera (100 px per world unit, world origin at
// the screen centre) and content made in code. Build objects, then Begin().
class AnimationWorld {
public:
    static constexpr const char* Base = "Sprites/Test/";

    explicit AnimationWorld(double frameSeconds = 1.0 / 64, int screenHeight = 600);
    ~AnimationWorld();

    engine::Scene& scene() { return *scene_; }
    // A pawn-like owner: an Actor with a Recorder behaviour and a controller.
    zdr::PawnAnimationController& PawnController(const std::string& name = "Owner");
    zdr::ItemAnimationController& ItemController(const std::string& name = "Item");
    // Activates the scene; the first Frame() runs the starts.
    void Begin();
    void Frame(int count = 1);
    // The texture draws of the last frame, in call order.
    std::vector<engine::DrawCommand> Draws() const;

    TestContent content;
    engine::HeadlessBackend backend;
    engine::Runtime runtime;

private:
    std::unique_ptr<engine::Scene> pending_;
    engine::Scene* scene_ = nullptr;
};

// A sheet of `columns` × `rows` cells of 100 × 100 reference pixels.
zdr::PawnAnimationInstance Anim(zdr::AnimationState name, zdr::AnimationType type, float fps, int start, int end,
                                int columns = 4, int rows = 2);

}  // namespace animtest
