#pragma once

namespace zdr {

// Registers the showcase component types (scenes Demo and SampleHouse).
void RegisterDemoComponents();
// Path debugging alone: a pawn that walks where it is sent, and its driver.
void RegisterPathDebugComponents();

}  // namespace zdr
