#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/Scene.h"
#include "game/world/Pawn.h"
#include "game/level/GameInfo.h"
#include "game/nav/Zone.h"
#include "../support/ScratchFolder.h"

namespace leveltest {

// Stands in for an action manager: whether an action is current and the
// item it targets.
class TestManager : public zdr::Actor {
public:
    bool hasAction = true;
    engine::Ref<zdr::Item> target;
    bool HasCurrentAction() const override { return hasAction; }
    zdr::Item* CurrentActionItem() const override { return target.get(); }
};

// A watcher or Pranko whose role, hiding and routine the test sets.
class CastPawn : public zdr::Pawn {
public:
    zdr::PawnRole role = zdr::PawnRole::Other;
    bool hiding = false;
    bool zdr2 = false;
    engine::Ref<TestManager> manager;
    int caughtCalls = 0;
    int freezes = 0;
    zdr::PawnRole Role() const override { return role; }
    bool IsHiding() const override { return hiding; }
    bool IsZDR2Path() const override { return zdr2; }
    Actor* GetActionManager() override { return manager.get(); }
    void OnCaughtPranko() override { ++caughtCalls; }
    void Freeze() override {
        ++freezes;
        Pawn::Freeze();
    }
};

// A headless level with a referee, two zones and the cast on a runtime
// (delayed calls run), and a preference file of its own. Build, then Begin().
class RefereeWorld {
public:
    explicit RefereeWorld(double frameSeconds = 1.0 / 50);
    ~RefereeWorld();

    engine::Scene& scene() { return *scene_; }
    zdr::Zone& AddZone(const std::string& name, float y);
    CastPawn& AddPawn(const std::string& name, zdr::PawnRole role, zdr::Zone* zone);
    // Pranko in `hall`, Grumbold with a current action in `hall` too unless
    // `apart`.
    void AddCast(bool apart = false);
    void Begin();
    void Frame(int count = 1);
    void Seconds(double s);

    engine::HeadlessBackend backend;
    engine::Runtime runtime;
    zdr::GameInfo* game = nullptr;
    zdr::Zone* hall = nullptr;
    zdr::Zone* kitchen = nullptr;
    CastPawn* pranko = nullptr;
    CastPawn* grumbold = nullptr;
    double frame = 0;

private:
    std::unique_ptr<engine::Scene> pending_;
    engine::Scene* scene_ = nullptr;
    testsupport::ScratchFolder scratch_{"pranko-referee"};
    std::filesystem::path prefs_;
    engine::LogLevel quietFrom_{};
};

}  // namespace leveltest
