#pragma once
#include "../support/FolderFixture.h"
#include "../support/LevelObject.h"
#include "game/animation/AnimationComponents.h"
#include "game/characters/CharacterComponents.h"
#include "game/core/CoreComponents.h"
#include "game/items/ItemComponents.h"
#include "game/level/LevelComponents.h"
#include "game/routine/RoutineComponents.h"
#include "game/world/WorldComponents.h"

namespace leveltest {

// The level's types and those of every folder it uses.
class LevelFixture : public testsupport::FolderFixture {
protected:
    void RegisterTypes() override {
        zdr::RegisterCoreComponents();
        zdr::RegisterWorldComponents();
        zdr::RegisterLevelComponents();
        zdr::RegisterAnimationComponents();
        zdr::RegisterCharacterComponents();
        zdr::RegisterItemComponents();
        zdr::RegisterRoutineComponents();
    }
    static zdr::Level* AddLevel(engine::Scene& scene) { return testsupport::AddLevel(scene); }
};

}  // namespace leveltest
