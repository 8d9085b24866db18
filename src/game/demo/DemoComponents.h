#pragma once

namespace zdr {

// Registers the showcase component types (scenes Demo and SampleHouse).
void RegisterDemoComponents();

}  // namespace zdr
