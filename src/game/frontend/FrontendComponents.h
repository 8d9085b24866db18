#pragma once

namespace zdr {

// Registers the front end's component types and their class-wide resets.
void RegisterFrontendComponents();

}  // namespace zdr
