#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "game/animation/AnimationInstance.h"
#include "game/animation/SharedCallback.h"

namespace zdr {

class Actor;

// Owns an actor's current animation: runs its frame clock inside the draw
// pass, draws its cell, plays frame sounds, plays sequences and reports
// ends. The pawn and item forms supply the lookup by state.
template <class T>
class AnimationControllerBase : public engine::Component {
public:
    using Instance = AnimationInstance<T>;
    using Sequence = std::shared_ptr<std::vector<T>>;  // shared, as the behaviours rely on

    Sequence AnimationSequence;
    int SequenceIndex = 0;
    Instance* CurrentAnimation = nullptr;  // an entry of the form's Animations
    T PrevAnimState{};
    float animationTime = 0;
    SharedCallback<bool(T)> OnAnimationEnded;
    SharedCallback<bool()> OnAnimationSequenceEnded;
    SharedCallback<bool(T)> OnBlockingAnimationEnded;
    SharedCallback<bool()> OnLastSequenceElementPlaying;
    bool IgnoreAnimationType = false;
    bool IgnoreInfiniteLoop = false;
    bool IgnoreInfiniteLoopOnce = false;
    // The owner's routine (an `ActionManager`, which implements
    // AnimationRoutineLink), or none.
    engine::Ref<Actor> ActionManager;
    bool UseZDR2Sounds = false;
    std::string BaseAnimationPath;
    engine::Vector2 DeltaLocation;
    int AnimationGUIDepth = 32;
    bool ShouldStopAction = false;
    SharedCallback<bool()> AlternateOnSequenceEnded;
    int SequenceOverride = -1;
    bool Hidden = false;
    engine::Ref<Actor> Owner;

    // Raised on every sequence step of any controller of this state type.
    static inline engine::Event<> OnSequenceIndexChange;

    AnimationControllerBase();

    // Virtual operations, in slot order.
    virtual void Refresh();
    virtual void SwitchToStandAnimation() {}
    virtual void StopSingleAnimation();
    virtual void PlayAnimationDirectly(T animationState);
    virtual void PlaySingleAnimation(T animationState);
    virtual Instance* GetAnimation(T /*animationState*/, AnimationType /*animationType*/) { return nullptr; }
    virtual Instance* GetAnimation(T /*animationState*/) { return nullptr; }

    void PlayLoopingAnimation(T animationState);
    void PlayLoopingAnimation(T animationState, bool abortIfPlaying);
    // An empty sequence ends on the next update, as if its last element had.
    void PlayAnimationSequence(Sequence sequence);
    void PlayAnimationSequence(Sequence sequence, std::function<bool()> alternateOnSequenceEnded);
    void PlayTestSequence(Sequence sequence);

    void SetSingleAnimationEndedDelegate(std::function<bool(T)> onAnimationEnded) {
        OnAnimationEnded = std::move(onAnimationEnded);
    }
    void SetBlockingAnimationEndedDelegate(std::function<bool(T)> onBlockingAnimationEnded) {
        OnBlockingAnimationEnded = std::move(onBlockingAnimationEnded);
    }
    void SetAnimationSequenceEndedDelegate(std::function<bool()> onSequenceEnded) {
        OnAnimationSequenceEnded = std::move(onSequenceEnded);
    }
    void SetLastSequenceElementPlayingDelegate(std::function<bool()> onLastSequenceElementPlaying) {
        OnLastSequenceElementPlaying = std::move(onLastSequenceElementPlaying);
    }
    void SetIgnoreInfiniteLoop(bool bIgnoreInfiniteLoop) { IgnoreInfiniteLoop = bIgnoreInfiniteLoop; }
    void SetIgnoreInfiniteLoopOnce() { IgnoreInfiniteLoop = IgnoreInfiniteLoopOnce = true; }
    void SetSequenceOverride(int sequenceOverride) { SequenceOverride = sequenceOverride; }

    T AnimState() const { return CurrentAnimation ? CurrentAnimation->Name : T{}; }
    bool IsPlaying(T anim) const { return CurrentAnimation && CurrentAnimation->Name == anim; }
    bool IsPlayingSingleAnimation() const {
        return CurrentAnimation && CurrentAnimation->Type == AnimationType::Single;
    }
    bool IsPlayingBlockingAnimation() const { return CurrentAnimation && CurrentAnimation->Blocking; }
    std::string GetOwnerNameSafe() const;

    void ResetAnimationTime();
    void DrawAnimation();
    void PlaySound(int frameNumber);
    void InitializeCurrentAnimation();
    // Every change of the animation on show goes through here, so a sheet
    // whose release waited for it to leave the screen is let go then.
    void Show(Instance* next) {
        Instance* previous = CurrentAnimation;
        CurrentAnimation = next;
        if (previous && previous != next) previous->ReleaseIfWaiting();
    }
    void PlayNextSequenceAnimation();

    // Ends, on its next step, a single animation that was asked for but
    // cannot play, so that whoever waits for its end is not kept waiting.
    void Update() override;
    // The draw pass.
    void OnGUI() override;
    void OnDestroy() override;
    void Reflect(engine::Reflector& r) override;

protected:
    void SetAnimation(T animationState, AnimationType animationType);
    void SetAnimation(T animationState);
    // Every animation of the form, for loading and release.
    virtual void ForEachAnimation(const std::function<void(Instance&)>& fn) = 0;

private:
    // Makes `found` current unless its content is broken (then the previous
    // one stays and the fault is reported once).
    bool Accept(Instance* found);
    // The rules of the routine characters, applied on a sequence step.
    void ApplySequenceRules(T state);
    // What follows the end of the single animation `name`: the sequence's
    // end handlers (or the routine's stop), then the single-end handlers,
    // else standing.
    void RunEndHandlers(T name, bool blocking);
    void EndOnNextUpdate(T name);

    bool endPending_ = false;
    T pendingEnd_{};
    // Sheets found missing at a draw: each is told once, not every frame.
    std::set<std::string> missingSheetsReported_;
};

extern template class AnimationControllerBase<AnimationState>;
extern template class AnimationControllerBase<ItemAnimationState>;

}  // namespace zdr
