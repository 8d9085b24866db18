#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Texture.h"
#include "game/animation/AnimationState.h"

namespace zdr {

class ActionManager;
class Item;
class Pawn;
class Zone;

// One step of a character's routine, or one of the ready-made urgent
// actions a character keeps. The action manager starts, steps and stops it;
// the action itself decides when it is at its place and when it is over.
class RoutineAction : public engine::Component {
public:
    engine::Ref<zdr::ActionManager> ActionManager;
    bool Active = false;
    float Duration = 0;  // 0 or less: until its own logic finishes it
    bool FreezeAfterCompletion = false;
    bool ForceUseOriginalAction = false;
    float TimeLeft = 0;
    engine::Ref<RoutineAction> OriginalAction;
    float frozenDuration = 0;
    engine::Ref<Pawn> Target;
    engine::Ref<zdr::Item> Item;
    float MaximumPawnDistanceToAction = 0.03f;
    bool ForceFinished = false;
    bool Urgent = false;
    bool ContinueToNextAfterFinished = false;
    bool KeepAnimationsInMemory = false;
    bool MoveOnly = false;
    engine::Vector3 MoveLocation;
    engine::Ref<zdr::Zone> MoveZone;
    float MoveThreshold = 0.03f;

    // Virtual operations, in slot order. The per-frame step is
    // `UpdateAction`: the engine's own `Update` would step every action of
    // the scene, running or not, and only the manager may step one.
    virtual engine::TexturePtr BubbleIcon() const;
    virtual engine::TexturePtr BubbleMotherIcon() const;
    virtual void AbortActiveMutex() {}
    virtual void OnActionStarted(RoutineAction* /*prevAction*/) {}
    virtual void OnActionStopped(RoutineAction* /*nextAction*/) {}
    virtual void UpdateAction();
    virtual bool Finished() const;
    virtual void SetFinished(bool value) { ForceFinished = value; }
    virtual bool IsAtActionLocation(Pawn* pawn);
    virtual void StopAction(bool canPostponeStop);
    virtual bool IsUrgent() const { return Urgent; }
    virtual bool IsAlarmPostponed() const { return false; }

    engine::TexturePtr BubbleIconActive() const;
    // The pawn of the manager running this action, or none.
    Pawn* Owner() const;
    // A short description for messages: kind, object and item.
    std::string Describe() const;

    void Reflect(engine::Reflector& r) override;

protected:
    // Plays `sequence` on the owner. `onEnded` (optional) runs when the
    // sequence is over; a false result lets the normal end follow (the
    // manager's StopCurrentAction(true)). A sequence that cannot play (no
    // owner, no controller, empty, or its first animation refused) ends the
    // action at once instead of leaving the routine waiting for an end that
    // never comes; the result is false then.
    bool PlayOwnerSequence(const std::vector<AnimationState>& sequence, std::function<bool()> onEnded = {});
    // The same for one looping animation (it never ends by itself).
    bool PlayOwnerLooping(AnimationState state);
    // Ends this action now as its sequence end would.
    void EndAsIfSequenceEnded();
    // Logs a content fault about this action once per message.
    void Warn(const std::string& message) const;
};

}  // namespace zdr
