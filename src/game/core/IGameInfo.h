#pragma once

namespace engine {
class Component;
}

namespace zdr {

class Item;
class Pawn;

// The referee's side that actors and their animation controllers rely on:
// the level's cast, the caught flag and the start signal. The referee
// (`GameInfo`) implements it and registers itself with SetCurrent, so the
// characters do not depend on the level rules.
class IGameInfo {
public:
    // The registered referee while it lives, else none.
    static IGameInfo* Current();
    // `referee` must also derive from IGameInfo; none clears it.
    static void SetCurrent(engine::Component* referee);

    virtual Pawn* GetPranko() const = 0;
    virtual Pawn* GetGrumbold() const = 0;
    virtual Pawn* GetMother() const = 0;
    virtual Pawn* GetZorna() const = 0;
    virtual bool GetGotCaught() const = 0;
    virtual void SetGotCaught(bool caught) = 0;
    virtual bool GetIsDexterityOn() const = 0;
    virtual int GetGameWithoutTutorialLevelIndex() const = 0;
    virtual void OnNeighborCaughtPranko() = 0;
    virtual void OnMotherCaughtPranko() = 0;
    // The level intro is over (or was skipped).
    virtual bool IsIntroFinished() const = 0;
    // Grumbold sees Pranko now (the referee's per-frame rule).
    virtual bool CanGrumboldSeePranko() { return false; }
    // Pranko has left the level through an exit door.
    virtual void FinishGameOnHUDClick() {}
    // A pawn fell for the trick on `item`: the view may show it.
    virtual void StartTrickCamera(Item* /*item*/) {}
    // The level script's current action is done (an item signalled it).
    virtual void CompleteScriptAction() {}
    // The hint icons over items show.
    virtual bool GetShowInteractionIcon() const { return false; }
    // Wakes the alerter of the level (an item held up in front of it).
    virtual void WakeAlerter() {}
    // The second edition's snake rule: the level's flag.
    virtual bool GetSnakeAux208() const { return false; }
    virtual void SetSnakeAux208(bool /*on*/) {}

protected:
    ~IGameInfo() = default;
};

}  // namespace zdr
