#pragma once

namespace engine {
class Component;
}

namespace zdr {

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

protected:
    ~IGameInfo() = default;
};

}  // namespace zdr
