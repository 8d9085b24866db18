/*
 * Loads an actor's bubble icons, places it for the current level when it starts, and passes
 * animation events on to its behaviours. Start works from the fields that Reflect declares, so
 * paths, flags and locations must be filled in before it runs. Animation events reach the main
 * behaviour first, then the secondary ones in list order.
 */
#include "game/core/Actor.h"

#include "engine/resources/Resources.h"
#include "game/core/ActorBehavior.h"
#include "game/core/IGameInfo.h"

namespace zdr {
namespace {

// An actor without that icon gives no path; it then has no icon.
engine::TexturePtr LoadIcon(const std::string& base, const std::string& file) {
    return file.empty() ? nullptr : engine::Resources::Load<engine::Texture>(base + file);
}

}  // namespace

void Actor::Start() {
    const std::string& base = GetBaseIconPath();
    BubbleIcon = LoadIcon(base, BubbleIconPath);
    BubbleIconAlternate = LoadIcon(base, BubbleIconAlternatePath);
    BubbleIconActive = LoadIcon(base, BubbleIconActivePath);
    // Without the flag BubbleMotherIcon is left untouched, even if a path is set.
    if (SpecialBubbleForMother) BubbleMotherIcon = LoadIcon(base, BubbleMotherIconPath);

    // With no referee registered, or an index outside the list (-1, or 3 when there are three
    // entries), the actor keeps the position it already has.
    if (IGameInfo* game = IGameInfo::Current()) {
        const int i = game->GetGameWithoutTutorialLevelIndex();
        if (i >= 0 && i < static_cast<int>(LevelLocations.size()))
            SetPosition(LevelLocations[static_cast<std::size_t>(i)]);
    }
    // Called last, so an override finds the icons and the position already set.
    LoadLocalizationData();
}

void Actor::BehaviorPlayAnimation(std::string_view currentAnimation) {
    if (Behavior) Behavior->PlayAnimation(currentAnimation);
    // Empty references in the list are skipped.
    for (const auto& b : SecondaryBehaviors)
        if (b) b->PlayAnimation(currentAnimation);
}

void Actor::BehaviorOnAdvanceFrame(int frameIndex) {
    if (Behavior) Behavior->OnAdvanceFrame(frameIndex);
    for (const auto& b : SecondaryBehaviors)
        if (b) b->OnAdvanceFrame(frameIndex);
}

void Actor::Reflect(engine::Reflector& r) {
    r.Field("Behavior", Behavior);
    ReflectZone(r);
    r.Field("SecondaryBehaviors", SecondaryBehaviors);
    r.Field("LevelLocations", LevelLocations);
    r.Field("BubbleIconPath", BubbleIconPath);
    r.Field("BubbleIconAlternatePath", BubbleIconAlternatePath);
    r.Field("BubbleIconActivePath", BubbleIconActivePath);
    r.Field("ShouldSlowAnimations", ShouldSlowAnimations);
    r.Field("SlowAnimationsFactor", SlowAnimationsFactor);
    r.Field("UseZDR2Bubbles", UseZDR2Bubbles);
    r.Field("SpecialBubbleForMother", SpecialBubbleForMother);
    r.Field("BubbleMotherIconPath", BubbleMotherIconPath);
}

}  // namespace zdr
