#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/animation/AnimationInstanceFields.h"
#include "game/animation/AnimationState.h"
#include "game/animation/ItemAnimationState.h"

namespace zdr {

template <class T>
class AnimationControllerBase;

// One animation of a state enumeration: sheet, cells, frame rate, frame
// sounds, end flags and the playback cursor. The controller drives it.
template <class T>
class AnimationInstance : public AnimationInstanceFields<T> {
public:
    using Fields = AnimationInstanceFields<T>;
    using Fields::Name, Fields::Type, Fields::FrameRate, Fields::StartFrame, Fields::EndFrame, Fields::SheetColumns,
        Fields::SheetRows, Fields::SheetTexture, Fields::TextureFileName, Fields::Sounds, Fields::UsePattern,
        Fields::Pattern, Fields::PatternFile, Fields::DeltaLocation, Fields::HoldOnLastFrame, Fields::Blocking,
        Fields::HideOwnerOnAnimationEnd, Fields::ShowChildRenderersOnEnd, Fields::InfiniteLoop,
        Fields::OverridesTransformation, Fields::OriginalWidth, Fields::OriginalHeight, Fields::Width, Fields::Height,
        Fields::CurrentFrameIndex, Fields::CurrentFrame, Fields::SoundPath, Fields::SoundPath2;

    AnimationInstance();
    AnimationInstance(const AnimationInstance& o);
    AnimationInstance(AnimationInstance&& o) noexcept;
    AnimationInstance& operator=(const AnimationInstance& o);
    AnimationInstance& operator=(AnimationInstance&& o) noexcept;
    ~AnimationInstance();

    // The frame number for sounds and the owner's frame hook.
    int CurrentIndex() const { return UsePattern ? CurrentFrameIndex : CurrentFrame - StartFrame; }

    void Initialize(AnimationControllerBase<T>& controller);
    void SetupPattern();
    void LoadTexture(const std::string& basePath, AnimationControllerBase<T>& controller);
    // Queues the sheet load on the level's TaskScheduler and initialises at once.
    void LoadTextureAsync(const std::string& basePath, AnimationControllerBase<T>& controller);
    void LoadSoundClips(AnimationControllerBase<T>& controller);
    void SetDimensions();
    // Queues the release of the sheet; a later load cancels it.
    // A release asked for while `shownBy` still shows this animation stands down:
    // it is asked again each queue turn until the animation is off show.
    void UnloadTexture(const AnimationControllerBase<T>* shownBy = nullptr);
    // Without a task queue a release asked for on show waits here until the
    // controller shows another animation; a later load cancels it.
    void ReleaseIfWaiting() {
        if (releaseWaiting_ && *releaseWaiting_ == sheetRequests_) ReleaseSheetNow();
        releaseWaiting_.reset();
    }

    // Lets go of the sheet, the kept one too (the controller is going).
    void DropSheet() {
        SheetTexture.reset();
        keptSheet_.reset();
    }

    void SetStartFrame();
    void LoopToStartFrame() { SetStartFrame(); }
    void AdvanceFrame();
    bool ReachedEndFrame() const;
    void UpdateCurrentFrame();

    // Counts above this in a pattern file are content errors.
    static constexpr int MaxPatternFileCount = 10000;

    // What makes this animation unplayable (grid, cells, frame rate), or ""
    // when it can play.
    std::string ContentError() const;
    // Set once its content error has been reported, so it is told once.
    bool contentErrorReported = false;

    void Reflect(engine::Reflector& r);

private:
    struct Life {
        AnimationInstance* self;
    };
    void LoadSheetNow(const std::string& path);
    void ReleaseSheetNow();
    // Puts the kept sheet back on when it is the one at basePath + TextureFileName.
    bool TakeKeptSheet(const std::string& basePath);

    // Queued tasks reach the instance through this; it moves with the
    // instance and is cleared when the instance goes.
    std::shared_ptr<Life> life_;
    // Bumped by every load request; a queued release made before it stands down.
    unsigned sheetRequests_ = 0;
    // The load count a waiting release was asked at, if one waits.
    std::optional<unsigned> releaseWaiting_;
    // A released sheet stays at hand while the level runs: pawns use the
    // same items again and again, and loading it anew each time reads and
    // decodes the picture in the middle of play.
    engine::TexturePtr keptSheet_;
    // What the pattern and the sound clips were last read from.
    engine::TextAssetPtr patternSetUpFrom_;
    bool patternReady_ = false;
    std::string soundsLoadedFrom_;
    bool soundsReady_ = false;
};

using PawnAnimationInstance = AnimationInstance<AnimationState>;
using ItemAnimationInstance = AnimationInstance<ItemAnimationState>;

extern template class AnimationInstance<AnimationState>;
extern template class AnimationInstance<ItemAnimationState>;

}  // namespace zdr
