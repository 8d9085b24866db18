#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../characters/ItemWorld.h"
#include "engine/resources/Vfs.h"
#include "engine/runtime/EngineComponents.h"
#include "engine/scene/SceneLoader.h"
#include "game/Registration.h"

namespace namedtest {

// One of the small scenes of tests/fixtures/named, loaded as a level loads
// it, then joined by Pranko, the other characters, a referee and a HUD.
class NamedScene {
public:
    explicit NamedScene(const std::string& scene) {
        engine::RegisterEngineComponents();
        zdr::RegisterGameComponents();
        if (!engine::Vfs::Init(nullptr)) ADD_FAILURE() << "no file system";
        for (const auto& p : engine::Vfs::SearchPath()) engine::Vfs::Unmount(p);
        if (!engine::Vfs::Mount(std::string(PRANKO_TEST_FIXTURES) + "/named")) ADD_FAILURE() << "no fixtures";
        engine::SceneLoadReport report;
        std::unique_ptr<engine::Scene> loaded = engine::SceneLoader().LoadByName(scene, report);
        if (!loaded || !report.ok()) {
            ADD_FAILURE() << scene << ": " << (report.errors.empty() ? "" : report.errors.front().Text());
            loaded = std::make_unique<engine::Scene>(scene);
        }
        for (const auto& w : report.warnings) ADD_FAILURE() << scene << ": " << w.Text();
        world = std::make_unique<itemtest::ItemWorld>(std::move(loaded));
    }
    ~NamedScene() {
        world.reset();
        for (const auto& p : engine::Vfs::SearchPath()) engine::Vfs::Unmount(p);
    }
    NamedScene(const NamedScene&) = delete;
    NamedScene& operator=(const NamedScene&) = delete;

    template <class T = zdr::Item>
    T& In(const std::string& name) {
        engine::GameObject* go = world->scene().Find(name);
        T* found = go ? go->GetComponent<T>() : nullptr;
        if (!found) throw std::runtime_error("the scene has no " + name);
        return *found;
    }
    // Pranko stands in the scene's first zone and the scene starts.
    void Begin(const std::string& zone) {
        zdr::Zone& z = In<zdr::Zone>(zone);
        world->zone = &z;
        for (zdr::Pawn* pawn : {static_cast<zdr::Pawn*>(world->pranko), static_cast<zdr::Pawn*>(world->grumbold),
                                static_cast<zdr::Pawn*>(world->mother), static_cast<zdr::Pawn*>(world->zorna)})
            pawn->Zone = &z;
        world->Begin();
    }
    // Pranko takes the objects of a container: his take animation ends at once.
    void Take(zdr::Item& container) {
        world->pranko->SetUsedInventory(nullptr);
        EXPECT_TRUE(container.Use(world->pranko)) << container.gameObject().path();
        container.OnFinishAnimationCompelted();
    }

    // The pawn's controller knows these states, so the sequences asked of it play.
    static void CanPlay(zdr::Pawn* pawn, std::initializer_list<zdr::AnimationState> states) {
        for (zdr::AnimationState s : states)
            pawn->AnimController->Animations.push_back(testsupport::FourFrameAnimation(s, zdr::AnimationType::Single));
    }
    // What the pawn plays now.
    static zdr::AnimationState Playing(const zdr::Pawn* pawn) { return pawn->AnimController->AnimState(); }

    std::unique_ptr<itemtest::ItemWorld> world;
};

}  // namespace namedtest
