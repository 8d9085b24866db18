#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../support/FakeReferee.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/ClassState.h"
#include "engine/runtime/EngineComponents.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "../level/LevelTypes.h"
#include "game/hud/HudComponents.h"

namespace hudtest {

// A headless 800 x 600 run at 50 frames a second of a scene built in code,
// with a main camera at (0, 0, -10) showing 10 units of height. Input for a
// frame is given by `input`, which runs where the backend's events would.
class HudWorld : public ::testing::Test {
protected:
    static constexpr int kFramesPerSecond = 50;

    engine::HeadlessBackend backend{800, 600, 1.0 / kFramesPerSecond};
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::Scene> pending = std::make_unique<engine::Scene>("Hud");
    engine::Scene* scene = pending.get();
    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
    std::function<void()> input;

    void SetUp() override {
        engine::RegisterEngineComponents();
        // The HUD's types and those of every folder it uses.
        leveltest::RegisterLevelTypes();
        zdr::RegisterHudComponents();
        engine::ClassState::ResetAll();
        engine::Time::Reset();
        engine::Input::Reset();
        runtime = std::make_unique<engine::Runtime>(backend);
        runtime->SetInputHook([this] {
            if (input) input();
        });
        cameraObject = &scene->CreateObject("MainCamera");
        cameraObject->SetTag("MainCamera");
        cameraObject->SetLocalPosition({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 5;
    }
    void TearDown() override {
        runtime.reset();
        engine::Input::Reset();
        engine::Time::Reset();
        engine::ClassState::ResetAll();
    }
    void Begin() {
        if (pending) runtime->SetScene(std::move(pending));
    }
    void Frames(int n) {
        Begin();
        for (int i = 0; i < n; ++i) runtime->Frame();
    }
    engine::Vector3 View() const { return cameraObject->position(); }
};

}  // namespace hudtest
