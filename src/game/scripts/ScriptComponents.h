#pragma once

namespace zdr {

// Registers the level script types and their class-wide resets.
void RegisterScriptComponents();

}  // namespace zdr
