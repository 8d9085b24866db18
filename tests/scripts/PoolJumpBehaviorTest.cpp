#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptWorld.h"

#include "game/animation/PawnAnimationController.h"
#include "game/scripts/PoolJumpBehavior.h"

namespace {

using scripttest::ScriptWorld;

// The pool as the behaviour sees it: the board (the fridge), the awning
// (the cupboard), a pole, and Grumbold.
class PoolWorld : public ScriptWorld {
public:
    PoolWorld() {
        auto& poleObject = game->gameObject().scene().CreateObject("Pole");
        pole = poleObject.AddComponent<zdr::Item>();
        b = grumbold->gameObject().AddComponent<zdr::PoolJumpBehavior>();
        b->PoolBoard = fridge;
        b->PoolAwning = cupboard;
        b->Pole = pole;
        b->Grumbold = grumbold;
        b->GrumPos = {-3, 1, 0};
    }
    void Play(const std::vector<std::string>& names) {
        for (const std::string& n : names) b->PlayAnimation(n);
    }
    zdr::Item* pole = nullptr;
    zdr::PoolJumpBehavior* b = nullptr;
};

// A plain dive hides the board while he is off it and shows it again when
// he climbs out; nothing else moves.
TEST(PoolJumpBehavior, APlainDiveLeavesTheAwningAndPoleAlone) {
    PoolWorld w;
    w.Play({"PoolDive"});
    EXPECT_TRUE(w.fridge->IsHidden);
    w.Play({"PoolGetOut"});
    EXPECT_FALSE(w.fridge->IsHidden);
    EXPECT_FALSE(w.cupboard->IsHidden);
    EXPECT_TRUE(w.pole->gameObject().activeSelf());
    EXPECT_FALSE(w.cupboard->Primed);
}

// The sprung board: he flies into the awning, which is down for the one
// animation after its fall and up again after; climbing out he leaves the
// pole knocked over and the awning ready for the next trick.
TEST(PoolJumpBehavior, ASprungBoardBringsDownTheAwningAndThePole) {
    PoolWorld w;
    w.fridge->Tricked = true;
    w.Play({"PoolSpring"});
    EXPECT_TRUE(w.fridge->IsHidden);
    w.Play({"PoolAwningFall"});
    EXPECT_FALSE(w.fridge->IsHidden);
    EXPECT_TRUE(w.cupboard->IsHidden);
    EXPECT_TRUE(w.b->PoolAwningAux);
    w.b->OnAdvanceFrame(6);
    w.Play({"PoolGetOut"});
    EXPECT_FALSE(w.cupboard->IsHidden);
    EXPECT_FALSE(w.b->PoolAwningAux);
    EXPECT_FALSE(w.pole->gameObject().activeSelf());
    EXPECT_TRUE(w.cupboard->Primed);
    // A tricked awning stays up through the fall.
    w.cupboard->Tricked = true;
    w.Play({"PoolAwningFall"});
    EXPECT_FALSE(w.cupboard->IsHidden);
}

// Landing on Mother hides her for the crash and brings her back, with him
// at his place, at whatever animation follows; with no Mother in the level
// the crash moves nobody.
TEST(PoolJumpBehavior, TheCrashOnMotherNeedsHerInThePool) {
    for (bool withMother : {true, false}) {
        SCOPED_TRACE(withMother);
        PoolWorld w;
        zdr::Pawn* mother = nullptr;
        if (withMother) {
            auto& go = w.game->gameObject().scene().CreateObject("Mother");
            mother = go.AddComponent<zdr::Pawn>();
            mother->AnimController = go.AddComponent<zdr::PawnAnimationController>();
            w.b->Mother = mother;
        }
        w.fridge->Tricked = true;
        w.cupboard->Tricked = true;
        w.grumbold->SetPosition({5, 0, 0});
        w.Play({"CrashMother"});
        EXPECT_EQ(w.b->LastAnimationLinked, withMother);
        if (mother) {
            EXPECT_TRUE(mother->AnimController->Hidden);
        }
        w.Play({"Stand_Down"});
        EXPECT_FLOAT_EQ(w.grumbold->position().x, withMother ? -3.0f : 5.0f);
        if (mother) {
            EXPECT_FALSE(mother->AnimController->Hidden);
        }
    }
}

}  // namespace
