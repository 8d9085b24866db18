#include <gtest/gtest.h>

#include "ItemWorld.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionSurpriseFar.h"

using itemtest::ItemWorld;
using zdr::AnimationState;

namespace {

// Grumbold run over to something in his own room: his manager walks him
// there by the same-zone rule and he plays its surprise sequence.
struct RunOver {
    ItemWorld w;
    zdr::ActionManager* manager = nullptr;
    zdr::Item* target = nullptr;

    RunOver(const char* name, AnimationState first) {
        target = &w.AddItem(name, {1, 0, 0});
        target->SurpriseSequenceLeft = itemtest::Seq({first});
        manager = w.grumbold->gameObject().AddComponent<zdr::ActionManager>();
        manager->Owner = w.grumbold;
        w.grumbold->ActionManager = manager;
        auto* run = w.scene().CreateObject("RunOver").AddComponent<zdr::RoutineActionSurpriseFar>();
        run->Item = target;
        w.Begin();
        manager->ActiveAction = run;
        manager->SameZone = manager->MovementToGoalDone = manager->AngryAnimationStarted = true;
    }
};

}  // namespace

// Telling the dog off ends the run to it: the same-zone walk is over, and
// the next bark walks him over afresh. Anything else leaves the walk as it is.
TEST(ScoldingRun, TellingTheDogOffEndsTheRunToIt) {
    struct Case {
        const char* what;
        const char* name;
        AnimationState first;
        bool ends;
    };
    for (const Case& c : {Case{"the dog told off", "Dog", AnimationState::Angry, true},
                          Case{"the dog looked at", "Dog", AnimationState::FindLeftFar, false},
                          Case{"a lamp told off", "Lamp", AnimationState::Angry, false}}) {
        SCOPED_TRACE(c.what);
        RunOver r(c.name, c.first);
        EXPECT_FALSE(r.w.grumbold->OnAnimationSequenceEnded());
        EXPECT_EQ(r.manager->SameZone, !c.ends);
        EXPECT_EQ(r.manager->AngryAnimationStarted, !c.ends);
        EXPECT_EQ(r.manager->MovementToGoalDone, !c.ends) << "a second run would never walk him over";
    }
}
