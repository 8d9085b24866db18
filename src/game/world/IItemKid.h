#pragma once
#include "game/world/IItemNeighbour.h"

namespace zdr {

class Pawn;

// What the item and routine rules ask of the kid: requests its next update
// serves, its crying and its sand-castle sequences. The kid implements it.
class IItemKid {
public:
    static IItemKid* Of(Pawn* pawn);

    virtual void RequestCrying() = 0;
    virtual void RequestRemote() = 0;
    virtual void RequestDefault() = 0;
    virtual void StartCrying() = 0;
    virtual void PlayCastleUse(KidUse use) = 0;

protected:
    ~IItemKid() = default;
};

}  // namespace zdr
