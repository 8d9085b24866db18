/*
 * Makes the routine classes known to the engine's type registry and adds two checks of routine
 * content to its reference check.
 */
#include "game/routine/RoutineComponents.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/ReferenceCheck.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionGrab.h"
#include "game/routine/RoutineActionHitPawn.h"
#include "game/routine/RoutineActionHitPranko.h"
#include "game/routine/RoutineActionMotherHitPranko.h"
#include "game/routine/RoutineActionMove.h"
#include "game/routine/RoutineActionReturn.h"
#include "game/routine/RoutineActionSurpriseFar.h"
#include "game/routine/RoutineActionSurpriseNear.h"
#include "game/routine/RoutineActionUse.h"
#include "game/routine/RoutineActionUseFixingItem.h"
#include "game/routine/RoutineActionWaitInFear.h"
#include "game/routine/RoutineBehavior.h"
#include "game/routine/RoutineContentCheck.h"

namespace zdr {

void RegisterRoutineComponents() {
    // A local static is initialised a single time, so calling the function again does not add the
    // rules twice. The lambda returns a value only to give the static something to hold. The type
    // registrations below stand outside it and run on every call.
    static const bool once = [] {
        engine::ReferenceCheck::AddRule("routines", &RoutineContentCheck::Routines);
        engine::ReferenceCheck::AddRule("named routine places", &RoutineContentCheck::NamedPlaces);
        return true;
    }();
    (void)once;
    // The registered name is a string of its own and does not follow a renamed class. Base classes
    // are listed beside the classes derived from them, because each line registers just the one
    // type it names; a new action class therefore needs its own line.
    engine::TypeRegistry::Register<ActionManager>("ActionManager");
    engine::TypeRegistry::Register<RoutineBehavior>("RoutineBehavior");
    engine::TypeRegistry::Register<RoutineAction>("RoutineAction");
    engine::TypeRegistry::Register<RoutineActionMove>("RoutineActionMove");
    engine::TypeRegistry::Register<RoutineActionUse>("RoutineActionUse");
    engine::TypeRegistry::Register<RoutineActionGrab>("RoutineActionGrab");
    engine::TypeRegistry::Register<RoutineActionUseFixingItem>("RoutineActionUseFixingItem");
    engine::TypeRegistry::Register<RoutineActionReturn>("RoutineActionReturn");
    engine::TypeRegistry::Register<RoutineActionHitPawn>("RoutineActionHitPawn");
    engine::TypeRegistry::Register<RoutineActionHitPranko>("RoutineActionHitPranko");
    engine::TypeRegistry::Register<RoutineActionMotherHitPranko>("RoutineActionMotherHitPranko");
    engine::TypeRegistry::Register<RoutineActionSurpriseFar>("RoutineActionSurpriseFar");
    engine::TypeRegistry::Register<RoutineActionSurpriseNear>("RoutineActionSurpriseNear");
    engine::TypeRegistry::Register<RoutineActionWaitInFear>("RoutineActionWaitInFear");
}

}  // namespace zdr
