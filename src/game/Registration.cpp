/*
 * Gathers the registration of the framework's and the game's component types into one call, which
 * runs one function per area.
 */
#include "game/Registration.h"

#include "framework/FrameworkComponents.h"
#include "game/animation/AnimationComponents.h"
#include "game/core/CoreComponents.h"
#include "game/characters/CharacterComponents.h"
#include "game/demo/DemoComponents.h"
#include "game/frontend/FrontendComponents.h"
#include "game/hud/HudComponents.h"
#include "game/items/ItemComponents.h"
#include "game/level/LevelComponents.h"
#include "game/pathdebug/PathDebugComponents.h"
#include "game/routine/RoutineComponents.h"
#include "game/scripts/ScriptComponents.h"
#include "game/world/WorldComponents.h"

namespace zdr {

// A new component belongs in its area's own function; only a new area needs an include and a call
// here, without which its types are not registered by this call.
void RegisterGameComponents() {
    QV::RegisterFrameworkComponents();
    RegisterCoreComponents();
    RegisterDemoComponents();
    RegisterPathDebugComponents();
    RegisterWorldComponents();
    RegisterLevelComponents();
    RegisterFrontendComponents();
    RegisterAnimationComponents();
    RegisterCharacterComponents();
    RegisterItemComponents();
    RegisterRoutineComponents();
    RegisterHudComponents();
    RegisterScriptComponents();
}

}  // namespace zdr
