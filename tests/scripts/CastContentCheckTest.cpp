/*
 * Places Mother or Zorna in a bare scene with a chosen delay, routine and level script, runs the
 * start delay check on it without playing a frame, and compares the problems it lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/characters/Mother.h"
#include "game/characters/Zorna.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionUse.h"
#include "game/scripts/CastContentCheck.h"
#include "game/scripts/LevelScript.h"

using namespace zdr;

namespace {

// A start delay placed at 0 or below starts her routine from nowhere: the
// check names it unless a level script is there to start it, or she has
// no routine to start.
TEST(CastContentCheck, ARoutineThatNothingStartsIsNamed) {
    struct Case {
        const char* what;
        float delay;
        bool routine, script;
        bool named;
    };
    // Each quiet case differs from "no delay" in a single field, so it shows that this field alone
    // keeps the check silent.
    const Case cases[] = {
        {"her delay", 1.5f, true, false, false},
        {"no delay", 0, true, false, true},
        {"a delay below zero", -1, true, false, true},
        {"no delay, no routine", 0, false, false, false},
        {"no delay, a level script", 0, true, true, false},
    };
    for (const Case& c : cases) {
        for (const char* who : {"Mother", "Zorna"}) {
            SCOPED_TRACE(std::string(c.what) + ", " + who);
            // A scene of its own per round, so nobody from an earlier case can add a problem to
            // the count.
            engine::Scene scene("T");
            auto& go = scene.CreateObject(who);
            auto* manager = go.AddComponent<ActionManager>();
            if (c.routine) manager->Actions.emplace_back(go.AddComponent<RoutineActionUse>());
            if (std::string(who) == "Mother") {
                auto* m = go.AddComponent<Mother>();
                m->ActionManager = manager;
                m->DelayStart = c.delay;
            } else {
                auto* z = go.AddComponent<Zorna>();
                z->ActionManager = manager;
                z->DelayStart = c.delay;
            }
            if (c.script) scene.CreateObject("Script").AddComponent<LevelScript>();
            std::vector<std::string> problems;
            CastContentCheck::DelayedStarts(scene, problems);
            // An assertion rather than an expectation, because problems[0] is read next and must
            // exist.
            ASSERT_EQ(problems.size(), c.named ? 1u : 0u);
            if (c.named) {
                // Only the object and field name are pinned; the wording after the colon may
                // change.
                EXPECT_NE(problems[0].find(std::string(who) + ".DelayStart: "), std::string::npos) << problems[0];
            }
        }
    }
}

}  // namespace
