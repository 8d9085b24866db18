#pragma once

namespace zdr {

// Registers the HUD, input, camera and sound component types and their
// class-wide resets.
void RegisterHudComponents();

}  // namespace zdr
