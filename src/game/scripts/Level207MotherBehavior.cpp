/*
 * Switches the pool board between two sets of Grumbold sequences as Mother gets on and off the
 * pool ladder. Entering installs the set that opens with WaitWatch at once. Leaving only arms Aux,
 * and OnAdvanceFrame installs the shorter set later, at frame index 49.
 */
#include "game/scripts/Level207MotherBehavior.h"

#include <memory>
#include <vector>

#include "game/animation/PawnAnimationController.h"
#include "game/animation/StateName.h"
#include "game/scripts/BehaviorTargets.h"
#include "game/world/Item.h"
#include "game/world/Pawn.h"

namespace zdr {
namespace {

using S = AnimationState;

// Each call builds its own vector, so the board's three fields never share a sequence.
PawnSequence Sequence(std::initializer_list<AnimationState> states) {
    return std::make_shared<std::vector<AnimationState>>(states);
}

}  // namespace

void Level207MotherBehavior::PlayAnimation(std::string_view name) {
    ActorBehavior::PlayAnimation(name);
    if (name == StateNameView(S::MotherPoolLadderEnter)) {
        if (Item* board = Poolboard.get()) {
            board->GrumboldUseAnimation = Sequence({S::WaitWatch, S::PoolDive, S::PoolGetOut});
            board->GrumboldUseTrickedAnimation = Sequence({S::WaitWatch, S::PoolSpring, S::PoolAwningFall, S::PoolGetOut});
            board->GrumboldUseTrickedLinkedAnimation = Sequence({S::WaitWatch, S::PoolSpring, S::CrashMother});
        }
    } else if (name == StateNameView(S::MotherPoolLadderLeave)) {
        Aux = true;
    }
}

void Level207MotherBehavior::OnAdvanceFrame(int frameIndex) {
    // The animation's name is not checked here, so Aux is what ties frame 49 to the ladder leave.
    // Clearing it makes the switch happen once for each leave.
    if (frameIndex != 49 || !Aux) return;
    Aux = false;
    if (Pawn* grumbold = BehaviorTargets::LevelGrumbold(); grumbold && grumbold->AnimController)
        grumbold->AnimController->SetIgnoreInfiniteLoopOnce();
    if (Item* board = Poolboard.get()) {
        board->GrumboldUseAnimation = Sequence({S::PoolDive, S::PoolGetOut});
        board->GrumboldUseTrickedAnimation = Sequence({S::PoolSpring, S::PoolAwningFall, S::PoolGetOut});
        board->GrumboldUseTrickedLinkedAnimation = Sequence({S::PoolSpring, S::CrashMother});
    }
}

void Level207MotherBehavior::Reflect(engine::Reflector& r) {
    ActorBehavior::Reflect(r);
    r.Field("Poolboard", Poolboard);
    r.Field("Aux", Aux);
}

}  // namespace zdr
