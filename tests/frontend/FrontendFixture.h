#pragma once
#include "../support/FolderFixture.h"
#include "../support/LevelObject.h"
#include "game/animation/AnimationComponents.h"
#include "game/characters/CharacterComponents.h"
#include "game/core/CoreComponents.h"
#include "game/frontend/FrontendComponents.h"
#include "game/hud/HudComponents.h"
#include "game/items/ItemComponents.h"
#include "game/level/LevelComponents.h"
#include "game/routine/RoutineComponents.h"
#include "game/world/WorldComponents.h"

namespace frontendtest {

// The front end's types and those of every folder it uses.
class FrontendFixture : public testsupport::FolderFixture {
protected:
    void RegisterTypes() override {
        zdr::RegisterCoreComponents();
        zdr::RegisterWorldComponents();
        zdr::RegisterLevelComponents();
        zdr::RegisterFrontendComponents();
        zdr::RegisterAnimationComponents();
        zdr::RegisterCharacterComponents();
        zdr::RegisterItemComponents();
        zdr::RegisterRoutineComponents();
        zdr::RegisterHudComponents();
    }
    static zdr::Level* AddLevel(engine::Scene& scene) { return testsupport::AddLevel(scene); }
};

}  // namespace frontendtest
