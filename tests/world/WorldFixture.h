/*
 * Adds the core, world and animation component types to the folder fixture, so that tests derived
 * from it can use them.
 */
#pragma once
#include "../support/FolderFixture.h"
#include "game/animation/AnimationComponents.h"
#include "game/core/CoreComponents.h"
#include "game/world/WorldComponents.h"

namespace worldtest {

class WorldFixture : public testsupport::FolderFixture {
protected:
    void RegisterTypes() override {
        zdr::RegisterCoreComponents();
        zdr::RegisterWorldComponents();
        zdr::RegisterAnimationComponents();
    }
};

}  // namespace worldtest
