#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/core/ClassState.h"
#include "engine/runtime/EngineComponents.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Vfs.h"
#include "engine/scene/ReferenceCheck.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/LocalizationManager.h"
#include "ScratchFolder.h"

namespace testsupport {

// A clean process state per test: the shipped content and the generated art
// mounted alone (pictures, sheets and prefabs by their content paths), the
// types a folder's tests register (RegisterTypes), a preference file of its
// own, the player's language chosen (English).
class FolderFixture : public ::testing::Test {
protected:
    // The game types the tests place: their folder's and those below it.
    virtual void RegisterTypes() = 0;

    void SetUp() override {
        engine::RegisterEngineComponents();
        RegisterTypes();
        engine::ClassState::ResetAll();
        engine::Resources::Reset();
        ASSERT_TRUE(engine::Vfs::Init(nullptr));
        for (const auto& p : engine::Vfs::SearchPath()) engine::Vfs::Unmount(p);
        ASSERT_TRUE(engine::Vfs::Mount(PRANKO_CONTENT_DIR));
        ASSERT_TRUE(engine::Vfs::Mount(PRANKO_GENERATED_DIR));
        prefsFile_ = scratch_ / "prefs.json";
        engine::PlayerPrefs::Reset();
        engine::PlayerPrefs::Open(prefsFile_.string());
        engine::PlayerPrefs::SetInt(zdr::LocalizationManager::HasCustomLanguageKey, 1);
    }
    void TearDown() override {
        scene_.reset();
        engine::PlayerPrefs::Reset();
        engine::Resources::Reset();
        for (const auto& p : engine::Vfs::SearchPath()) engine::Vfs::Unmount(p);
        engine::ClassState::ResetAll();
    }

    // Loads a shipped scene, wakes it and runs its starts.
    engine::Scene& Play(const std::string& name) {
        engine::SceneLoadReport report;
        scene_ = engine::SceneLoader().LoadByName(name, report);
        EXPECT_TRUE(report.ok()) << (report.errors.empty() ? "" : report.errors.front().Text());
        if (!scene_) scene_ = std::make_unique<engine::Scene>(name);
        scene_->Activate();
        scene_->RunStarts();
        return *scene_;
    }
    // Takes a scene built in code and runs it the same way.
    engine::Scene& Play(std::unique_ptr<engine::Scene> scene) {
        scene_ = std::move(scene);
        scene_->Activate();
        scene_->RunStarts();
        return *scene_;
    }

    testsupport::ScratchFolder scratch_{"pranko-prefs"};
    std::filesystem::path prefsFile_;
    std::unique_ptr<engine::Scene> scene_;
};

}  // namespace testsupport
