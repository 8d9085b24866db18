#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptWorld.h"

#include "engine/core/Log.h"
#include "game/items/TrickItem.h"
#include "game/routine/RoutineActionUse.h"
#include "game/scripts/BirdMovementBehavior.h"
#include "game/scripts/SandCastleBehavior.h"
#include "game/world/IItemKid.h"

namespace {

using scripttest::ScriptWorld;

// The kid as the castle sees it: it only counts its tears.
class CryingKid : public zdr::Pawn, public zdr::IItemKid {
public:
    int tears = 0;
    void RequestCrying() override {}
    void RequestRemote() override {}
    void RequestDefault() override {}
    void StartCrying() override { ++tears; }
    void PlayCastleUse(zdr::KidUse) override {}
};

// Grumbold with a day of `actions` visits, the castle behaviour on him.
struct CastleWorld : ScriptWorld {
    explicit CastleWorld(int actions) {
        for (int i = 0; i < actions; ++i) {
            auto* a = grumbold->gameObject().AddComponent<zdr::RoutineActionUse>();
            a->Item = fridge;
            grumbold->manager->Actions.emplace_back(a);
        }
        grumbold->manager->ActiveActionIndex = actions > 4 ? 4 : 0;
        kid = game->gameObject().scene().CreateObject("Kid").AddComponent<CryingKid>();
        b = grumbold->gameObject().AddComponent<zdr::SandCastleBehavior>();
        b->DestroyCastleAnimation = zdr::AnimationState::SandCastleFall;
        b->Kid = kid;
        b->Grumbold = grumbold;
        b->BeachLogo = fridge;
        b->SandCastle = cupboard;
    }
    CryingKid* kid = nullptr;
    zdr::SandCastleBehavior* b = nullptr;
};

// The logo turns back into a locked castle, he steps back, and his visit to
// the castle leaves his day; flattening it makes the kid cry.
TEST(SandCastleBehavior, TheLogoBecomesALockedCastleAndHisVisitGoes) {
    CastleWorld w(6);
    w.b->PlayAnimation("SandCastleFall");
    EXPECT_EQ(w.kid->tears, 1);
    w.cupboard->SetObjectHidden(true);
    w.grumbold->SetPosition({4, 0, 0});
    w.b->PlayAnimation("BeachLogo");
    EXPECT_TRUE(w.fridge->IsHidden);
    EXPECT_FALSE(w.cupboard->IsHidden);
    EXPECT_TRUE(w.b->IsBeachLogoAnim);
    w.b->PlayAnimation("AngryHard");
    EXPECT_FALSE(w.fridge->IsHidden) << "the logo is back";
    EXPECT_TRUE(w.cupboard->Locked);
    EXPECT_FLOAT_EQ(w.grumbold->position().x, 1.5f);
    EXPECT_EQ(w.grumbold->manager->Actions.size(), 5u);
    EXPECT_EQ(w.grumbold->manager->ActiveActionIndex, 3);
}

// A day too short to have the castle visit keeps every action, with a
// warning, instead of reading past its end.
TEST(SandCastleBehavior, AShortDayKeepsItsActions) {
    CastleWorld w(3);
    engine::LogCapture log;
    w.b->PlayAnimation("BeachLogo");
    w.b->PlayAnimation("Stand_Down");
    EXPECT_EQ(w.grumbold->manager->Actions.size(), 3u);
    EXPECT_EQ(w.grumbold->manager->ActiveActionIndex, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no action 4"));
    EXPECT_TRUE(w.cupboard->Locked) << "the castle is still locked";
}

// A bird on the hall's rail: the glass is the cupboard, the dead bird the
// fridge.
struct BirdWorld : ScriptWorld {
    BirdWorld() {
        auto& go = game->gameObject().scene().CreateObject("Bird");
        go.SetPosition({0, 0, 0});
        bird = go.AddComponent<zdr::TrickItem>();
        bird->Zone = kitchen;
        auto& glassObject = game->gameObject().scene().CreateObject("Glass");
        glass = glassObject.AddComponent<zdr::TrickItem>();
        b = go.AddComponent<zdr::BirdMovementBehavior>();
        b->Bird = bird;
        b->Glass = glass;
        b->BirdDead = fridge;
        b->DelayTimeToMove = 0.5f;
        b->Speed = 2;
        b->StartPosition = {0, 0, 0};
        b->EndPosition = {-2, 0, 0};
        b->EndPositionTricked = {1, 0, 0};
        fridge->gameObject().SetActive(false);
    }
    zdr::TrickItem* bird = nullptr;
    zdr::TrickItem* glass = nullptr;
    zdr::BirdMovementBehavior* b = nullptr;
};

// Pranko comes into its zone: half a second later the bird sets off and
// flies every frame until it is away; once nobody is there it comes back
// the same way.
TEST(BirdMovementBehavior, FliesOffAfterItsDelayAndComesBackWhenTheZoneIsEmpty) {
    BirdWorld w;
    w.Frame();
    w.pranko->Zone = w.kitchen;
    w.Frame(24);
    EXPECT_FLOAT_EQ(w.bird->position().x, 0) << "still waiting out its delay";
    EXPECT_TRUE(w.b->FirstTime);
    w.Frame(3);
    EXPECT_LT(w.bird->position().x, 0);
    w.Frame(60);
    EXPECT_NEAR(w.bird->position().x, -2, 1e-5);
    EXPECT_TRUE(w.b->CanGoBack);
    w.pranko->Zone = w.hall;
    w.Frame(90);
    EXPECT_NEAR(w.bird->position().x, 0, 1e-5);
    EXPECT_TRUE(w.b->CanLeave);
    EXPECT_FALSE(w.b->StopNow);
}

// With the glass tricked, the visit after its return sends it to the tricked
// end, and two seconds after it gets there the dead bird takes its place.
TEST(BirdMovementBehavior, AfterTheGlassTheBirdDropsDead) {
    BirdWorld w;
    w.glass->Tricked = true;
    w.Frame();
    w.pranko->Zone = w.kitchen;
    w.Frame(90);
    w.pranko->Zone = w.hall;
    w.Frame(90);
    ASSERT_TRUE(w.b->StopNow);
    w.pranko->Zone = w.kitchen;
    w.Frame(60);
    EXPECT_NEAR(w.bird->position().x, 1, 1e-5);
    EXPECT_TRUE(w.bird->gameObject().activeSelf());
    w.Frame(101);
    EXPECT_FALSE(w.bird->gameObject().activeSelf());
    EXPECT_TRUE(w.fridge->gameObject().activeSelf());
}

}  // namespace
