#pragma once

namespace zdr {

// Registers the path search's class-wide state and the path debug
// components (PathDebugPawn, PathDebugDriver).
void RegisterPathComponents();

}  // namespace zdr
