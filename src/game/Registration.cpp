#include "game/Registration.h"

#include "game/demo/DemoComponents.h"

namespace zdr {

void RegisterGameComponents() {
    // Each game folder adds its registration call here as it lands.
    RegisterDemoComponents();
}

}  // namespace zdr
