/*
 * Accompanies the animations Grumbold plays around the ledge jump. Each animation change records
 * whether the jump is running, settles the bull and the boat, and refreshes the cigar box's exits;
 * frame advances then move him to the landing point. Mother's drawing depth is set on animation
 * changes and again on every Update.
 */
#include "game/scripts/ParrotLedgeJumpBehavior.h"

#include "common/GUIDepth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/animation/PawnAnimationController.h"
#include "game/animation/StateName.h"
#include "game/core/IGameInfo.h"
#include "game/scripts/BehaviorTargets.h"
#include "game/world/Item.h"
#include "game/world/Pawn.h"

namespace zdr {

void ParrotLedgeJumpBehavior::CigarBoxExits() {
    Item* box = CigarBox.get();
    if (!box) return;
    // Written once per change of the box's trick state, so a repair or a
    // new trick gets its own way out.
    if (!box->Tricked && !SecondTime) {
        // Each branch sets its own flag and clears the other's. Both start false, so the first
        // call writes the set that fits the box as it is; later calls write nothing until Tricked
        // changes.
        OneTime = false;
        SecondTime = true;
        box->GrumboldUseExitDelta.x = 0;
        box->GrumboldUseExitDelta.y = -0.2f;
        box->GrumboldUseItemExitDelta.x = 0;
        box->GrumboldUseItemExitDelta.y = 0;
    } else if (box->Tricked && !OneTime) {
        OneTime = true;
        SecondTime = false;
        box->GrumboldUseExitDelta.x = -0.4f;
        box->GrumboldUseExitDelta.y = 0;
        box->GrumboldUseItemExitDelta.x = 0.8f;
        box->GrumboldUseItemExitDelta.y = -0.2f;
    }
}

void ParrotLedgeJumpBehavior::MotherDepth(int near) const {
    IGameInfo* game = IGameInfo::Current();
    Pawn* mother = game ? game->GetMother() : nullptr;
    Pawn* g = Grumbold.get();
    if (!mother || !mother->AnimController) return;
    Item* item = BehaviorTargets::GrumboldActionItem();
    // Her zone and his item must both be set, so two missing zones, or a missing item and an unset
    // bench, don't count as a match.
    const bool byHim = g && mother->Zone && mother->Zone.get() == g->Zone.get() && item &&
                       (item == SleepBench.get() || item == CigarBox.get());
    mother->AnimController->AnimationGUIDepth = byHim ? near : static_cast<int>(GUIDepth::Alerters);
}

void ParrotLedgeJumpBehavior::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    IsInJumpAnimation = name == StateNameView(LedgeJumpAnimation);
    if (IsInJumpAnimation) startedAt_ = engine::Time::time;
    // Brings the bull back on the first animation after the crash. It runs before the BenchCrash
    // test, so a second crash in a row shows the bull and hides it again, ending hidden.
    if (BullAux) {
        BullAux = false;
        if (Bull) Bull->SetObjectHidden(false);
    }
    // Checked on each animation change, because nothing here is told when the box is tricked or
    // repaired.
    CigarBoxExits();
    if (name == "BenchCrash") {
        if (Bull) Bull->SetObjectHidden(true);
        BullAux = true;
    }
    if (name == "CliffBoatCrash" && Boat) Boat->gameObject().SetActive(false);
    MotherDepth(static_cast<int>(GUIDepth::Grumbold));
}

void ParrotLedgeJumpBehavior::OnAdvanceFrame(int frameIndex) {
    // Elapsed time counts from the start of the jump animation, so the frames before
    // StartFallIndex are already in it when the first step is made.
    if (IsInJumpAnimation && frameIndex >= StartFallIndex)
        LedgeLanding::Step(Grumbold.get(), LandingPoint, engine::Time::time - startedAt_);
    if (frameIndex == 5 && CurrentAnimation == "CliffCrash" && ParrotCrap) ParrotCrap->gameObject().SetActive(false);
}

// Replaces the depth that PlayAnimation set, so Grumbold's depth as the near value lasts only
// until the next Update.
void ParrotLedgeJumpBehavior::Update() { MotherDepth(static_cast<int>(GUIDepth::Pranko)); }

void ParrotLedgeJumpBehavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("LedgeJumpAnimation", LedgeJumpAnimation);
    r.Field("Grumbold", Grumbold);
    r.Field("CigarBox", CigarBox);
    r.Field("Bull", Bull);
    r.Field("ParrotCrap", ParrotCrap);
    r.Field("Boat", Boat);
    r.Field("ParrotLedge", ParrotLedge);
    r.Field("SleepBench", SleepBench);
    r.Field("StartFallIndex", StartFallIndex);
    r.Field("LandingPoint", LandingPoint);
    r.Field("IsInJumpAnimation", IsInJumpAnimation);
    r.Field("OneTime", OneTime);
    r.Field("SecondTime", SecondTime);
    r.Field("BullAux", BullAux);
}

}  // namespace zdr
