/*
 * Tests six scripted behaviours by calling their hooks by hand and checking what they leave on
 * items, boxes, looks and routines. The hooks are PlayAnimation, given an animation's name, and
 * OnSearchItemUsed; where time or movement matters, Frame steps the world. Targets are assigned
 * before the hook that needs them, and the steps within a test build on each other, so their order
 * matters. Worlds are built afresh, so no state passes from one test to another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptWorld.h"
#include "../support/TestAnimation.h"

#include "engine/physics/BoxCollider.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/items/SearchItem.h"
#include "game/items/TrickItem.h"
#include "game/routine/RoutineActionUse.h"
#include "game/scripts/BirdPerchBehavior.h"
#include "game/scripts/BraSearchBehavior.h"
#include "game/scripts/FifiBehavior.h"
#include "game/scripts/IndianPlatformBehavior.h"
#include "game/scripts/ZornaBraBehavior.h"
#include "game/scripts/ZornaSubmarineBehavior.h"

namespace {

using scripttest::ScriptWorld;

// Makes a new object called `name` in w's scene and returns its T component, so the pointer must
// not be used once w is gone.
template <class T>
T* Thing(ScriptWorld& w, const char* name, bool box = false) {
    auto& go = w.game->gameObject().scene().CreateObject(name);
    T* item = go.AddComponent<T>();
    if (box) go.AddComponent<engine::BoxCollider>();
    return item;
}

// False for a box switched off and also for no box at all, so an EXPECT_FALSE says something only
// about an item made with a box.
bool BoxOn(const zdr::Item* item) {
    const auto* box = item->GetComponent<engine::BoxCollider>();
    return box && box->enabled();
}

// Zorna with a day of the mat, the shower and a walk, and the bra on its rail.
struct ShowerWorld : ScriptWorld {
    ShowerWorld() {
        auto& go = game->gameObject().scene().CreateObject("Zorna");
        zorna = go.AddComponent<scripttest::Neighbour>();
        zorna->manager = go.AddComponent<zdr::ActionManager>();
        zorna->manager->Owner = zorna;
        mat = Thing<zdr::TrickItem>(*this, "ZornaMat");
        shower = Thing<zdr::TrickItem>(*this, "Shower");
        bra = Thing<zdr::SearchItem>(*this, "Bra", true);
        // The order is mat, shower, mat. With the mat at both ends, dropping only the first match
        // would leave two actions, where the test expects the shower's alone.
        for (zdr::Item* item : {static_cast<zdr::Item*>(mat), static_cast<zdr::Item*>(shower), static_cast<zdr::Item*>(mat)}) {
            auto* a = go.AddComponent<zdr::RoutineActionUse>();
            a->Item = item;
            zorna->manager->Actions.emplace_back(a);
        }
    }
    scripttest::Neighbour* zorna = nullptr;
    zdr::TrickItem* mat = nullptr;
    zdr::TrickItem* shower = nullptr;
    zdr::SearchItem* bra = nullptr;
};

// Taking the bra drops her mat from her day and leaves her looping in the
// shower; searching anything else changes nothing.
TEST(BraSearchBehavior, TakingTheBraDropsHerMatAndKeepsHerInTheShower) {
    ShowerWorld w;
    auto* b = w.pranko->gameObject().AddComponent<zdr::BraSearchBehavior>();
    b->TargetZorna = w.zorna;
    b->TargetBra = w.bra;
    b->TargetMat = w.mat;
    b->TargetShower = w.shower;
    b->TargetLoopAnimation = zdr::AnimationState::ZornaShowerWater;
    // Neither null nor an item other than TargetBra may touch the three actions or the bra's box.
    b->OnSearchItemUsed(nullptr);
    b->OnSearchItemUsed(Thing<zdr::SearchItem>(w, "Drawers"));
    EXPECT_EQ(w.zorna->manager->Actions.size(), 3u);
    EXPECT_TRUE(BoxOn(w.bra));
    b->OnSearchItemUsed(w.bra);
    // Fatal, because the next line reads Actions[0]; the null check before ZornaUseAnimation is
    // dereferenced is fatal for the same reason.
    ASSERT_EQ(w.zorna->manager->Actions.size(), 1u);
    EXPECT_EQ(w.zorna->manager->Actions[0]->Item.get(), w.shower);
    ASSERT_TRUE(w.shower->ZornaUseAnimation);
    EXPECT_EQ(*w.shower->ZornaUseAnimation, std::vector<zdr::AnimationState>{zdr::AnimationState::ZornaShowerWater});
    EXPECT_FALSE(BoxOn(w.bra));
}

// Taking the bra must switch off its box and hide its look together, and putting it back must undo
// both. The box is read from the item's object, the hiding from the controller.
TEST(ZornaBraBehavior, TheBraCanBeTakenOnlyWhileItHangs) {
    ShowerWorld w;
    auto* look = w.bra->gameObject().AddComponent<zdr::ItemAnimationController>();
    w.bra->AnimController = look;
    auto* b = w.zorna->gameObject().AddComponent<zdr::ZornaBraBehavior>();
    b->TargetItem = w.bra;
    b->PlayAnimation("ZornaShowerTakeBra");
    EXPECT_FALSE(BoxOn(w.bra));
    EXPECT_TRUE(look->Hidden);
    b->PlayAnimation("ZornaShowerPutBra");
    EXPECT_TRUE(BoxOn(w.bra));
    EXPECT_FALSE(look->Hidden);
}

TEST(ZornaSubmarineBehavior, HerTowelCoversTheSubmarine) {
    ScriptWorld w;
    auto* sub = Thing<zdr::Item>(w, "Submarine", true);
    auto* b = w.grumbold->gameObject().AddComponent<zdr::ZornaSubmarineBehavior>();
    b->Submarine = sub;
    b->PlayAnimation("TowelSleep");
    EXPECT_TRUE(BoxOn(sub));
    b->PlayAnimation("TowelLaydown");
    EXPECT_FALSE(BoxOn(sub));
}

// Her endless loop at the perch is let go once, its time after it began;
// without Zorna the behaviour only switches itself off.
TEST(BirdPerchBehavior, LetsHerLoopGoAfterItsTime) {
    for (bool withZorna : {true, false}) {
        SCOPED_TRACE(withZorna);
        ScriptWorld w;
        auto& go = w.game->gameObject().scene().CreateObject("Zorna");
        auto* zorna = go.AddComponent<zdr::Pawn>();
        auto* her = go.AddComponent<zdr::PawnAnimationController>();
        zorna->AnimController = her;
        auto* b = go.AddComponent<zdr::BirdPerchBehavior>();
        b->StartAnimation = zdr::AnimationState::Marvel;
        b->TimeToStopAnimation = 1;
        // Only the link is left out: her controller exists in both passes, so its flag can still
        // be read at the end.
        if (withZorna) b->Zorna = zorna;
        w.Frame(10);
        EXPECT_FALSE(b->enabled());
        b->PlayAnimation("Marvel");
        EXPECT_TRUE(b->enabled());
        // The wait counts from the animation, not from the start of the world. At 50 frames a
        // second, 10 + 45 frames are 1.1 s of world time but only 0.9 s since Marvel, so the loop
        // must still hold; 10 more frames make it 1.1 s.
        w.Frame(45);
        EXPECT_FALSE(her->IgnoreInfiniteLoopOnce);
        w.Frame(10);
        EXPECT_FALSE(b->enabled());
        EXPECT_FLOAT_EQ(b->StartTime, -1);
        EXPECT_EQ(her->IgnoreInfiniteLoopOnce, withZorna);
    }
}

// The magician's trick comes with the hover only when the platform and its
// linked trick are both ready.
TEST(IndianPlatformBehavior, TheHoverNeedsBothTricks) {
    ScriptWorld w;
    auto* platform = Thing<zdr::TrickItem>(w, "IndianPlatform");
    auto* linked = Thing<zdr::TrickItem>(w, "Seesaw");
    platform->LinkedItemTrick = linked;
    auto* magician = Thing<zdr::TrickItem>(w, "Magician");
    auto* look = magician->gameObject().AddComponent<zdr::ItemAnimationController>();
    look->Animations.push_back(testsupport::TwoFrameLook(zdr::ItemAnimationState::N2TrickItemUseTricked, zdr::AnimationType::Single));
    magician->AnimController = look;
    // Count and value: a sequence holding the one tricked state.
    magician->UseTrickedSequence =
        std::make_shared<std::vector<zdr::ItemAnimationState>>(1, zdr::ItemAnimationState::N2TrickItemUseTricked);
    auto* b = w.grumbold->gameObject().AddComponent<zdr::IndianPlatformBehavior>();
    b->IndianPlatform = platform;
    b->Magician = magician;
    b->Kid = w.fridge;
    platform->Tricked = true;
    b->PlayAnimation("PlatformHover");
    EXPECT_FALSE(look->IsPlaying(zdr::ItemAnimationState::N2TrickItemUseTricked)) << "the seesaw is not ready";
    linked->Tricked = true;
    b->PlayAnimation("PlatformHover");
    EXPECT_TRUE(look->IsPlaying(zdr::ItemAnimationState::N2TrickItemUseTricked));
    // The test hides the kid itself. Showing him is checked only after the animation that follows
    // SeesawCrash.
    w.fridge->SetObjectHidden(true);
    b->PlayAnimation("SeesawCrash");
    b->PlayAnimation("Stand_Down");
    EXPECT_FALSE(w.fridge->IsHidden) << "the kid is back after the crash";
}

// Tricked, Fifi runs off with her prize and waits at the far end; untricked
// she is back where she started.
TEST(FifiBehavior, RunsOffWhenTrickedAndIsBackWhenNot) {
    ScriptWorld w;
    auto* fifi = Thing<zdr::TrickItem>(w, "Fifi");
    auto* run = Thing<zdr::TrickItem>(w, "TakeFifi");
    auto* b = w.grumbold->gameObject().AddComponent<zdr::FifiBehavior>();
    b->Fifi = fifi;
    b->TakeFifi = run;
    b->FifiSpeed = 2;
    b->StartPosition = {3, 0, 0};
    b->EndPosition = {0, 0, 0};
    // One untricked frame is enough to put the runner at StartPosition.
    w.Frame();
    EXPECT_FLOAT_EQ(run->position().x, 3);
    fifi->Tricked = true;
    w.Frame(10);
    EXPECT_TRUE(fifi->UseOnce);
    EXPECT_LT(run->position().x, 3);
    w.Frame(100);
    EXPECT_TRUE(b->FifiTricked);
    // The tolerance is absolute because EXPECT_FLOAT_EQ allows only a few rounding steps, which
    // near 0 is next to nothing.
    EXPECT_NEAR(run->position().x, 0, 1e-5);
    fifi->Tricked = false;
    // A single frame must bring her back: she is placed at x 3 again, not run there.
    w.Frame();
    EXPECT_FALSE(fifi->UseOnce);
    EXPECT_FALSE(b->FifiTricked);
    EXPECT_FLOAT_EQ(run->position().x, 3);
}

}  // namespace
