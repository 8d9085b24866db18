#pragma once

namespace zdr {

// Registers the shared actor types and the text lookup.
void RegisterCoreComponents();

}  // namespace zdr
