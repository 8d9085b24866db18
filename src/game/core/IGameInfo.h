#pragma once
#include "engine/core/ServiceSlot.h"
#include "engine/math/Vector3.h"
#include "game/core/ScriptSignal.h"

namespace zdr {

class Item;
class Pawn;
class RefereeEvents;
class Zone;

// The referee's side that actors, items and their animation controllers rely
// on: the level's cast, the caught flag, the start signal, the state of the
// game and the trick count. The referee (`GameInfo`, level/) implements it and
// registers itself with SetCurrent, so the lower folders do not depend on the
// level rules; tests that need no level use a small double.
class IGameInfo : public engine::ServiceSlot<IGameInfo> {
public:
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
    virtual bool CanMotherSeePranko() { return false; }
    // A dexterity game runs (the HUD and Pranko's input keep still).
    virtual void SetIsDexterityOn(bool /*on*/) {}
    // The level's view: a jump to Pranko and a freeze (none without a camera mover).
    virtual void SnapCameraToPrankoImmediate() {}
    virtual void FreezeCamera(bool /*freeze*/) {}
    // Pranko has left the level through an exit door.
    virtual void FinishGameOnHUDClick() {}
    // How the game stands, for Pranko's finish and door rules.
    virtual bool GetWon() const { return false; }
    virtual bool GetGameEnding() const { return false; }
    virtual bool GetGameEnded() const { return false; }
    virtual bool GetIsTrickCameraOn() const { return false; }
    // Pranko's finish animation or a catcher's hit has ended.
    virtual void FinishAnimationEnded() {}
    // The counting calls of the trick items and Grumbold's reactions.
    virtual void TrickDone(int /*trickScore*/) {}
    virtual void OnCompoundTrickDone() {}
    virtual void OnStatueAchieved() {}
    virtual void SetLinkedTrick(bool /*linked*/) {}
    // A character fell for a trick: the trick camera, when the level has it.
    virtual void RequestTrickCamera() {}
    // His anger has begun: the view and the taps are the player's again.
    virtual void EndTrickCamera() {}
    // The first edition's classic anger (two levels) or the modern meter.
    virtual bool IsClassicGameMode() const { return true; }
    // Where Pranko is put when the level starts (false: the level placed no
    // start zone) and the point he walks in to.
    virtual bool GetStartPlace(engine::Vector3& /*location*/, Zone*& /*zone*/) const { return false; }
    virtual bool GetEntranceLocation(engine::Vector3& /*location*/) const { return false; }
    // Pranko or an item signalled the level script (it decides whether that
    // completes its current step).
    virtual void CompleteScriptAction(const ScriptSignal& /*signal*/) {}
    // The level script's current step switches to its alternate text when
    // it asks to on this cause.
    virtual void OfferScriptAlternateText(ScriptAlternateCause /*cause*/) {}
    // A pawn fell for the trick on `item`: the view may show it.
    virtual void RequestTrickCamera(Item* /*item*/) {}
    // The hint icons over items show.
    virtual bool GetShowInteractionIcon() const { return false; }
    // Wakes the alerter of the level (an item held up in front of it).
    virtual void WakeAlerter() {}
    // The level's watching animal registers itself when it starts.
    virtual void SetAlerter(Item* /*alerter*/) {}
    // What the referee raises (none: a referee that tells nobody).
    virtual RefereeEvents* Events() { return nullptr; }
    // Zorna's wait at the toilet has been let go once this level.
    virtual bool GetFlagAux() const { return false; }
    virtual void SetFlagAux(bool /*on*/) {}

protected:
    ~IGameInfo() = default;
};

}  // namespace zdr
