#pragma once

namespace zdr {

// Registers the character components by their scene names.
void RegisterCharacterComponents();

}  // namespace zdr
