/*
 * Starts one action of a frozen routine and checks what the start rules did to the index, the
 * flags and the characters. Each table case gets a fresh Routine, lets setup mark an item, starts
 * at a chosen index and then compares the outcome. The routine publishes a fake referee as the
 * current game and withdraws it on destruction, so two routines must not be alive at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../support/FakeReferee.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/characters/Grumbold.h"
#include "game/items/named/NamedRooms.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionUse.h"
#include "game/world/Item.h"

using namespace zdr;

namespace {

// Grumbold's routine of five items, frozen so that StartNextAction only
// applies its rules: what each rule changes is read off the routine.
struct Routine {
    engine::Scene scene{"Rules"};
    Grumbold* grumbold = nullptr;
    ActionManager* manager = nullptr;
    std::vector<Item*> items;

    Routine() {
        RegisterNamedRooms();
        auto* referee = scene.CreateObject("GameInfo").AddComponent<testsupport::FakeReferee>();
        IGameInfo::SetCurrent(referee);
        engine::GameObject& g = scene.CreateObject("Grumbold");
        grumbold = g.AddComponent<Grumbold>();
        referee->grumbold = grumbold;
        manager = g.AddComponent<ActionManager>();
        manager->Owner = grumbold;
        grumbold->ActionManager = manager;
        for (const char* name : {"Sofa", "Gramophone", "Lamp", "Iron", "Bed"}) {
            Item* item = scene.CreateObject(name).AddComponent<Item>();
            // All the actions sit on Grumbold's own object, and action k uses items[k]: 0 is the
            // sofa, 1 the gramophone, 2 the lamp, 3 the iron and 4 the bed.
            auto* use = g.AddComponent<RoutineActionUse>();
            use->Item = item;
            manager->Actions.emplace_back(use);
            items.push_back(item);
        }
        manager->Frozen = true;
    }
    // The destructor body runs before the members are destroyed, so the current game is cleared
    // while the scene and its referee still exist.
    ~Routine() { IGameInfo::SetCurrent(nullptr); }
    int StartAt(int index) {
        // The index names the action about to start. What comes back is the index after the rules:
        // 3 stays 3 when none applies, and becomes 4 when one action is skipped.
        manager->ActiveActionIndex = index;
        manager->StartNextAction();
        return manager->ActiveActionIndex;
    }
};

TEST(StartRules, EachNamedRuleMovesTheRoutineAsItSays) {
    struct Case {
        const char* what;
        std::function<void(Routine&)> setup;
        int startAt;
        int expectedIndex;
        std::function<void(Routine&)> check;
    };
    // The gramophone is looked for two places back: a start at 3 finds action 1 and moves on to 4.
    // A start at 2 would find action 0, and the first action is left out.
    const Case cases[] = {
        {"no rule applies", [](Routine&) {}, 3, 3, nullptr},
        {"the gramophone, tricked two actions back, skips one",
         [](Routine& r) { r.items[1]->NextActionAfterGramaphoneTricked = true; }, 3, 4,
         [](Routine& r) { EXPECT_FALSE(r.items[1]->NextActionAfterGramaphoneTricked) << "once only"; }},
        {"the gramophone as the first action counts for nothing",
         [](Routine& r) { r.items[0]->NextActionAfterGramaphoneTricked = true; }, 2, 2, nullptr},
        {"the iron far into the day sends him back to the loop start",
         [](Routine& r) {
             // Six bed actions go in at the front, which pushes the iron from action 3 to action
             // 9. The items list is not touched, so items[3] is still the iron.
             for (int k = 0; k < 6; ++k) {
                 auto* use = r.grumbold->gameObject().AddComponent<RoutineActionUse>();
                 use->Item = r.items[4];
                 r.manager->Actions.insert(r.manager->Actions.begin(), engine::Ref<RoutineActionUse>(use));
             }
             r.items[3]->ChangeIronRoutine = true;  // the iron is now action 9
             // A loop start of 1 tells a return to the loop start apart from a plain reset to
             // action 0.
             r.manager->ActionStartIndex = 1;
         },
         9, 1, [](Routine& r) { EXPECT_FALSE(r.items[3]->ChangeIronRoutine); }},
        {"the iron early in the day changes nothing", [](Routine& r) { r.items[3]->ChangeIronRoutine = true; }, 3,
         3, [](Routine& r) { EXPECT_TRUE(r.items[3]->ChangeIronRoutine); }},
        {"after an item that let him ignore Pranko he watches again",
         [](Routine& r) {
             // The lamp is action 2, the one just before the start at 3, so its flag decides what
             // happens to Grumbold's own.
             r.items[2]->IgnorePrankoWhenUse = true;
             r.grumbold->IgnorePranko = true;
         },
         3, 3, [](Routine& r) { EXPECT_FALSE(r.grumbold->IgnorePranko); }},
        {"a one-shot action is gone once used",
         [](Routine& r) { r.manager->Actions[2]->RemoveActionAfterUse = true; }, 3, 2,
         [](Routine& r) {
             // Removing action 2 moves the iron from 3 down to 2. The index has to drop with it,
             // or the start would land on the bed and skip the iron.
             ASSERT_EQ(r.manager->Actions.size(), 4u);
             EXPECT_EQ(r.manager->ItemOfAction(2), r.items[3]);
         }},
        {"a final position from the last item puts him there",
         [](Routine& r) {
             r.items[2]->UseFinalPositionsInBeginning = true;
             r.items[2]->FinalDeltaLocationNormal = {4, -1, 0};
             r.items[2]->ExactPositionNormal = true;
         },
         3, 3, [](Routine& r) { EXPECT_EQ(r.grumbold->position().x, 4); }},
        {"what the last item hid is shown again",
         [](Routine& r) {
             // The sofa is hidden by hand because no use of the lamp has run here to hide it.
             r.items[2]->HideObjectDuringAnimation = r.items[0];
             r.items[0]->SetObjectHidden(true);
         },
         3, 3, [](Routine& r) { EXPECT_FALSE(r.items[0]->IsHidden); }},
    };
    for (const Case& c : cases) {
        Routine r;
        c.setup(r);
        EXPECT_EQ(r.StartAt(c.startAt), c.expectedIndex) << c.what;
        // A case with nothing more to check passes nullptr, which gives an empty function, and
        // calling that would throw.
        if (c.check) {
            SCOPED_TRACE(c.what);
            c.check(r);
        }
    }
}

TEST(StartRules, AKidsItemWithoutAKidLeavesTheDayAsItIs) {
    Routine r;
    // The rename comes after the routine is built, so action 3 now answers to the new name while
    // the scene holds no kid. The start must still go through and keep its index.
    r.items[3]->gameObject().SetName("Rake");
    EXPECT_EQ(r.StartAt(3), 3);
}

TEST(StartRules, WithoutAGrumboldInTheLevelTheRulesOnHimAreSkipped) {
    Routine r;
    // Only the current game is withdrawn; Grumbold still exists and still owns the manager. His x
    // therefore shows whether a rule reached him in spite of that.
    IGameInfo::SetCurrent(nullptr);
    r.items[2]->UseFinalPositionsInBeginning = true;
    r.items[2]->FinalDeltaLocationNormal = {4, -1, 0};
    r.items[2]->IgnorePrankoWhenUse = true;
    EXPECT_EQ(r.StartAt(3), 3);
    EXPECT_NE(r.grumbold->position().x, 4);
}

}  // namespace
