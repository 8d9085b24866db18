/*
 * Runs RoutineContentCheck::Routines over small scenes built by hand and looks at the problem
 * texts it collects; an empty list means the content passed. Rooms supplies the map and Grumbold's
 * routine, and each test adds the actions it needs before calling Check. The scene is never
 * played: the check works on the objects as they were set up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/characters/Grumbold.h"
#include "game/world/Item.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionUse.h"
#include "game/routine/RoutineContentCheck.h"
#include "game/world/Door.h"
#include "game/nav/Zone.h"

using namespace zdr;

namespace {

// Matches part of a text, so the messages may name objects around the expected words.
bool Mentions(const std::vector<std::string>& problems, const std::string& text) {
    for (const auto& p : problems)
        if (p.find(text) != std::string::npos) return true;
    return false;
}

// Two rooms joined by a door and a shed with no way in; Grumbold starts in
// the hall.
struct Rooms {
    engine::Scene scene{"Rooms"};
    Zone* hall = nullptr;
    Zone* kitchen = nullptr;
    Zone* shed = nullptr;
    ActionManager* manager = nullptr;
    engine::GameObject* routine = nullptr;

    Rooms() {
        hall = scene.CreateObject("Hall").AddComponent<Zone>();
        kitchen = scene.CreateObject("Kitchen").AddComponent<Zone>();
        shed = scene.CreateObject("Shed").AddComponent<Zone>();
        // Each door is a child of the room it stands in, and the links in both directions join
        // hall and kitchen. The shed gets no door, which makes it unreachable from Grumbold's
        // start.
        Door* a = scene.CreateObject("KitchenDoor", &hall->gameObject()).AddComponent<Door>();
        Door* b = scene.CreateObject("HallDoor", &kitchen->gameObject()).AddComponent<Door>();
        a->LinkTo = b;
        b->LinkTo = a;
        engine::GameObject& g = scene.CreateObject("Grumbold");
        auto* grumbold = g.AddComponent<Grumbold>();
        grumbold->Zone = hall;
        manager = g.AddComponent<ActionManager>();
        manager->Owner = grumbold;
        routine = &scene.CreateObject("Routine", &g);
        manager->Routine = routine;
    }
    // The zone may be null; the case of an item without a zone relies on that.
    Item& AddItem(const std::string& name, Zone* zone) {
        Item* item = scene.CreateObject(name).AddComponent<Item>();
        item->Zone = zone;
        return *item;
    }
    // Each call adds one more component to the routine object, and each component counts as one
    // action.
    RoutineActionUse& AddAction() { return *routine->AddComponent<RoutineActionUse>(); }
    std::vector<std::string> Check() {
        std::vector<std::string> problems;
        RoutineContentCheck::Routines(scene, problems);
        return problems;
    }
};

}  // namespace

TEST(RoutineContentCheck, AGoodRoutinePasses) {
    Rooms r;
    r.AddAction().Item = &r.AddItem("Fridge", r.kitchen);
    r.AddAction().Item = &r.AddItem("Sofa", r.hall);
    EXPECT_TRUE(r.Check().empty());
}

TEST(RoutineContentCheck, ActionsThatCanNeverStartAreNamed) {
    struct Case {
        const char* what;
        void (*setup)(Rooms&);
        const char* message;
    };
    const Case cases[] = {
        {"no item, place or pawn", [](Rooms& r) { r.AddAction(); }, "names no item, place or pawn"},
        {"an item without a zone", [](Rooms& r) { r.AddAction().Item = &r.AddItem("Lamp", nullptr); }, "has no Zone"},
        {"a move-only action without zone", [](Rooms& r) { r.AddAction().MoveOnly = true; }, "without MoveZone"},
        {"an unreachable room", [](Rooms& r) { r.AddAction().Item = &r.AddItem("Mower", r.shed); },
         "cannot be reached"},
    };
    for (const Case& c : cases) {
        Rooms r;
        c.setup(r);
        const auto problems = r.Check();
        EXPECT_TRUE(Mentions(problems, c.message)) << c.what;
        // With a single action that cannot start there is nothing to move on to, so the routine as
        // a whole is reported besides the action's own problem.
        EXPECT_TRUE(Mentions(problems, "never advances")) << c.what << ": the only action cannot start";
    }
}

TEST(RoutineContentCheck, AStartIndexOutsideTheRoutineIsReported) {
    Rooms r;
    r.AddAction().Item = &r.AddItem("Fridge", r.kitchen);
    // One action leaves 0 as the only valid index.
    r.manager->ActionStartIndex = 3;
    EXPECT_TRUE(Mentions(r.Check(), "ActionStartIndex 3 is outside its 1 actions"));
}
