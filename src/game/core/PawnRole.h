#pragma once

namespace zdr {

// Which character a pawn is; the shared rules test it where they name
// Pranko, Grumbold, Mother or Zorna.
enum class PawnRole { Other, Pranko, Grumbold, Mother, Zorna, Kid };

}  // namespace zdr
