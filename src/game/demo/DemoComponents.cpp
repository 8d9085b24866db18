/*
 * Enters the showcase component types in the engine's type registry, each under a string that
 * matches its class name.
 */
#include "game/demo/DemoComponents.h"

#include "engine/core/TypeRegistry.h"
#include "game/demo/DemoCameraPan.h"
#include "game/demo/DemoClickCounter.h"
#include "game/demo/DemoItemShow.h"
#include "game/demo/DemoPanel.h"
#include "game/demo/DemoPulse.h"
#include "game/demo/DemoTitle.h"
#include "game/demo/DemoTour.h"
#include "game/demo/DemoWalker.h"
#include "game/demo/ScriptedUse.h"

namespace zdr {

void RegisterDemoComponents() {
    // The names are plain literals, so renaming a class leaves its registered name as it was. A
    // further demo component needs both its header above and a line in this function.
    engine::TypeRegistry::Register<DemoPanel>("DemoPanel");
    engine::TypeRegistry::Register<DemoTitle>("DemoTitle");
    engine::TypeRegistry::Register<DemoClickCounter>("DemoClickCounter");
    engine::TypeRegistry::Register<DemoWalker>("DemoWalker");
    engine::TypeRegistry::Register<DemoPulse>("DemoPulse");
    // The sample house's showcase drivers.
    engine::TypeRegistry::Register<DemoTour>("DemoTour");
    engine::TypeRegistry::Register<DemoItemShow>("DemoItemShow");
    engine::TypeRegistry::Register<DemoCameraPan>("DemoCameraPan");
    // Fixture levels without a routine.
    engine::TypeRegistry::Register<ScriptedUse>("ScriptedUse");
}

}  // namespace zdr
