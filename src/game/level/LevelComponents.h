#pragma once

namespace zdr {

// Registers the level rules' component types and their class-wide resets.
void RegisterLevelComponents();

}  // namespace zdr
