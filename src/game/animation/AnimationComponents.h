#pragma once

namespace zdr {

// Registers the animation components by their scene names.
void RegisterAnimationComponents();

}  // namespace zdr
