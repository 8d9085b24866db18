#pragma once

namespace zdr {

// Registers the engine demo's component types (scene Demo).
void RegisterDemoComponents();

}  // namespace zdr
