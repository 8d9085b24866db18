/*
 * Finds a character's animations by state, chooses its way back to standing, and loads or unloads
 * individual sheets. The two-argument GetAnimation loads a missing sheet on the spot, while the
 * one-argument form only finds the entry, which is why the asynchronous load and the unload use
 * it. PrevAnimState, which PlaySingleAnimation may set, gives SwitchToStandAnimation its direction
 * after a single animation. The group tests rest on the numeric order of AnimationState.
 */
#include "game/animation/PawnAnimationController.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "game/animation/StateName.h"
#include "game/core/Actor.h"

namespace zdr {
namespace {

int Value(AnimationState s) { return static_cast<int>(s); }

// The unsigned char parameter matters: std::tolower is undefined for most negative values, which a
// plain char may hold.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

// The first matching entry wins, and its sheet is loaded here on first use, before the caller gets
// it. With IgnoreAnimationType set, the state alone decides.
PawnAnimationInstance* PawnAnimationController::GetAnimation(AnimationState animationState,
                                                             AnimationType animationType) {
    for (PawnAnimationInstance& a : Animations) {
        if (a.Name != animationState || (!IgnoreAnimationType && a.Type != animationType)) continue;
        if (!a.SheetTexture) a.LoadTexture(BaseAnimationPath, *this);
        return &a;
    }
    return nullptr;
}

PawnAnimationInstance* PawnAnimationController::GetAnimation(AnimationState animationState) {
    for (PawnAnimationInstance& a : Animations)
        if (a.Name == animationState) return &a;
    return nullptr;
}

// The base call comes first because the test reads the animation that is current after it. A
// looping one is remembered for SwitchToStandAnimation.
void PawnAnimationController::PlaySingleAnimation(AnimationState animationState) {
    AnimationControllerBase::PlaySingleAnimation(animationState);
    if (CurrentAnimation && CurrentAnimation->Type == AnimationType::Looping) PrevAnimState = CurrentAnimation->Name;
}

void PawnAnimationController::SwitchToStandAnimation() {
    // The owner is told before any choice is made, so it hears of this even when a branch below
    // only logs an error.
    if (Owner) Owner->OnAnimationBackToStand();

    // A single animation's own state need not tell a direction, so the remembered state is used
    // while one plays.
    const AnimationState reference = IsPlayingSingleAnimation() ? PrevAnimState : AnimState();
    int r = Value(reference);
    // RunWCDown to RunWCUp fold onto 0 to 3: RunWCLeft is 42, so r becomes 1 and the switch picks
    // StandLeftAnimation.
    if (r >= 41 && r <= 44) {
        r -= 41;
    } else if (r == Value(AnimationState::WaitInFear)) {
        PlayAnimationDirectly(WaitInFear);
        return;
    } else if (r == Value(AnimationState::WaitWatch)) {
        PlayLoopingAnimation(WaitWatch);
        return;
    } else if (r < 0 || r > 11) {
        engine::Log::Error("Stand with nothing before ", StateName(reference));
        return;
    }
    // Run_Right is 10 and 10 % 4 is 2, which gives StandRightAnimation; Stand_Up, 7, gives 3.
    switch (r % 4) {  // each group runs Down, Left, Right, Up
        case 1: PlayLoopingAnimation(StandLeftAnimation); break;
        case 2: PlayLoopingAnimation(StandRightAnimation); break;
        case 3: PlayLoopingAnimation(StandUpAnimation); break;
        default: PlayLoopingAnimation(StandDownAnimation); break;
    }
}

bool PawnAnimationController::IsWalking() const {
    return CurrentAnimation && Value(CurrentAnimation->Name) >= 0 && Value(CurrentAnimation->Name) <= 3;
}

bool PawnAnimationController::IsStanding() const {
    return CurrentAnimation && Value(CurrentAnimation->Name) >= 4 && Value(CurrentAnimation->Name) <= 7;
}

// The RunWC states, 41 to 44, lie outside this range and do not count as running.
bool PawnAnimationController::IsRunning() const {
    return CurrentAnimation && Value(CurrentAnimation->Name) >= 8 && Value(CurrentAnimation->Name) <= 11;
}

bool PawnAnimationController::IsMoving() const { return IsWalking() || IsRunning(); }

// The one-argument lookup is needed here: the other form would load the sheet synchronously before
// the asynchronous request.
void PawnAnimationController::LoadAnimationTextureAsync(AnimationState animationState) {
    if (PawnAnimationInstance* a = GetAnimation(animationState))
        a->LoadTextureAsync(BaseAnimationPath, *this);
    else
        engine::Log::Warning("Null animation while loading: ", StateName(animationState),
                             " owner is: ", GetOwnerNameSafe());
}

void PawnAnimationController::UnloadAnimationTexture(AnimationState animationState) {
    if (PawnAnimationInstance* a = GetAnimation(animationState))
        a->UnloadTexture(this);
    else
        engine::Log::Warning("Null animation while unloading: ", StateName(animationState),
                             " owner is: ", GetOwnerNameSafe());
}

// Writes logs only; no sheet is loaded here. The searches list all matches, and the lowest index
// is the one a lookup by state reaches first.
void PawnAnimationController::Start() {
    const std::string who = Owner ? Owner->name() : name();
    if (LogAnimationsOnStartup) {
        engine::Log::Info("---- Listing all animations for: ", who);
        for (std::size_t i = 0; i < Animations.size(); ++i)
            engine::Log::Info("Loading: ", StateName(Animations[i].Name), " at index ", i);
        engine::Log::Info("---- Finished listing all animations for: ", who);
    }
    if (SearchAnimationOnStartup) {
        bool any = false;
        for (std::size_t i = 0; i < Animations.size(); ++i)
            if (Animations[i].Name == SearchAnimation) {
                engine::Log::Info(StateName(SearchAnimation), " found at index: ", i);
                any = true;
            }
        if (!any) engine::Log::Info(StateName(SearchAnimation), " not found!");
    }
    if (SearchAnimationFileOnStartup) {
        // Both sides are lowered, so case is ignored, and part of a file name is enough; an empty
        // text matches every entry.
        const std::string wanted = Lower(SearchAnimationFileName);
        bool any = false;
        for (std::size_t i = 0; i < Animations.size(); ++i)
            if (Lower(Animations[i].TextureFileName).find(wanted) != std::string::npos) {
                engine::Log::Info(SearchAnimationFileName, " found at index: ", i);
                any = true;
            }
        if (!any) engine::Log::Info(SearchAnimationFileName, " not found!");
    }
}

void PawnAnimationController::ForEachAnimation(const std::function<void(PawnAnimationInstance&)>& fn) {
    for (PawnAnimationInstance& a : Animations) fn(a);
}

void PawnAnimationController::Reflect(engine::Reflector& r) {
    AnimationControllerBase::Reflect(r);
    r.Field("Animations", Animations);
    r.Field("LogAnimationsOnStartup", LogAnimationsOnStartup);
    r.Field("SearchAnimationOnStartup", SearchAnimationOnStartup);
    r.Field("SearchAnimation", SearchAnimation);
    r.Field("SearchAnimationFileOnStartup", SearchAnimationFileOnStartup);
    r.Field("SearchAnimationFileName", SearchAnimationFileName);
    r.Field("StandDownAnimation", StandDownAnimation);
    r.Field("StandLeftAnimation", StandLeftAnimation);
    r.Field("StandRightAnimation", StandRightAnimation);
    r.Field("StandUpAnimation", StandUpAnimation);
    r.Field("WaitWatch", WaitWatch);
    r.Field("WaitInFear", WaitInFear);
}

}  // namespace zdr
