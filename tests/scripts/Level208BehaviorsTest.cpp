#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptWorld.h"
#include "../support/TestAnimation.h"

#include "engine/physics/BoxCollider.h"
#include "game/animation/ItemAnimationController.h"
#include "game/items/TrickItem.h"
#include "game/scripts/Level208Behaviors.h"

namespace {

using scripttest::ScriptWorld;

// The bazaar's cow with its primed look, and its crap with a pick box.
struct BazaarWorld : ScriptWorld {
    BazaarWorld() {
        auto& cowObject = game->gameObject().scene().CreateObject("Cow");
        cow = cowObject.AddComponent<zdr::TrickItem>();
        look = cowObject.AddComponent<zdr::ItemAnimationController>();
        look->Animations.push_back(testsupport::TwoFrameLook(zdr::ItemAnimationState::N2TrickItemPrimedNormal));
        look->Animations.push_back(testsupport::TwoFrameLook(zdr::ItemAnimationState::N2TrickItemIdleNormal));
        cow->AnimController = look;
        auto& crapObject = game->gameObject().scene().CreateObject("CowCrap");
        crap = crapObject.AddComponent<zdr::Item>();
        box = crapObject.AddComponent<engine::BoxCollider>();
        box->SetEnabled(false);
        b = grumbold->gameObject().AddComponent<zdr::Level208Behaviors>();
        b->Cow = cow;
        b->CowCrap = crap;
        b->HotShoe = fridge;
        b->Drain = cupboard;
    }
    // The cow's primed look standing at this sheet frame and pattern place.
    void CowAt(int sheetFrame, int patternIndex) {
        look->CurrentAnimation = &look->Animations[0];
        look->CurrentAnimation->CurrentFrame = sheetFrame;
        look->CurrentAnimation->CurrentFrameIndex = patternIndex;
    }
    zdr::TrickItem* cow = nullptr;
    zdr::ItemAnimationController* look = nullptr;
    zdr::Item* crap = nullptr;
    engine::BoxCollider* box = nullptr;
    zdr::Level208Behaviors* b = nullptr;
};

// The crap drops at the cow's sheet frame 27, whatever place that frame has
// in the look's pattern; once picked up (its box off) the next 27 drops it again.
TEST(Level208Behaviors, TheCowCrapsAtItsSheetFrame) {
    BazaarWorld w;
    w.CowAt(3, 27);
    w.b->OnAdvanceFrame(27);
    EXPECT_FALSE(w.box->enabled()) << "frame index 27 is not sheet frame 27";
    w.CowAt(27, 3);
    w.b->OnAdvanceFrame(3);
    EXPECT_TRUE(w.box->enabled());
    w.b->OnAdvanceFrame(3);
    EXPECT_TRUE(w.box->enabled());
    w.box->SetEnabled(false);  // Pranko has taken it
    w.CowAt(5, 5);
    w.b->OnAdvanceFrame(5);
    EXPECT_TRUE(w.b->CowCrapAux1);
    w.CowAt(27, 27);
    w.b->OnAdvanceFrame(27);
    EXPECT_TRUE(w.box->enabled());
}

// What his animations hide comes back at the next one: the shoe after he
// takes it off, the drain after his jump (which brings the shoe out).
TEST(Level208Behaviors, HiddenThingsComeBackAtTheNextAnimation) {
    BazaarWorld w;
    w.b->PlayAnimation("ShoeOff");
    EXPECT_TRUE(w.fridge->IsHidden);
    w.b->PlayAnimation("Walk_Left");
    EXPECT_FALSE(w.fridge->IsHidden);
    w.b->PlayAnimation("DrainJump");
    EXPECT_TRUE(w.cupboard->IsHidden);
    EXPECT_FALSE(w.fridge->IsHidden);
    w.b->PlayAnimation("AngryHard");
    EXPECT_FALSE(w.cupboard->IsHidden);
    w.b->PlayAnimation("CowCrash");
    EXPECT_TRUE(w.cow->IsHidden);
    w.b->PlayAnimation("CowRide");
    EXPECT_FALSE(w.cow->IsHidden);
    w.b->PlayAnimation("Stand_Down");
    EXPECT_TRUE(w.b->CowGetUpAux1) << "the cow is up for good";
}

}  // namespace
