#pragma once

namespace zdr {

// Path debugging alone: a pawn that walks where it is sent, and its driver.
void RegisterPathDebugComponents();

}  // namespace zdr
