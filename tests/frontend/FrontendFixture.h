#pragma once
#include "../level/LevelTypes.h"
#include "../support/FolderFixture.h"
#include "../support/LevelObject.h"
#include "game/frontend/FrontendComponents.h"
#include "game/hud/HudComponents.h"

namespace frontendtest {

// The front end's types and those of every folder it uses.
class FrontendFixture : public testsupport::FolderFixture {
protected:
    void RegisterTypes() override {
        leveltest::RegisterLevelTypes();
        zdr::RegisterFrontendComponents();
        zdr::RegisterHudComponents();
    }
    static zdr::Level* AddLevel(engine::Scene& scene) { return testsupport::AddLevel(scene); }
};

}  // namespace frontendtest
