#pragma once
#include "FolderFixture.h"
#include "LevelObject.h"
#include "game/Registration.h"

namespace testsupport {

// The folder fixture with every game type registered: for shipped scenes and
// tests that need the whole game.
class ContentFixture : public FolderFixture {
protected:
    void RegisterTypes() override { zdr::RegisterGameComponents(); }
    static zdr::Level* AddLevel(engine::Scene& scene) { return testsupport::AddLevel(scene); }
};

}  // namespace testsupport
