#include "game/Registration.h"

#include "game/demo/DemoComponents.h"
#include "game/frontend/FrontendComponents.h"
#include "game/level/LevelComponents.h"
#include "game/world/WorldComponents.h"

namespace zdr {

void RegisterGameComponents() {
    // Each game folder adds its registration call here as it lands.
    RegisterDemoComponents();
    RegisterWorldComponents();
    RegisterLevelComponents();
    RegisterFrontendComponents();
}

}  // namespace zdr
