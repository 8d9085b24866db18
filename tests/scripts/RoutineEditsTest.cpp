#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptWorld.h"

#include "engine/core/Log.h"
#include "game/routine/RoutineActionUse.h"
#include "game/scripts/RoutineEdits.h"

namespace {

using scripttest::ScriptWorld;

// Grumbold's routine: fridge (hall), cupboard (kitchen), a stop with no item,
// the door in no zone.
class RoutineWorld : public ScriptWorld {
public:
    RoutineWorld() {
        cupboard->Zone = kitchen;
        door->Zone = nullptr;
        for (zdr::Item* item : {static_cast<zdr::Item*>(fridge), static_cast<zdr::Item*>(cupboard),
                                static_cast<zdr::Item*>(nullptr), static_cast<zdr::Item*>(door)}) {
            auto* a = grumbold->gameObject().AddComponent<zdr::RoutineActionUse>();
            a->Item = item;
            manager().Actions.emplace_back(a);
        }
        manager().ActiveActionIndex = 2;
    }
    zdr::ActionManager& manager() { return *grumbold->manager; }
    std::vector<zdr::Item*> Items() {
        std::vector<zdr::Item*> out;
        for (auto& a : manager().Actions) out.push_back(a ? a->Item.get() : nullptr);
        return out;
    }
};

TEST(RoutineEdits, RemovingDropsOneActionAndRestartsHisCountOrRefusesAMissingIndex) {
    struct Case {
        int index;
        bool done;
    };
    for (const Case& c : std::vector<Case>{{0, true}, {3, true}, {-1, false}, {4, false}}) {
        SCOPED_TRACE(c.index);
        RoutineWorld w;
        std::vector<zdr::Item*> expected = w.Items();
        if (c.done) expected.erase(expected.begin() + c.index);
        engine::LogCapture log;
        EXPECT_EQ(zdr::RoutineEdits::RemoveAt(w.manager(), c.index), c.done);
        EXPECT_EQ(w.Items(), expected);
        EXPECT_EQ(w.manager().ActiveActionIndex, c.done ? 0 : 2);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "no routine action"), !c.done);
    }
}

// The walk takes him into the zone of the previous action's item; with no
// previous action, no item there or an item in no zone there is nowhere to
// walk, and the routine stays as it was.
TEST(RoutineEdits, AWalkGoesToThePreviousItemsZoneOrIsRefused) {
    struct Case {
        int index;
        bool done;
        bool kitchen;  // the walk's zone, when done
    };
    const std::vector<Case> cases = {
        {1, true, false},  // after the fridge: the hall
        {2, true, true},   // after the cupboard: the kitchen
        {0, false, false}, {3, false, false},  // no previous action / one with no item
        {4, false, false},                     // appended after the door, which is in no zone
        {5, false, false}, {-1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        RoutineWorld w;
        const std::vector<zdr::Item*> before = w.Items();
        engine::LogCapture log;
        zdr::RoutineActionUse* walk = zdr::RoutineEdits::InsertWalkAt(w.manager(), c.index);
        EXPECT_EQ(walk != nullptr, c.done);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "cannot put a walk"), !c.done);
        EXPECT_EQ(w.manager().ActiveActionIndex, 2) << "his count is left alone";
        if (!c.done) {
            EXPECT_EQ(w.Items(), before);
            continue;
        }
        ASSERT_EQ(w.manager().Actions.size(), before.size() + 1);
        EXPECT_EQ(w.manager().ActionAt(c.index), walk);
        EXPECT_FALSE(walk->Item);
        EXPECT_TRUE(walk->MoveOnly);
        EXPECT_TRUE(walk->FreezeAfterCompletion);
        EXPECT_FLOAT_EQ(walk->MaximumPawnDistanceToAction, 0);
        EXPECT_FLOAT_EQ(walk->MoveLocation.x, 1);
        EXPECT_EQ(walk->MoveZone.get(), c.kitchen ? w.kitchen : w.hall);
        EXPECT_EQ(walk->ActionManager.get(), &w.manager());
    }
}

// Appending is allowed when the last action's item has a zone.
TEST(RoutineEdits, AWalkCanBeAppended) {
    RoutineWorld w;
    w.door->Zone = w.kitchen;
    zdr::RoutineActionUse* walk = zdr::RoutineEdits::InsertWalkAt(w.manager(), 4);
    ASSERT_TRUE(walk);
    EXPECT_EQ(w.manager().Actions.back().get(), walk);
    EXPECT_EQ(walk->MoveZone.get(), w.kitchen);
}

}  // namespace
