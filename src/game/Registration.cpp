#include "game/Registration.h"

namespace zdr {

void RegisterGameComponents() {
    // Each game folder adds its registration call here as it lands.
}

}  // namespace zdr
