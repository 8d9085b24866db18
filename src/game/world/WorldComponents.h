#pragma once

namespace zdr {

// Registers the world's component types, their class-wide resets and the
// door-partner content check.
void RegisterWorldComponents();

}  // namespace zdr
