#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/resources/Texture.h"
#include "game/core/PawnRole.h"

namespace zdr {

class ActorBehavior;
class Item;
class Zone;

// Base of every object of a level that game logic addresses: characters,
// items, the referee and the routines.
class Actor : public engine::Component {
public:
    static inline const std::string BaseIconPath = "Textures/Bubbles/";
    static inline const std::string BaseIconPath2 = "Textures/ZDR2/Bubbles/";

    engine::Ref<ActorBehavior> Behavior;
    std::vector<engine::Ref<ActorBehavior>> SecondaryBehaviors;
    std::vector<engine::Vector3> LevelLocations;  // per level index: where the actor starts
    engine::Ref<zdr::Zone> Zone;
    std::string BubbleIconPath;
    std::string BubbleIconAlternatePath;
    std::string BubbleIconActivePath;
    bool ShouldSlowAnimations = false;
    float SlowAnimationsFactor = 100;
    bool UseZDR2Bubbles = false;
    bool SpecialBubbleForMother = false;
    std::string BubbleMotherIconPath;

    engine::TexturePtr BubbleIcon;
    engine::TexturePtr BubbleIconAlternate;
    engine::TexturePtr BubbleIconActive;
    engine::TexturePtr BubbleMotherIcon;

    void Start() override;
    virtual void LoadLocalizationData() {}
    void Update() override {}
    // The routine that drives this actor (an `ActionManager`), or none.
    virtual Actor* GetActionManager() { return nullptr; }
    // Asked of an action manager by the referee's sight rules: whether an
    // action is current, and the item it targets (none for a walk).
    virtual bool HasCurrentAction() const { return false; }
    virtual Item* CurrentActionItem() const { return nullptr; }

    // What an animation controller asks of the actor it animates or of the
    // item its owner's routine is using.
    // Which character this is; items and the referee are `Other`.
    virtual PawnRole Role() const { return PawnRole::Other; }
    // The controller went back to standing after a single animation.
    virtual void OnAnimationBackToStand() {}
    // A sequence of `user` (the role of the pawn using this item) begins its
    // element `index` (1-based).
    virtual void OnUserSequenceStep(PawnRole /*user*/, int /*index*/) {}
    // The user's animation that ends shows the parts drawn apart from this item.
    virtual void OnUserAnimationShowsParts() {}

    const std::string& GetBaseIconPath() const { return UseZDR2Bubbles ? BaseIconPath2 : BaseIconPath; }
    void BehaviorPlayAnimation(std::string_view currentAnimation);
    void BehaviorOnAdvanceFrame(int frameIndex);

    void Reflect(engine::Reflector& r) override;

protected:
    // `Zone` is set by scenes where the world's types are known: pawns and
    // items declare it here, in its place among the actor's fields.
    virtual void ReflectZone(engine::Reflector& /*r*/) {}
};

}  // namespace zdr
