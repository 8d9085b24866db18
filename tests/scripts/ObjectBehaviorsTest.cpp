/*
 * Checks the small behaviours that hang on a character and react to what he plays or uses: an item
 * hidden or shown, a vacuum's dust, a washbucket, a halt, a search report. Each test builds a
 * world, adds the behaviour to a character, links its items and runs a frame, which hands the
 * scene to the runtime. After that the tests call PlayAnimation, OnAdvanceFrame or InternalUse
 * themselves, so no real animation has to reach the right moment. The order of these calls
 * matters, as a check builds on the state the earlier calls left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScriptWorld.h"

#include "../support/TestAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/animation/ItemAnimationController.h"
#include "game/items/SearchBehavior.h"
#include "game/items/SearchItem.h"
#include "game/items/TrickItem.h"
#include "game/scripts/MugBehavior.h"
#include "game/scripts/Pranko114Behavior.h"
#include "game/scripts/ToiletBehavior.h"
#include "game/scripts/VacuumBehavior.h"
#include "game/scripts/WashbucketBehavior.h"
#include "game/world/Inventory.h"

namespace {

using scripttest::ScriptWorld;
using zdr::AnimationState;
using zdr::ItemAnimationState;

// The script house, Grumbold upstairs so he catches nobody, and a thing with
// a pick box and a look of the states the vacuum plays.
class ThingWorld : public ScriptWorld {
public:
    ThingWorld() {
        grumbold->Zone = kitchen;
        auto& go = grumbold->gameObject().scene().CreateObject("Thing");
        go.AddComponent<engine::BoxCollider>();
        thing = go.AddComponent<zdr::Item>();
        thing->Zone = hall;
        look = go.AddComponent<zdr::ItemAnimationController>();
        // One look for each state the vacuum test asks about, so that IsPlaying has an animation
        // to tell apart in each case.
        for (ItemAnimationState s : {ItemAnimationState::VacuumNormal, ItemAnimationState::CarpetDust,
                                     ItemAnimationState::CarpetDustVacuum})
            look->Animations.push_back(testsupport::TwoFrameLook(s));
        // Item and controller point at each other, and both links are set by hand here.
        look->Owner = thing;
        thing->AnimController = look;
    }
    // Shown and clickable.
    bool Shown() const { return !thing->IsHidden && thing->GetCollider() && thing->GetCollider()->enabled(); }

    zdr::Item* thing = nullptr;
    zdr::ItemAnimationController* look = nullptr;
};

// Fixed-frame hooks hide and show a thing with its pick box each time their
// animation passes the frame, and only in that animation.
TEST(ObjectBehaviors, FrameHooksHideAndShowTheirThingAtTheirFramesOnly) {
    struct Step {
        const char* anim;
        int frame;
        bool shown;  // afterwards
    };
    // The steps of a case run in order on one world, so `shown` is the state after all steps so
    // far, not the effect of one step alone.
    struct Case {
        const char* behaviour;
        std::vector<Step> steps;
    };
    // The wrong-animation steps are placed where a slip would show. The mug is hidden at frame 25
    // of the idle, so frame 57 of the use or of the tricked idle must leave it hidden, and frame
    // 57 of the idle brings it back. The chili paper has its own frame: hidden at 100 by the plain
    // animation, it stays hidden at chili frame 120 and returns at 180.
    const std::vector<Case> cases = {
        {"Mug",
         {{"N2TrickItemIdleNormal", 24, true}, {"N2TrickItemIdleNormal", 25, false}, {"N2TrickItemIdleNormal", 57, true},
          {"N2TrickItemIdleNormal", 25, false}, {"N2TrickItemUseNormal", 57, false},
          {"N2TrickItemIdleTricked", 57, false}, {"N2TrickItemIdleNormal", 57, true},
          {"N2TrickItemIdleTricked", 15, false}}},
        {"Toilet",
         {{"RiceToiletPaper", 100, false}, {"RiceToiletPaper", 120, true}, {"RiceToiletPaper", 100, false},
          {"RiceToiletPaperChili", 120, false}, {"RiceToiletPaperChili", 180, true},
          {"RiceToiletPaperChili", 100, true}, {"Stand_Down", 120, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // A fresh world for each case, so the second behaviour does not start with the thing
        // hidden by the first.
        ThingWorld w;
        zdr::ActorBehavior* b = nullptr;
        if (std::string(c.behaviour) == "Mug") {
            auto* m = w.grumbold->gameObject().AddComponent<zdr::MugBehavior>();
            m->Mug = w.thing;
            b = m;
        } else {
            auto* t = w.grumbold->gameObject().AddComponent<zdr::ToiletBehavior>();
            t->Paper = w.thing;
            b = t;
        }
        w.Frame();
        for (const Step& s : c.steps) {
            SCOPED_TRACE(std::string(s.anim) + " " + std::to_string(s.frame));
            // The name goes in before the frame number, because the same number means different
            // things in different animations.
            b->PlayAnimation(s.anim);
            b->OnAdvanceFrame(s.frame);
            EXPECT_EQ(w.Shown(), s.shown);
        }
    }
}

// The vacuum listens only while enabled: once the dust has blown out, the
// dust follows his cleaning, and his walk off to the right puts the vacuum
// away and ends the behaviour for good.
TEST(ObjectBehaviors, TheVacuumDustFollowsHisCleaningUntilHeWalksOff) {
    ThingWorld w;
    auto* b = w.grumbold->gameObject().AddComponent<zdr::VacuumBehavior>();
    b->Vacuum = w.thing;
    w.Frame();
    // Hidden by hand, so that the dust coming out at frame 8 is a visible change.
    w.look->Hidden = true;
    b->PlayAnimation("VacuumLoop");  // not dirty yet
    b->OnAdvanceFrame(8);
    EXPECT_FALSE(w.look->IsPlaying(ItemAnimationState::CarpetDust));
    b->PlayAnimation("VacuumDustExplosion");
    // Frame 7 is one short of the hook and frame 8 is on it, which pins the exact frame.
    b->OnAdvanceFrame(7);
    EXPECT_TRUE(w.look->Hidden);
    b->OnAdvanceFrame(8);
    EXPECT_FALSE(w.look->Hidden);
    EXPECT_TRUE(w.look->IsPlaying(ItemAnimationState::CarpetDust));
    b->PlayAnimation("AngryHard");
    EXPECT_TRUE(w.look->IsPlaying(ItemAnimationState::CarpetDustVacuum));
    b->PlayAnimation("VacuumLoop");
    EXPECT_TRUE(w.look->IsPlaying(ItemAnimationState::CarpetDust));
    b->PlayAnimation("Walk_Right");
    EXPECT_FALSE(b->enabled());
    EXPECT_TRUE(w.look->IsPlaying(ItemAnimationState::VacuumNormal));
    EXPECT_TRUE(w.look->Hidden);
    // The two animations that started and changed the dust above are played again, and the look
    // must stay as the walk left it.
    b->PlayAnimation("VacuumDustExplosion");
    b->PlayAnimation("AngryHard");
    EXPECT_TRUE(w.look->IsPlaying(ItemAnimationState::VacuumNormal));
}

// Three animations drive three separate steps: FixLow brings the bucket, TakeLow the cloth, and
// Hello gives the shower Zorna's animations.
TEST(ObjectBehaviors, TheWashbucketComesOutOnceAndTheLastStepSendsZornaUnderTheShower) {
    ThingWorld w;
    auto& showerObject = w.grumbold->gameObject().scene().CreateObject("Shower");
    auto* shower = showerObject.AddComponent<zdr::TrickItem>();
    shower->GrumboldUseAnimation = std::make_shared<std::vector<AnimationState>>(std::vector{AnimationState::FixMid});
    auto& bucket = w.grumbold->gameObject().scene().CreateObject("Washbucket");
    auto& cloth = w.grumbold->gameObject().scene().CreateObject("Cloth");
    // Both start switched off, so that a step which brings one out can be told from one that does
    // nothing.
    bucket.SetActive(false);
    cloth.SetActive(false);
    auto* b = w.grumbold->gameObject().AddComponent<zdr::WashbucketBehavior>();
    b->Washbucket = &bucket;
    b->Cloth = &cloth;
    b->Shower = shower;
    // The behaviour holds enum values while the test plays names, so this also checks that the two
    // are matched.
    b->BucketAnimation = AnimationState::FixLow;
    b->ClothAnimation = AnimationState::TakeLow;
    b->EndAnimation = AnimationState::Hello;
    w.Frame();
    b->PlayAnimation("Stand_Down");
    EXPECT_FALSE(bucket.activeSelf() || cloth.activeSelf());
    b->PlayAnimation("FixLow");
    EXPECT_TRUE(bucket.activeSelf());
    EXPECT_EQ(shower->GrumboldPrimeAnimation, shower->GrumboldUseAnimation);  // shared, not copied
    // The bucket step disables the behaviour, yet the cloth and shower steps below still answer
    // PlayAnimation. Being disabled keeps only the bucket from coming out again.
    EXPECT_FALSE(b->enabled());
    // Put away by hand, since a second showing of an active bucket could not be seen.
    bucket.SetActive(false);
    b->PlayAnimation("FixLow");  // only once
    EXPECT_FALSE(bucket.activeSelf());
    b->PlayAnimation("TakeLow");
    EXPECT_TRUE(cloth.activeSelf());
    b->PlayAnimation("Hello");
    // An assert, because the next line dereferences the pointer.
    ASSERT_TRUE(shower->ZornaUseAnimation);
    EXPECT_EQ(*shower->ZornaUseAnimation,
              (std::vector{AnimationState::ZornaShipShowerEnter, AnimationState::ZornaShipShowerIdle}));
}

TEST(ObjectBehaviors, TheWhistleStopsPrankosWalk) {
    ThingWorld w;
    auto* b = w.pranko->gameObject().AddComponent<zdr::Pranko114Behavior>();
    w.Frame();
    // A speed other than zero, so that the zero after the whistle proves he was stopped.
    w.pranko->Velocity = {1, 0, 0};
    b->PlayAnimation("Walk_Left");
    EXPECT_FALSE(w.pranko->MovementPaused);
    b->PlayAnimation("Whistle");
    EXPECT_TRUE(w.pranko->MovementPaused);
    EXPECT_EQ(w.pranko->Velocity.x, 0);
}

// Keeps the items in the order they are reported, duplicates included, so a report too many fails
// the comparison as surely as a missing one.
class SearchRecorder : public zdr::SearchBehavior {
public:
    void OnSearchItemUsed(zdr::SearchItem* item) override { searched.push_back(item); }
    std::vector<zdr::SearchItem*> searched;
};

TEST(ObjectBehaviors, PrankosSearchBehaviourHearsOfEveryContainerHeEmpties) {
    ThingWorld w;
    auto& binObject = w.grumbold->gameObject().scene().CreateObject("Bin");
    auto* bin = binObject.AddComponent<zdr::SearchItem>();
    bin->Zone = w.hall;
    bin->Pranko = w.pranko;
    auto soap = std::make_shared<zdr::Inventory>();
    soap->Type = zdr::InventoryType::IT_Soap;
    bin->InventoryItems = {soap};
    auto* recorder = w.pranko->gameObject().AddComponent<SearchRecorder>();
    w.Frame();
    // With no behaviour set the use must still work, and it leaves no record.
    bin->InternalUse();  // no behaviour yet
    w.pranko->SearchBehavior = recorder;
    // Filled again, because the use above took the soap. Of the three uses only the next one has
    // both a listener and something to take, so the bin is recorded once.
    bin->InventoryItems = {soap};
    bin->InternalUse();
    bin->InternalUse();  // empty now: nothing taken
    EXPECT_EQ(recorder->searched, std::vector<zdr::SearchItem*>{bin});
}

}  // namespace
