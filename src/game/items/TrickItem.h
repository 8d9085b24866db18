#pragma once
#include "game/items/Item.h"

namespace zdr {

// An item Pranko prepares a trick on. This holds what Grumbold's routine
// and reactions read; the trick rules themselves extend it.
class TrickItem : public Item {
public:
    bool Neutral = false;
    bool FuckedUp = false;
    bool Compound = false;
    bool CompoundTricked = false;
    bool IsBed = false;
    bool IsGrumboldSleeping = false;
    engine::Ref<Item> DependsOn;
    bool UseDependsOnWhenTricked = false;
    bool RemoveFromRoutineAfterFirstUse = false;
    bool harpoonAux = false;
    bool CauseSicknessWhenTricked = false;
    bool RushToToiletWhenTricked = false;

    bool IsNeutral() const override { return Neutral; }
    bool IsTricked() const override { return Tricked && !FuckedUp; }
    void OnTrickDone(zdr::Grumbold* grumbold) override;
    // Pranko's completed use prepares the trick.
    void InternalUse() override;
    // Repairs it when it may be repaired, else sends Grumbold for the tool,
    // else it stays spoiled.
    virtual void TryFix();
    virtual void PlayBeforeAngry() {}
    virtual bool CauseRushToToilet() const { return RushToToiletWhenTricked; }
    virtual void PlayReady() {}

    void Reflect(engine::Reflector& r) override;
};

}  // namespace zdr
