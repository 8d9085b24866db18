/*
 * Follows two effects that Grumbold's routine has outside itself: the offers of alternate text
 * that reach the level script, and his fall from the tutorial's rail. The referee of each test
 * world records the offers in order, so comparing the whole list checks both their cause and their
 * number. RoutineOf supplies the actions, and the tests then end a use or a reaction by calling
 * its end directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ItemWorld.h"
#include "game/items/TrickItem.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionUse.h"

namespace {

using itemtest::ItemWorld;
using zdr::ScriptAlternateCause;

// Gives `pawn` a manager whose routine is one use action of `item` each.
zdr::ActionManager& RoutineOf(zdr::Pawn& pawn, const std::vector<zdr::Item*>& items) {
    // The manager learns its pawn and the actions learn their manager, but the pawn's own
    // ActionManager is left alone. A test that goes through the pawn must set it, as the fall test
    // does.
    auto* manager = pawn.gameObject().AddComponent<zdr::ActionManager>();
    manager->Owner = &pawn;
    for (zdr::Item* item : items) {
        auto* a = pawn.gameObject().AddComponent<zdr::RoutineActionUse>();
        a->Item = item;
        a->ActionManager = manager;
        manager->Actions.emplace_back(a);
    }
    return *manager;
}

// The level script hears of Grumbold's tricks and of the end of his own use
// actions; another character's use ending tells it nothing.
TEST(TutorialHooks, HisTricksAndTheEndsOfHisUsesOfferTheScriptItsAlternateText) {
    {
        ItemWorld w;
        auto& sofa = w.AddItem<zdr::TrickItem>("Sofa");
        sofa.CanFix = false;
        w.Begin();
        sofa.Tricked = true;
        w.grumbold->PlayAngryAnimation(&sofa);
        EXPECT_EQ(w.referee->alternateOffers, std::vector<ScriptAlternateCause>{ScriptAlternateCause::Trick});
    }
    for (bool his : {true, false}) {
        SCOPED_TRACE(his ? "Grumbold's use" : "Mother's use");
        ItemWorld w;
        zdr::Item& chair = w.AddItem("Chair");
        // Both arms are cast to the base class so that the conditional has one type and yields a
        // reference to the real pawn.
        zdr::Pawn& user = his ? static_cast<zdr::Pawn&>(*w.grumbold) : static_cast<zdr::Pawn&>(*w.mother);
        zdr::ActionManager& manager = RoutineOf(user, {&chair});
        w.Begin();
        manager.ActionAt(0)->MoveOnly = true;
        // Ending the action directly takes the place of a whole use. Mother's case expects an
        // empty list, so an offer made for just anyone would fail there.
        manager.ActionAt(0)->StopAction(false);
        const std::vector<ScriptAlternateCause> expected =
            his ? std::vector<ScriptAlternateCause>{ScriptAlternateCause::GrumboldAction}
                : std::vector<ScriptAlternateCause>{};
        EXPECT_EQ(w.referee->alternateOffers, expected);
    }
}

// The holiday tutorial's fall: when his reaction at a ZDR2Tutorial item ends
// with it and its linked trick both tricked, he lands on the deck below, in
// the room of his first action, once.
TEST(TutorialHooks, TheRailAndThePuddleTogetherPutHimOnTheDeckBelowOnce) {
    struct Case {
        const char* what;
        bool marked, railTricked, puddleTricked, linked;
        bool falls;
    };
    // Each row after the first switches off exactly one of the four conditions, so a condition
    // that is no longer checked shows up as one failing row.
    const std::vector<Case> cases = {
        {"both tricked", true, true, true, true, true},
        {"the rail alone", true, true, false, true, false},
        {"the puddle alone", true, false, true, true, false},
        {"no linked trick", true, true, true, false, false},
        {"not the tutorial's rail", false, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemWorld w;
        auto& lowerDeck = w.scene().CreateObject("LowerDeck");
        // The landing place comes from this position: x is 0.1 to the right of the deck, from -5
        // to -4.9, and y is the deck's own 1.5.
        lowerDeck.SetPosition({-5, 1.5f, 0});
        zdr::Zone* below = lowerDeck.AddComponent<zdr::Zone>();
        zdr::Item& bench = w.AddItem("Bench");
        // The bench is his first action, so its zone is what names the deck he lands on.
        bench.Zone = below;
        auto& rail = w.AddItem<zdr::TrickItem>("DeckRail", {2, 0, 0});
        auto& puddle = w.AddItem<zdr::TrickItem>("Puddle", {1, 0, 0});
        rail.ZDR2Tutorial = c.marked;
        rail.Tricked = c.railTricked;
        puddle.Tricked = c.puddleTricked;
        if (c.linked) rail.LinkedItemTrick = &puddle;
        zdr::ActionManager& manager = RoutineOf(*w.grumbold, {&bench, &rail});
        w.grumbold->ActionManager = &manager;
        w.Begin();
        // The rail must be the active action, because the end of his reaction is judged by the
        // item he is at.
        manager.ActiveAction = manager.ActionAt(1);
        const engine::Vector3 before = w.grumbold->position();
        w.grumbold->OnAnimationSequenceEnded();
        EXPECT_EQ(w.grumbold->ZDR2TutorialAux, c.falls);
        // The fall uses up the rail's mark, while a case without a fall leaves it as it was.
        EXPECT_EQ(rail.ZDR2Tutorial, c.marked && !c.falls);
        if (c.falls) {
            EXPECT_FLOAT_EQ(w.grumbold->position().x, -4.9f);
            EXPECT_FLOAT_EQ(w.grumbold->position().y, 1.5f);
            EXPECT_EQ(w.grumbold->Zone.get(), below);
            // He is put back where he stood so that a second fall would show: x would be -4.9
            // again and not the saved value.
            w.grumbold->SetPosition(before);
            w.grumbold->OnAnimationSequenceEnded();
            EXPECT_FLOAT_EQ(w.grumbold->position().x, before.x) << "he falls once";
        } else {
            EXPECT_FLOAT_EQ(w.grumbold->position().x, before.x);
            EXPECT_EQ(w.grumbold->Zone.get(), w.zone);
        }
    }
}

}  // namespace
