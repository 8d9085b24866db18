/*
 * Runs one animation at a time and chains sequences of them. A request looks up an entry, passes
 * it through Accept and Show and sets its start frame; then, while not hidden, each repaint goes
 * from OnGUI to Refresh, which draws, counts down the clock and moves on by at most one frame. An
 * ended animation reaches StopSingleAnimation, which plays the next sequence step or hands over to
 * RunEndHandlers. ShouldStopAction records that the last step has begun, so its end counts as the
 * end of the whole sequence. A single animation that cannot play ends through Update instead.
 */
#include "game/animation/AnimationControllerBase.h"

#include <type_traits>

#include "common/Helpers.h"
#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/physics/Camera.h"
#include "engine/resources/Resources.h"
#include "game/animation/AnimationHelpers.h"
#include "game/animation/AnimationRoutineLink.h"
#include "game/animation/PawnAnimationController.h"
#include "game/animation/StateName.h"
#include "game/core/Actor.h"

namespace zdr {
namespace {

PawnRole RoleOf(const engine::Ref<Actor>& owner) { return owner ? owner->Role() : PawnRole::Other; }

}  // namespace

template <class T>
AnimationControllerBase<T>::AnimationControllerBase() {
    static const bool registered =
        (engine::ClassState::Register([] { OnSequenceIndexChange.Clear(); }), true);
    (void)registered;
}

template <class T>
std::string AnimationControllerBase<T>::GetOwnerNameSafe() const {
    return Owner ? Owner->name() : std::string("null");
}

template <class T>
void AnimationControllerBase<T>::OnGUI() {
    engine::Gui::depth = static_cast<float>(AnimationGUIDepth);
    // Refresh also moves the clock, so it must not run for the other GUI events of the same frame.
    // While Hidden is set the clock stands still and no end is reported from here.
    if (Hidden || engine::GuiEvent::current().type != engine::EventType::Repaint) return;
    if (!CurrentAnimation) return;
    if (!CurrentAnimation->SheetTexture && missingSheetsReported_.insert(CurrentAnimation->TextureFileName).second)
        engine::Log::Warning(Owner ? Owner->name() : name(), "'s current animation: ",
                             CurrentAnimation->TextureFileName, " sheet is null");
    Refresh();
}

template <class T>
void AnimationControllerBase<T>::Refresh() {
    if (!CurrentAnimation) return;
    DrawAnimation();
    animationTime -= engine::Time::deltaTime;
    if (animationTime > 0) return;
    // The sound belongs to the frame about to be left, so it is played before AdvanceFrame changes
    // the index.
    PlaySound(CurrentAnimation->CurrentIndex());
    CurrentAnimation->AdvanceFrame();
    if (Owner) Owner->BehaviorOnAdvanceFrame(CurrentAnimation->CurrentIndex());
    // The frame hook may have started another animation; the rest applies to the current one.
    if (Instance* cur = CurrentAnimation; cur && cur->ReachedEndFrame()) {
        // The two reasons to loop are separate: an entry that is both InfiniteLoop and Looping
        // still restarts when only IgnoreInfiniteLoop is set.
        if ((cur->InfiniteLoop && !IgnoreInfiniteLoop) || (cur->Type == AnimationType::Looping && !IgnoreAnimationType)) {
            cur->LoopToStartFrame();
        } else {
            // Cleared before StopSingleAnimation, which may start the next step: the exemption
            // covers just one infinite loop.
            if (cur->InfiniteLoop && IgnoreInfiniteLoopOnce) IgnoreInfiniteLoop = IgnoreInfiniteLoopOnce = false;
            if (cur->HoldOnLastFrame) {
                if (!cur->UsePattern) cur->CurrentFrame = cur->EndFrame;
            } else {
                StopSingleAnimation();
            }
        }
    }
    // If a new animation was started above, its clock is at 0 and it gets one full interval here.
    ResetAnimationTime();
}

template <class T>
void AnimationControllerBase<T>::ResetAnimationTime() {
    if (!CurrentAnimation || !(CurrentAnimation->FrameRate > 0)) return;
    float interval = 1.0f / CurrentAnimation->FrameRate;
    // The slow factor stretches the frame, not the time carried over from the last one.
    if (Owner && Owner->ShouldSlowAnimations) interval *= Owner->SlowAnimationsFactor;
    // Adding keeps the overshoot: at 10 frames per second, with the clock at -0.02 s and a slow
    // factor of 2, the next wait is 0.2 - 0.02 = 0.18 s.
    animationTime += interval;
}

template <class T>
void AnimationControllerBase<T>::DrawAnimation() {
    Instance* a = CurrentAnimation;
    if (!a || !a->SheetTexture) return;
    const int columns = a->SheetColumns, rows = a->SheetRows, cell = a->CurrentFrame;
    if (columns < 1 || rows < 1 || cell < 0 || cell >= columns * rows) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vector3 p = camera->WorldToScreenPoint(Owner ? Owner->position() : position());
    // Offsets shrink or grow with the sheet: Height 300 against OriginalHeight 600 turns an offset
    // of 40 into 20. An OriginalHeight of 0 drops the offsets.
    const float s = a->OriginalHeight != 0 ? a->Height / a->OriginalHeight : 0;
    const float c = static_cast<float>(columns), r = static_cast<float>(rows);
    // Screen points count up from the bottom and GUI positions down from the top, hence the
    // subtraction: y 300 on a screen 1080 high becomes 780.
    engine::Rect rect(p.x + (DeltaLocation.x + a->DeltaLocation.x) * s,
                      (static_cast<float>(engine::Screen::height) - p.y) + (DeltaLocation.y + a->DeltaLocation.y) * s,
                      a->Width / c, a->Height / r);
    // Cells run left to right from the top row, while texture coordinates start at the bottom.
    // With 4 columns and 2 rows, cell 5 is column 1 of the lower row: u = 0.25, v = 1 - 2/2 = 0.
    engine::Rect uv(static_cast<float>(cell % columns) / c, 1 - (static_cast<float>(cell / columns) + 1) / r, 1 / c,
                    1 / r);
    engine::Gui::DrawTextureWithTexCoords(rect, a->SheetTexture, uv);
}

template <class T>
void AnimationControllerBase<T>::PlaySound(int frameNumber) {
    if (!CurrentAnimation) return;
    const engine::Vector3 at = Owner ? Owner->position() : position();
    for (const AnimationSound& s : CurrentAnimation->Sounds)
        if (s.Frame == frameNumber) AnimationHelpers::PlaySound(s.Source, at, 1, 0.75f);
}

template <class T>
void AnimationControllerBase<T>::InitializeCurrentAnimation() {
    animationTime = 0;
    CurrentAnimation->SetStartFrame();
    if (Owner) {
        const std::string_view known = StateNameView(CurrentAnimation->Name);
        if (!known.empty())
            Owner->BehaviorPlayAnimation(known);
        else
            Owner->BehaviorPlayAnimation(StateName(CurrentAnimation->Name));
    }
}

template <class T>
bool AnimationControllerBase<T>::Accept(Instance* found) {
    std::string problem = found->ContentError();
    if (!problem.empty()) {
        if (!found->contentErrorReported) {
            found->contentErrorReported = true;
            const engine::Scene& scene = gameObject().scene();
            engine::Log::Error(scene.sourcePath().empty() ? scene.name() : scene.sourcePath(), ": ",
                               gameObject().path(), ": ", typeName(), ": animation ", StateName(found->Name), " (",
                               BaseAnimationPath, found->TextureFileName, "): ", problem,
                               "; it does not play");
        }
        return false;
    }
    Show(found);
    return true;
}

template <class T>
void AnimationControllerBase<T>::SetAnimation(T animationState, AnimationType animationType) {
    if (animationType != AnimationType::Single && CurrentAnimation && CurrentAnimation->Name == animationState) return;
    // A new request replaces the end still owed for an earlier one that could not play.
    endPending_ = false;
    Instance* found = GetAnimation(animationState, animationType);
    if (!found) {
        Show(nullptr);
        engine::Log::Error("No animation found !!! \tState: ", StateName(animationState),
                           ", Type: ", StateName(animationType), ", Owner: ", GetOwnerNameSafe());
        if (animationType == AnimationType::Single) EndOnNextUpdate(animationState);
        return;
    }
    if (Accept(found))
        InitializeCurrentAnimation();
    else if (animationType == AnimationType::Single)
        EndOnNextUpdate(animationState);
}

template <class T>
void AnimationControllerBase<T>::SetAnimation(T animationState) {
    endPending_ = false;
    Instance* found = GetAnimation(animationState);
    if (!found) {
        Show(nullptr);
        engine::Log::Error("No direct animation found !!! \tState: ", StateName(animationState), " \tItem: ",
                           Owner ? Owner->name() : std::string("None"));
        return;
    }
    if (Accept(found))
        InitializeCurrentAnimation();
    else if (found->Type == AnimationType::Single)
        EndOnNextUpdate(animationState);
}

template <class T>
void AnimationControllerBase<T>::EndOnNextUpdate(T name) {
    // The end waits for Update rather than running handlers inside the request, whose caller may
    // still be setting them up, as the two-argument PlayAnimationSequence does.
    endPending_ = true;
    pendingEnd_ = name;
}

template <class T>
void AnimationControllerBase<T>::Update() {
    if (!endPending_) return;
    // Cleared first, since what follows may queue another end. With steps left, an unplayable one
    // is passed over: in {A, B, C} with B broken, C starts on the next update.
    endPending_ = false;
    if (AnimationSequence && !AnimationSequence->empty()) {
        PlayNextSequenceAnimation();
        return;
    }
    RunEndHandlers(pendingEnd_, false);
}

template <class T>
void AnimationControllerBase<T>::PlaySingleAnimation(T animationState) {
    SetAnimation(animationState, AnimationType::Single);
}

template <class T>
void AnimationControllerBase<T>::PlayAnimationDirectly(T animationState) {
    SetAnimation(animationState);
}

template <class T>
void AnimationControllerBase<T>::PlayLoopingAnimation(T animationState) {
    AnimationSequence.reset();
    SetAnimation(animationState, AnimationType::Looping);
}

template <class T>
void AnimationControllerBase<T>::PlayLoopingAnimation(T animationState, bool abortIfPlaying) {
    // The flag matters for the sequence: without it, the steps still to come are dropped even when
    // the state is already on show.
    if (abortIfPlaying && CurrentAnimation && CurrentAnimation->Name == animationState) return;
    PlayLoopingAnimation(animationState);
}

template <class T>
void AnimationControllerBase<T>::PlayAnimationSequence(Sequence sequence) {
    AlternateOnSequenceEnded = nullptr;
    if (!sequence || sequence->empty()) {
        engine::Log::Warning(GetOwnerNameSafe(), ": an empty animation sequence was asked for; it ends at once");
        AnimationSequence.reset();
        // Sets up what the end of a last step would find: no sequence, and the stop flag raised.
        // RunEndHandlers does not use the name in that case, so T{} will do.
        ShouldStopAction = true;
        EndOnNextUpdate(T{});
        return;
    }
    AnimationSequence = std::move(sequence);
    SequenceIndex = 0;
    PlayNextSequenceAnimation();
}

template <class T>
void AnimationControllerBase<T>::PlayAnimationSequence(Sequence sequence,
                                                       std::function<bool()> alternateOnSequenceEnded) {
    // This call clears the alternate handler, so the new one has to be stored after it.
    PlayAnimationSequence(std::move(sequence));
    AlternateOnSequenceEnded = std::move(alternateOnSequenceEnded);
}

template <class T>
void AnimationControllerBase<T>::PlayTestSequence(Sequence sequence) {
    IgnoreAnimationType = true;
    PlayAnimationSequence(std::move(sequence));
}

template <class T>
void AnimationControllerBase<T>::StopSingleAnimation() {
    // PlayNextSequenceAnimation drops the sequence as its last step begins, so the end of that
    // step falls through to the handlers below.
    if (AnimationSequence && !AnimationSequence->empty()) {
        PlayNextSequenceAnimation();
        return;
    }
    Instance* cur = CurrentAnimation;
    if (cur && cur->HideOwnerOnAnimationEnd) Hidden = true;
    auto* routine = dynamic_cast<AnimationRoutineLink*>(ActionManager.get());
    if (cur && cur->ShowChildRenderersOnEnd && RoleOf(Owner) == PawnRole::Grumbold && routine)
        if (Actor* item = routine->ActiveActionItem()) item->OnUserAnimationShowsParts();
    RunEndHandlers(cur ? cur->Name : T{}, cur && cur->Blocking);
}

template <class T>
void AnimationControllerBase<T>::RunEndHandlers(T name, bool blocking) {
    if (ShouldStopAction) {
        ShouldStopAction = false;
        // The local copies keep a callback alive while it runs, even if it replaces its field. A
        // true result means the end is dealt with and stops the chain.
        if (auto alternate = AlternateOnSequenceEnded; alternate && alternate()) return;
        if (auto ended = OnAnimationSequenceEnded; ended && ended()) return;
        if (auto* routine = dynamic_cast<AnimationRoutineLink*>(ActionManager.get()))
            routine->StopCurrentAction(true);
        return;
    }
    if (auto ended = OnAnimationEnded; ended && ended(name)) return;
    if (blocking)
        if (auto handler = OnBlockingAnimationEnded; handler && handler(name)) return;
    SwitchToStandAnimation();
}

template <class T>
void AnimationControllerBase<T>::PlayNextSequenceAnimation() {
    // Used for one step only, and counting goes on from there: an override of 0 plays the first
    // element, then index 1 follows.
    if (SequenceOverride >= 0) {
        SequenceIndex = SequenceOverride;
        SequenceOverride = -1;
    }
    const Sequence sequence = AnimationSequence;  // callbacks below may replace the field
    if (!sequence || SequenceIndex < 0 || SequenceIndex >= static_cast<int>(sequence->size())) {
        engine::Log::Warning(GetOwnerNameSafe(), ": animation sequence step ", SequenceIndex, " is outside its ",
                             sequence ? sequence->size() : 0, " elements; the sequence ends");
        // The sequence must be gone before StopSingleAnimation, which would otherwise come
        // straight back here with the same bad index.
        AnimationSequence.reset();
        ShouldStopAction = true;
        StopSingleAnimation();
        return;
    }
    ApplySequenceRules((*sequence)[static_cast<std::size_t>(SequenceIndex)]);
    const T state = (*sequence)[static_cast<std::size_t>(SequenceIndex)];
    // Counts up before the callbacks, so they are told 1 for the first step. In a sequence of 2,
    // the second step makes it 2, which marks the last one.
    ++SequenceIndex;
    if (auto* routine = dynamic_cast<AnimationRoutineLink*>(ActionManager.get()))
        if (Actor* item = routine->ActiveActionItem()) item->OnUserSequenceStep(RoleOf(Owner), SequenceIndex);
    if (!OnSequenceIndexChange.empty()) OnSequenceIndexChange.Raise();
    if (SequenceIndex >= static_cast<int>(sequence->size())) {
        AnimationSequence.reset();
        ShouldStopAction = true;
        if (auto last = OnLastSequenceElementPlaying) last();
    }
    PlaySingleAnimation(state);
}

template <class T>
void AnimationControllerBase<T>::ApplySequenceRules(T state) {
    if constexpr (std::is_same_v<T, AnimationState>) {
        // Zorna sleeps on her towel for good once she lies down.
        if (RoleOf(Owner) == PawnRole::Zorna && state == AnimationState::TowelSleep) {
            // Show bypasses Accept, so broken content is ruled out here. InfiniteLoop is set on
            // the entry itself and lasts beyond this step.
            if (Instance* towel = GetAnimation(state); towel && towel->ContentError().empty()) {
                Show(towel);
                towel->InfiniteLoop = true;
            }
        }
    } else {
        (void)state;
    }
}

template <class T>
void AnimationControllerBase<T>::OnDestroy() {
    // The sheets are let go first, so that the unload after it can find them unused.
    ForEachAnimation([](Instance& a) { a.DropSheet(); });
    engine::Resources::UnloadUnusedAssets();
}

template <class T>
void AnimationControllerBase<T>::Reflect(engine::Reflector& r) {
    r.Field("IgnoreAnimationType", IgnoreAnimationType);
    r.Field("IgnoreInfiniteLoop", IgnoreInfiniteLoop);
    r.Field("UseZDR2Sounds", UseZDR2Sounds);
    r.Field("BaseAnimationPath", BaseAnimationPath);
    r.Field("DeltaLocation", DeltaLocation);
    r.Field("AnimationGUIDepth", AnimationGUIDepth);
    r.Field("Hidden", Hidden);
}

// The template bodies are in this file, so other files can link only to the forms named here; a
// further state type needs a line here and its extern declaration in the header.
template class AnimationControllerBase<AnimationState>;
template class AnimationControllerBase<ItemAnimationState>;

}  // namespace zdr
