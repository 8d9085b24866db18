#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/animation/AnimationState.h"
#include "game/core/ActorBehavior.h"

namespace zdr {

class Item;
class Pawn;
class TrickItem;

// On Grumbold: his pistol ties in with Mother's nap. While she sleeps he
// plays with the pistol; once she sits down he may stop watching her, and
// his pistol leaves his use of the item; when she wakes it comes back. Also
// the bucket, the hatch and the fish that his fright brings out.
class GrumboldMotherBehaviour : public ActorBehavior {
public:
    using MotherToSleep = engine::Event<>;
    // Grumbold makes Mother fall asleep (his trick with the pistol).
    static inline MotherToSleep OnMotherSleep;

    AnimationState FirstAnimTricked = AnimationState::PistolFire;
    engine::Ref<Pawn> TargetGrumbold, TargetMother;
    engine::Ref<TrickItem> TargetItem, TargetItemMother, Hatch;
    engine::Ref<Item> Bucket, Fish;
    bool BucketAux = false, Hatch1 = false, Hatch2 = false, HatchClose = false, HideBool = false;

    void PlayAnimation(std::string_view currentAnimation) override;
    void OnAdvanceFrame(int frameIndex) override;
    void OnAnimationSequenceEnded() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Reflector& r) override;

    static void ResetClassState() { OnMotherSleep.Clear(); }

private:
    Pawn* Grumbold() const;
    Item* GrumboldsItem() const;
    void OnMotherSit();
    void OnMotherWake();
    static void RaiseMotherSleep();
    unsigned long long sit_ = 0, wake_ = 0;
};

}  // namespace zdr
