#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/math/Vector2.h"
#include "engine/resources/TextAsset.h"
#include "engine/resources/Texture.h"
#include "game/animation/AnimationSound.h"
#include "game/animation/AnimationState.h"
#include "game/animation/AnimationType.h"
#include "game/animation/ItemAnimationState.h"

namespace zdr {

template <class T>
class AnimationControllerBase;

// One animation of a state enumeration: sheet, cells, frame rate, frame
// sounds, end flags and the playback cursor. The controller drives it.
template <class T>
class AnimationInstance {
public:
    T Name{};
    AnimationType Type = AnimationType::Single;
    float FrameRate = -1;
    int StartFrame = -1;
    int EndFrame = -1;
    int SheetColumns = -1;
    int SheetRows = -1;
    engine::TexturePtr SheetTexture;  // shared with every other holder of the same sheet
    std::string TextureFileName;      // relative to the controller's BaseAnimationPath
    std::vector<AnimationSound> Sounds;
    bool UsePattern = false;
    std::vector<int> Pattern;
    engine::TextAssetPtr PatternFile;
    engine::Vector2 DeltaLocation;
    bool HoldOnLastFrame = false;
    bool Blocking = false;
    bool HideOwnerOnAnimationEnd = false;
    bool ShowChildRenderersOnEnd = false;
    bool InfiniteLoop = false;
    bool OverridesTransformation = false;
    float OriginalWidth = 0;
    float OriginalHeight = 0;
    float Width = 0;
    float Height = 0;
    int CurrentFrameIndex = 0;
    int CurrentFrame = 0;
    std::string SoundPath = "Sound/sfx_hi/";
    std::string SoundPath2 = "Sound/ZDR2/sfx/";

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
    void UnloadTexture();

    void SetStartFrame();
    void LoopToStartFrame() { SetStartFrame(); }
    void AdvanceFrame();
    bool ReachedEndFrame() const;
    void UpdateCurrentFrame();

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

    // Queued tasks reach the instance through this; it moves with the
    // instance and is cleared when the instance goes.
    std::shared_ptr<Life> life_;
    // Bumped by every load request; a queued release made before it stands down.
    unsigned sheetRequests_ = 0;
};

using PawnAnimationInstance = AnimationInstance<AnimationState>;
using ItemAnimationInstance = AnimationInstance<ItemAnimationState>;

extern template class AnimationInstance<AnimationState>;
extern template class AnimationInstance<ItemAnimationState>;

}  // namespace zdr
