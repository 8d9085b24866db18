/*
 * Checks how Grumbold's anger changes particular named items, and what he and Zorna do once it
 * starts or ends. Each table row builds its own AngerHouse, so nothing a row changes can reach the
 * next one. A row sets its trick flags and links on the scene after Begin has run, then calls
 * PlayAngryAnimation or OnAnimationSequenceEnded directly, without playing frames up to that
 * moment. The outcome is read from the items, their animation controllers and the two action
 * managers.
 */
#include <gtest/gtest.h>

#include <functional>

#include "NamedScene.h"
#include "game/animation/ItemAnimationController.h"
#include "game/items/TrickItem.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionSurpriseFar.h"
#include "game/routine/RoutineActionUse.h"
#include "game/routine/RoutineActionWaitInFear.h"

namespace {

using namedtest::NamedScene;
using zdr::Item;
using zdr::TrickItem;
using I = zdr::ItemAnimationState;

// The house with Grumbold's and Zorna's routines handed to them.
struct AngerHouse {
    // The routines and the two special actions are attached before Begin, so the scene starts with
    // both pawns already linked. Each manager needs the link both ways: the pawn points at its
    // manager, and the manager's Owner points back at the pawn.
    AngerHouse() : house("AngerRules") {
        grumboldRoutine = &house.In<zdr::ActionManager>("GrumboldRoutine");
        zornaRoutine = &house.In<zdr::ActionManager>("ZornaRoutine");
        auto* grumbold = house.world->grumbold;
        grumbold->ActionManager = grumboldRoutine;
        grumbold->SurpriseActionFar = &house.In<zdr::RoutineActionSurpriseFar>("GrumboldRoutine/Surprise");
        grumbold->WaitInFearAction = &house.In<zdr::RoutineActionWaitInFear>("GrumboldRoutine/Fear");
        grumboldRoutine->Owner = grumbold;
        house.world->zorna->ActionManager = zornaRoutine;
        zornaRoutine->Owner = house.world->zorna;
        house.Begin("House");
    }
    NamedScene house;
    // Both point at components of the scene behind house, so they are only usable as long as this
    // struct lives.
    zdr::ActionManager* grumboldRoutine = nullptr;
    zdr::ActionManager* zornaRoutine = nullptr;
};

// As his anger starts, the names change what shows: the chef's pan goes
// (before the object hidden during his use comes back, so that one wins), the
// assembly book brings its chair back, the live bull shows its trick in front
// with its rider, and the foot stool's trick is over.
TEST(AngerNames, AsHisAngerStartsTheNamedItemsChangeWhatShows) {
    struct Case {
        const char* item;
        // Runs after the item is marked as tricked and before the anger starts, so a row can
        // remove or add a link that the rule depends on; check runs straight after the anger
        // starts.
        std::function<void(AngerHouse&)> before;
        std::function<void(AngerHouse&)> check;
    };
    const Case cases[] = {
        {"Chef", [](AngerHouse&) {},
         [](AngerHouse& h) { EXPECT_TRUE(h.house.In("Pan").IsHidden) << "the pan is put away"; }},
        {"Chef",
         [](AngerHouse& h) { h.house.In<TrickItem>("Chef").ActivateItemTrick.reset(); },
         [](AngerHouse& h) { EXPECT_FALSE(h.house.In("Pan").IsHidden) << "without a second trick it stays"; }},
        {"Chef",
         [](AngerHouse& h) {
             auto& chef = h.house.In<TrickItem>("Chef");
             // The pan is now both the thing put away and the thing brought back. Its final state
             // therefore shows the order: hidden first and shown second leaves it visible, the
             // other way round would leave it hidden.
             chef.HideObjectDuringAnimation = &h.house.In("Pan");
         },
         [](AngerHouse& h) { EXPECT_FALSE(h.house.In("Pan").IsHidden) << "shown again after it was put away"; }},
        {"ChairAssemblyBook", [](AngerHouse& h) { h.house.In("ChairAssembly").SetObjectHidden(true); },
         [](AngerHouse& h) { EXPECT_FALSE(h.house.In("ChairAssembly").IsHidden) << "the chair is back"; }},
        {"LiveBull", [](AngerHouse&) {},
         [](AngerHouse& h) {
             // The row angers him at LiveBull, but the look is expected on a second item,
             // BullTrick.
             auto& shown = h.house.In<TrickItem>("BullTrick");
             EXPECT_EQ(shown.IdleNormal, I::N2TrickItemUseTricked);
             EXPECT_EQ(shown.AnimController->AnimState(), I::N2TrickItemUseTricked);
             EXPECT_EQ(shown.AnimController->AnimationGUIDepth, static_cast<int>(zdr::GUIDepth::ItemsFront));
             EXPECT_TRUE(h.house.world->scene().Find("Rider")->activeSelf()) << "the rider comes";
         }},
        {"MumStatueFootStool", [](AngerHouse&) {},
         [](AngerHouse& h) { EXPECT_FALSE(h.house.In("MumStatueFootStool").Tricked); }},
        {"Vase", [](AngerHouse&) {}, [](AngerHouse& h) { EXPECT_TRUE(h.house.In("Vase").Tricked) << "other tricks stay set"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        AngerHouse h;
        Item& item = h.house.In(c.item);
        // The flags are set by hand instead of through Use, so no trick animation has run before
        // and the change seen in check comes from the anger alone.
        item.Tricked = item.GotTricked = true;
        c.before(h);
        h.house.world->grumbold->PlayAngryAnimation(&item);
        c.check(h);
    }
}

// Zorna sent to hit him over a trick: the item of her routine action shows
// it, when it has a look for that. Mother sent instead changes nothing there.
TEST(AngerNames, ZornaSentToHitHimLeavesHerItemShowingIt) {
    struct Case {
        const char* what;
        bool zornaHits;
        // Copied to the mirror's ChangeItemAnimationWhenAffected. The second row turns it off
        // while Zorna still hits, which separates this condition from the choice of who comes.
        bool mirrorHasLook;
        bool shows;
    };
    const Case cases[] = {
        {"Zorna hits him", true, true, true},
        {"Zorna hits him, the mirror has no such look", true, false, false},
        {"Mother hits him", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AngerHouse h;
        auto& world = *h.house.world;
        auto& vase = h.house.In<TrickItem>("Vase");
        auto& mirror = h.house.In<TrickItem>("Mirror");
        mirror.ChangeItemAnimationWhenAffected = c.mirrorHasLook;
        vase.Tricked = vase.GotTricked = true;
        // The cast gives both branches of the conditional a common type, since Zorna and Mother
        // are pointers to different classes.
        vase.PawnToAffectWhenTricked = c.zornaHits ? static_cast<zdr::Pawn*>(world.zorna) : world.mother;
        world.grumbold->PlayAngryAnimation(&vase);
        EXPECT_EQ(world.grumbold->ItemToIgnoreNextTime.get(), &vase) << "his anger waits for the hit";
        // Compared as a yes or no, so the rows that expect no change only demand that this one
        // look is absent, whatever else the mirror shows.
        EXPECT_EQ(mirror.AnimController->AnimState() == I::N2TrickItemExtra3, c.shows);
    }
}

// After his anger at the dog he turns to the dirt it left in his zone, once:
// only a set carpet, only after an anger that began with the dog's "Angry".
TEST(AngerNames, AfterHisAngerAtTheDogHeTurnsToTheDirtItLeft) {
    struct Case {
        const char* what;
        const char* item;
        bool carpetSet, angerStarted, angryFirst;
        bool turns;
    };
    const Case cases[] = {
        {"the dog, the carpet set", "Dog", true, true, true, true},
        {"the carpet not set", "Dog", false, true, true, false},
        {"no anger at the dog began", "Dog", true, false, true, false},
        {"the dog's surprise does not begin angry", "Dog", true, true, false, false},
        {"another item", "Vase", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AngerHouse h;
        auto& world = *h.house.world;
        auto& at = h.house.In<TrickItem>(c.item);
        auto& carpet = h.house.In<TrickItem>("DirtyCarpet");
        auto* visit = &h.house.In<zdr::RoutineActionUse>("GrumboldRoutine/AtTheDog");
        visit->Item = &at;
        // The second entry is Angry in each row; only the first one varies. With angryFirst false
        // the sequence is FindLeftFar, Angry, which shows that an Angry later on is not enough.
        at.SurpriseSequenceLeft = std::make_shared<std::vector<zdr::AnimationState>>(std::vector<zdr::AnimationState>{
            c.angryFirst ? zdr::AnimationState::Angry : zdr::AnimationState::FindLeftFar, zdr::AnimationState::Angry});
        carpet.Tricked = c.carpetSet;
        // Without the carpet in this list the rows that expect him not to turn would pass for the
        // wrong reason.
        ASSERT_FALSE(world.zone->NoticeOnEnterItems.empty()) << "the carpet lies in his zone";
        h.grumboldRoutine->ActiveAction = visit;
        h.grumboldRoutine->AngryAnimationStarted = c.angerStarted;
        h.grumboldRoutine->SameZone = true;
        world.grumbold->OnAnimationSequenceEnded();
        auto* surprise = world.grumbold->SurpriseActionFar.get();
        EXPECT_EQ(h.grumboldRoutine->UrgentAction.get() == surprise && surprise->Item.get() == &carpet, c.turns);
        EXPECT_EQ(world.grumbold->AdvanceToUrgentMove, c.turns);
        // The carpet plays no part here. In the row where it is not set he does not turn, yet both
        // marks are still cleared; in the row where no anger began, SameZone stays true.
        const bool cleared = c.angerStarted && c.angryFirst && std::string(c.item) == "Dog";
        EXPECT_EQ(h.grumboldRoutine->AngryAnimationStarted, c.angerStarted && !cleared);
        EXPECT_EQ(h.grumboldRoutine->SameZone, !cleared);
    }
}

}  // namespace
