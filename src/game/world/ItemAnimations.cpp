// Which sequence a pawn plays at the item, and the pictures loaded ahead.
#include "game/animation/PawnAnimationController.h"
#include "game/core/IGameInfo.h"
#include "game/world/Pawn.h"
#include "game/world/Item.h"

namespace zdr {
namespace {

// The item's copy of Grumbold is taken at its start, which may come before
// the level knows him; his pictures are then still his, so ask the level.
PawnAnimationController* GrumboldController(Pawn* copy) {
    Pawn* grumbold = copy;
    if (!grumbold)
        if (IGameInfo* info = IGameInfo::Current()) grumbold = info->GetGrumbold();
    // Null when neither the item nor the level has Grumbold, or when he has no controller; loading
    // and unloading then touch no pictures.
    return grumbold ? grumbold->AnimController.get() : nullptr;
}

}  // namespace

// A null pawn counts as PawnRole::Other and gets no sequence. The Grumbold and Mother branches go
// through getters that can also set CurrentAnimationSequence; Zorna's returns the field alone, so
// the state from the previous choice stays.
PawnSequence Item::GetUseAnimation(const Pawn* pawn) {
    switch (pawn ? pawn->Role() : PawnRole::Other) {
        case PawnRole::Grumbold: return GetGrumboldUseAnimation();
        case PawnRole::Zorna: return ZornaUseAnimation;
        case PawnRole::Mother: return GetMotherUseAnimation();
        default: return nullptr;
    }
}

PawnSequence Item::GetUseTrickedAnimation(const Pawn* pawn) {
    switch (pawn ? pawn->Role() : PawnRole::Other) {
        case PawnRole::Grumbold: return GetGrumboldUseTrickedAnimation();
        case PawnRole::Zorna: return ZornaUseTrickedAnimation;
        case PawnRole::Mother: return GetMotherUseTrickedAnimation();
        default: return nullptr;
    }
}

PawnSequence Item::GetGrumboldUseAnimation() {
    // A filled optional wins even if the sequence in it is null. This return comes before the
    // assignment below, so CurrentAnimationSequence keeps its former value unless the rule itself
    // changes it.
    if (std::optional<PawnSequence> named = Named().GrumboldUseSequence(*this)) return *named;
    // Choosing a sequence also records which one it is, because OnSequenceIndexChanged searches
    // AnimationsToControl for this value. Calling such a getter just to inspect the sequence would
    // therefore switch the hiding rules in force.
    CurrentAnimationSequence = AnimationSequenceState::GrumboldUse;
    return GrumboldUseAnimation;
}

PawnSequence Item::GetGrumboldUseTrickedAnimation() {
    CurrentAnimationSequence = AnimationSequenceState::GrumboldUseTricked;
    return GrumboldUseTrickedAnimation;
}

PawnSequence Item::GetGrumboldPrimedAnimation() {
    CurrentAnimationSequence = AnimationSequenceState::GrumboldPrimed;
    return GrumboldPrimeAnimation;
}

PawnSequence Item::GetGrumboldSurpriseAnimation() {
    CurrentAnimationSequence = AnimationSequenceState::GrumboldSurprise;
    return GrumboldSurpriseAnimation;
}

PawnSequence Item::GetGrumSurpriseAnimation(const Pawn* pawn) {
    // Turning other pawns away before the getter runs leaves CurrentAnimationSequence untouched
    // for them.
    if (!pawn || pawn->Role() != PawnRole::Grumbold) return nullptr;
    return GetGrumboldSurpriseAnimation();
}

PawnSequence Item::GetGrumboldExtraAngryAnimation() {
    CurrentAnimationSequence = AnimationSequenceState::GrumboldExtraAngry;
    return GrumboldExtraAngryAnimation;
}

PawnSequence Item::GetSurpriseSequenceLeft() {
    CurrentAnimationSequence = AnimationSequenceState::SupriseLeft;
    return SurpriseSequenceLeft;
}

PawnSequence Item::GetSurpriseSequenceRight() {
    CurrentAnimationSequence = AnimationSequenceState::SurpriseRight;
    return SurpriseSequenceRight;
}

PawnSequence Item::GetMotherUseAnimation() {
    CurrentAnimationSequence = AnimationSequenceState::MotherUse;
    return MotherUseAnimation;
}

PawnSequence Item::GetMotherSecondUseAnimation() {
    CurrentAnimationSequence = AnimationSequenceState::MotherSecondUse;
    return MotherSecondUseAnimation;
}

PawnSequence Item::GetMotherExtraUseAnimation() {
    CurrentAnimationSequence = AnimationSequenceState::MotherExtraUse;
    return MotherExtraUseAnimation;
}

PawnSequence Item::GetMotherUseTrickedAnimation() {
    CurrentAnimationSequence = AnimationSequenceState::MotherUseTricked;
    return MotherUseTrickedAnimation;
}

PawnSequence Item::GetMotherGrumboldAngryAnimation() {
    CurrentAnimationSequence = AnimationSequenceState::MotherGrumboldAngry;
    return MotherGrumboldAngryAnimation;
}

void Item::LoadGrumboldAnimations() {
    // A second call requests nothing until UnloadGrumboldAnimations clears the flag.
    if (grumboldAnimationsLoaded_) return;
    grumboldAnimationsLoaded_ = true;
    PawnAnimationController* controller = GrumboldController(Grumbold.get());
    if (!controller) return;
    // Only the use sequence that fits the trick state at this moment is requested, along with the
    // priming one. Reading the fields directly keeps CurrentAnimationSequence as it is, which the
    // getters would overwrite.
    for (const PawnSequence* seq : {&GrumboldPrimeAnimation, IsTricked() ? &GrumboldUseTrickedAnimation : &GrumboldUseAnimation})
        if (*seq)
            for (AnimationState anim : **seq) controller->LoadAnimationTextureAsync(anim);
}

void Item::UnloadGrumboldAnimations() {
    grumboldAnimationsLoaded_ = false;
    PawnAnimationController* controller = GrumboldController(Grumbold.get());
    if (!controller) return;
    // The unload goes through both use sequences, not just one, because the item may have been
    // tricked since the load: loaded untricked, it requested GrumboldUseAnimation, and testing
    // IsTricked() now would pick the other list and leave those pictures behind.
    for (const PawnSequence* seq : {&GrumboldUseAnimation, &GrumboldUseTrickedAnimation, &GrumboldPrimeAnimation})
        if (*seq)
            for (AnimationState anim : **seq) controller->UnloadAnimationTexture(anim);
}

}  // namespace zdr
