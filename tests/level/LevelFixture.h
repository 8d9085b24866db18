/*
 * Registers the level's component types for tests built on a scratch-folder fixture, and lets them
 * add a level unqualified.
 */
#pragma once
#include "../support/FolderFixture.h"
#include "../support/LevelObject.h"
#include "LevelTypes.h"

namespace leveltest {

class LevelFixture : public testsupport::FolderFixture {
protected:
    void RegisterTypes() override { RegisterLevelTypes(); }
    static zdr::Level* AddLevel(engine::Scene& scene) { return testsupport::AddLevel(scene); }
};

}  // namespace leveltest
