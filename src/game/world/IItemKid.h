#pragma once

namespace zdr {

class Pawn;

// Which of the kid's sand-castle sequences Grumbold's use of the castle plays.
enum class KidCastleUse { Normal, Tricked, LinkedTrick };

// What the item and routine rules ask of the kid: requests its next update
// serves, its crying and its sand-castle sequences. The kid implements it.
class IItemKid {
public:
    static IItemKid* Of(Pawn* pawn);

    virtual void RequestCrying() = 0;
    virtual void RequestRemote() = 0;
    virtual void RequestDefault() = 0;
    virtual void StartCrying() = 0;
    virtual void PlayCastleUse(KidCastleUse use) = 0;

protected:
    ~IItemKid() = default;
};

}  // namespace zdr
