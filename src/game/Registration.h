#pragma once

namespace zdr {

// Registers every game component type by its scene name. Called once at
// start-up (the program and tests that load scenes).
void RegisterGameComponents();

}  // namespace zdr
