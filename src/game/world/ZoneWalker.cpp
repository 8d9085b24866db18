#include "game/world/ZoneWalker.h"

#include "game/world/Pawn.h"
#include "game/world/Zone.h"

namespace zdr {

ZoneWalker::ZoneWalker(Pawn* pawn) {
    if (pawn) Role = pawn->Role();
    // Pranko is the referee's, so a search for nobody in particular still
    // sees where he stands.
    if (Pawn* pranko = Pawn::FindPranko(pawn)) PrankoZone = pranko->Zone;
}

}  // namespace zdr
