#pragma once
#include "game/animation/AnimationComponents.h"
#include "game/characters/CharacterComponents.h"
#include "game/core/CoreComponents.h"
#include "game/items/ItemComponents.h"
#include "game/level/LevelComponents.h"
#include "game/routine/RoutineComponents.h"
#include "game/world/WorldComponents.h"

namespace leveltest {

// The level's types and those of every folder it uses, in the program's
// order of registration.
inline void RegisterLevelTypes() {
    zdr::RegisterCoreComponents();
    zdr::RegisterWorldComponents();
    zdr::RegisterLevelComponents();
    zdr::RegisterAnimationComponents();
    zdr::RegisterCharacterComponents();
    zdr::RegisterItemComponents();
    zdr::RegisterRoutineComponents();
}

}  // namespace leveltest
