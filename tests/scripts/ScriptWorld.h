#pragma once
#include <memory>
#include <string>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"
#include "game/characters/Pranko.h"
#include "game/level/GameInfo.h"
#include "game/level/LevelCamera.h"
#include "game/nav/Zone.h"
#include "game/routine/ActionManager.h"
#include "game/scripts/LevelScript.h"
#include "game/world/Door.h"
#include "game/world/Item.h"
#include "game/world/Pawn.h"
#include "../support/ScratchFolder.h"

namespace scripttest {

// Grumbold as the script sees him: a pawn with an action manager.
class Neighbour : public zdr::Pawn {
public:
    engine::Ref<zdr::ActionManager> manager;
    zdr::PawnRole Role() const override { return zdr::PawnRole::Grumbold; }
    Actor* GetActionManager() override { return manager.get(); }
};

// Counts the directors' jumps, frame by frame.
class RecordingCamera : public zdr::LevelCamera {
public:
    int grumboldSnaps = 0;
    int prankoSnaps = 0;
    void SnapToPrankoImmediate() override { ++prankoSnaps; }
    void SnapToPranko() override {}
    void SnapToGrumboldImmediate() override { ++grumboldSnaps; }
    void Freeze(bool) override {}
};

// A headless hall with the referee, Pranko, Grumbold, a fridge, a cupboard,
// a door and a second zone, and a level script to fill. Add steps, then Begin().
class ScriptWorld {
public:
    ScriptWorld();
    ~ScriptWorld();

    // The step's place in the list may move when the next step is added.
    zdr::LevelScriptAction& AddStep();
    void Begin();
    void Frame(int count = 1);
    // What Pranko or an item tells the referee.
    void Signal(zdr::ScriptTrigger trigger, const void* source);

    engine::HeadlessBackend backend;
    engine::Runtime runtime;
    zdr::GameInfo* game = nullptr;
    zdr::Zone* hall = nullptr;
    zdr::Zone* kitchen = nullptr;
    zdr::Pranko* pranko = nullptr;
    Neighbour* grumbold = nullptr;
    zdr::Item* fridge = nullptr;
    zdr::Item* cupboard = nullptr;
    zdr::Door* door = nullptr;
    zdr::LevelScript* script = nullptr;

private:
    testsupport::ScratchFolder scratch_;
    engine::LogLevel quietFrom_;
    std::unique_ptr<engine::Scene> pending_;
    engine::Scene* scene_ = nullptr;
};

}  // namespace scripttest
