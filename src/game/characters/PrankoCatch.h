#pragma once

namespace zdr {

class ActionManager;
class Pawn;
class RoutineActionHitPranko;

// What Grumbold and Mother do alike once they catch Pranko.
class PrankoCatch {
public:
    // The Pranko placed on the character, else the level's; none without both.
    static Pawn* Target(Pawn* placed);
    // Stops the routine and starts `hit` on the Pranko of Target(placed).
    // False, with nothing done, when the manager or the hit is missing.
    static bool StartHit(ActionManager* manager, RoutineActionHitPranko* hit, Pawn* placed);
};

}  // namespace zdr
