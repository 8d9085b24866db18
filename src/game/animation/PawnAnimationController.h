/*
 * Declares the lookups, the return to standing and the sheet loading for characters. The Stand
 * fields, WaitWatch and WaitInFear name what is played on the way back to standing, so a character
 * can use other animations there without new code. The search fields only steer log output at
 * Start.
 */
#pragma once
#include <string>
#include <vector>

#include "game/animation/AnimationControllerBase.h"

namespace zdr {

// A character's controller: loads a sheet when its animation is first
// looked up, and knows how to go back to standing.
class PawnAnimationController : public AnimationControllerBase<AnimationState> {
public:
    // GetAnimation returns pointers into this vector, which a reallocation would leave dangling.
    std::vector<PawnAnimationInstance> Animations;  // not resized once the scene runs
    bool LogAnimationsOnStartup = false;
    bool SearchAnimationOnStartup = false;
    AnimationState SearchAnimation = AnimationState::Walk_Down;
    bool SearchAnimationFileOnStartup = false;
    std::string SearchAnimationFileName;
    AnimationState StandDownAnimation = AnimationState::Stand_Down;
    AnimationState StandLeftAnimation = AnimationState::Stand_Left;
    AnimationState StandRightAnimation = AnimationState::Stand_Right;
    AnimationState StandUpAnimation = AnimationState::Stand_Up;
    AnimationState WaitWatch = AnimationState::WaitWatch;
    AnimationState WaitInFear = AnimationState::WaitInFear;

    PawnAnimationInstance* GetAnimation(AnimationState animationState, AnimationType animationType) override;
    // Finds the entry without loading its sheet, so SheetTexture may still be empty.
    PawnAnimationInstance* GetAnimation(AnimationState animationState) override;
    void PlaySingleAnimation(AnimationState animationState) override;
    void SwitchToStandAnimation() override;

    // These four tests return false while there is no current animation.
    bool IsWalking() const;
    bool IsStanding() const;
    bool IsRunning() const;
    bool IsMoving() const;
    void LoadAnimationTextureAsync(AnimationState animationState);
    void UnloadAnimationTexture(AnimationState animationState);

    void Start() override;
    void Reflect(engine::Reflector& r) override;

protected:
    void ForEachAnimation(const std::function<void(PawnAnimationInstance&)>& fn) override;
};

}  // namespace zdr
