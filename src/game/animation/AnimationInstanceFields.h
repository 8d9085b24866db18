#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/resources/TextAsset.h"
#include "engine/resources/Texture.h"
#include "game/animation/AnimationSound.h"
#include "game/animation/AnimationType.h"

namespace zdr {

// The configured and run-time values of one animation, apart from its
// behaviour (AnimationInstance), so copies and moves stay member-wise.
template <class T>
struct AnimationInstanceFields {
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
};

}  // namespace zdr
