/*
 * Steps three tutorial directors through their lessons a frame at a time and checks their state,
 * the camera jumps, the stairs and the routines. DirectorHall adds a recording camera and routine
 * helpers to ScriptWorld, and one hall per director adds the items that director is linked to. The
 * tests write velocities, action indexes, tricks and step numbers by hand, run a frame and
 * compare. A lesson runs in one world from start to end, so its rows and blocks depend on their
 * order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScriptWorld.h"
#include "../support/TestAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/items/named/NamedRooms.h"
#include "game/animation/PawnAnimationController.h"
#include "game/core/ITutorialCamera.h"
#include "game/items/TrickItem.h"
#include "game/routine/RoutineActionUse.h"
#include "game/scripts/TutorialScriptCameraIntro3.h"
#include "game/scripts/TutorialScriptCameraZDR2.h"
#include "game/scripts/TutorialScriptCameraZDR2206.h"

namespace {

using scripttest::RecordingCamera;
using scripttest::ScriptWorld;

// Mother as the directors see her: a pawn with an action manager.
class MotherPawn : public zdr::Pawn {
public:
    // Null until a fixture adds the manager component and sets it, as PillowDeck does before the
    // first frame.
    engine::Ref<zdr::ActionManager> manager;
    zdr::PawnRole Role() const override { return zdr::PawnRole::Mother; }
    Actor* GetActionManager() override { return manager.get(); }
};

// The script hall with a camera that records its jumps, a script of many
// steps that nothing but the directors completes, and helpers for the
// routines the directors edit.
class DirectorHall : public ScriptWorld {
public:
    // `steps` must exceed the highest script step a test sets or reaches, since the tests index
    // the list and move ActionIndex directly.
    explicit DirectorHall(int steps) {
        for (int i = 0; i < steps; ++i) AddStep().Item = fridge;
        camera = Scene().CreateObject("GameCamera").AddComponent<RecordingCamera>();
        game->GameCamera = camera;
    }
    engine::Scene& Scene() { return grumbold->gameObject().scene(); }

    // Makes a named object at `x` with one component of type T. Items, doors and trick items among
    // them, are also put in the hall. The check is made at compile time, so T may be a type that
    // has no Zone, and such a component is left as it was made.
    template <class T>
    T* Thing(const std::string& name, float x = 0) {
        auto& go = Scene().CreateObject(name);
        go.SetPosition({x, 0, 0});
        T* t = go.AddComponent<T>();
        if constexpr (std::is_base_of_v<zdr::Item, T>) t->Zone = hall;
        return t;
    }
    // A routine of use actions, one item each, on `pawn`'s manager.
    std::vector<zdr::Item*> Routine(zdr::ActionManager& manager, const std::string& prefix, int count) {
        // The names count from zero: prefix "A" with a count of 7 gives A0 to A6, at x 0 to 6. An
        // index in the tests is therefore also the number in the name, until a director edits the
        // list.
        std::vector<zdr::Item*> items;
        for (int i = 0; i < count; ++i) {
            zdr::Item* item = Thing<zdr::Item>(prefix + std::to_string(i), static_cast<float>(i));
            auto* a = manager.gameObject().AddComponent<zdr::RoutineActionUse>();
            a->Item = item;
            a->ActionManager = &manager;
            manager.Actions.emplace_back(a);
            items.push_back(item);
        }
        return items;
    }
    // The items of the routine in order; none for a walk.
    static std::vector<std::string> Names(const zdr::ActionManager& manager) {
        // A null action, or one with neither an item nor MoveOnly, becomes "?", so a broken entry
        // shows up in the comparison instead of crashing it.
        std::vector<std::string> out;
        for (const auto& a : manager.Actions)
            out.push_back(a && a->Item ? a->Item->gameObject().name() : a && a->MoveOnly ? "walk" : "?");
        return out;
    }
    // Velocity is the sign of walking the tests give. Setting it before every frame keeps a row
    // from depending on what the last frame did to it.
    void Moving(bool moving) { grumbold->Velocity = moving ? engine::Vector3{1, 0, 0} : engine::Vector3{}; }
    zdr::ActionManager& His() { return *grumbold->manager; }

    RecordingCamera* camera = nullptr;
};

// ---------------------------------------------------------------------------
// The watch-dog tutorial's director.

using I3 = zdr::TutorialScriptCameraIntro3::GrumboldState;

// Adds the marbles and gives Grumbold two standing poses, because this director also looks at
// which way he faces.
class Intro3Hall : public DirectorHall {
public:
    // Six steps are enough here, as the rows touch no step past Actions[3].
    Intro3Hall() : DirectorHall(6) {
        marble = Thing<zdr::TrickItem>("Marble", 2.5f);
        auto* controller = grumbold->gameObject().AddComponent<zdr::PawnAnimationController>();
        for (zdr::AnimationState s : {zdr::AnimationState::Stand_Down, zdr::AnimationState::Stand_Left})
            controller->Animations.push_back(testsupport::FourFrameAnimation(s, zdr::AnimationType::Looping));
        grumbold->AnimController = controller;
        director = Scene().CreateObject("Director").AddComponent<zdr::TutorialScriptCameraIntro3>();
        director->Marble = marble;
        director->LevelScript = script;
        director->GrumActionManager = grumbold->manager;
    }
    void Facing(zdr::AnimationState s) { grumbold->AnimController->PlayLoopingAnimation(s); }

    zdr::TrickItem* marble = nullptr;
    zdr::TutorialScriptCameraIntro3* director = nullptr;
};

// The lesson frame by frame: he sets off and is shown until the dog's call
// is answered; his routine halting sends the view to Pranko once; he is sent
// on to the marbles only when they are laid, step 3 is done and he stands
// facing left.
TEST(TutorialScriptCameraIntro3, ShowsTheDogsCallAndTheMarblesFrameByFrame) {
    // The snap counts are for that one frame, not running totals. `following` is checked against
    // both IsFollowingGrumbold and the held taps, while `directing` has its own check.
    struct Row {
        const char* what;
        std::function<void(Intro3Hall&)> setup;
        bool moving;
        I3 state;
        bool following, directing;
        int grumboldSnaps, prankoSnaps;
        bool haltPending;  // FreezeNeighbour after the frame
    };
    using W = Intro3Hall;
    // Each row changes only what its lambda names and keeps the rest from the rows before.
    // FreezeNeighbour shows it: the first halt is taken up and cleared with one jump to Pranko,
    // the second stays pending, and it remains so through every Hold row until he is sent on to
    // the marbles.
    const std::vector<Row> rows = {
        {"he stands", [](W&) {}, false, I3::Start, false, false, 0, 0, false},
        {"he sets off towards the dog", [](W&) {}, true, I3::Dog, true, true, 1, 0, false},
        {"warping: no jump, still his shot", [](W& w) { w.grumbold->IsWarping = true; }, true, I3::Dog, true, true, 0, 0,
         false},
        {"his routine halts: the view goes to Pranko once",
         [](W& w) {
             // The warp from the row before would otherwise go on, and this row expects the jump
             // to Grumbold again.
             w.grumbold->IsWarping = false;
             w.His().FreezeNeighbour = true;
         },
         true, I3::Dog, true, true, 1, 1, false},
        {"it halts again: no second jump", [](W& w) { w.His().FreezeNeighbour = true; }, true, I3::Dog, true, true, 1, 0,
         true},
        {"the dog's call is answered", [](W& w) { w.His().StopDogAction = true; }, false, I3::Hold, false, false, 0, 0,
         true},
        {"marbles and step 3, but he faces down",
         [](W& w) {
             // Two of the three conditions hold here and only the facing is wrong, so the state
             // must stay Hold.
             w.marble->Tricked = true;
             w.script->Actions[3].Completed = true;
             w.Facing(zdr::AnimationState::Stand_Down);
         },
         false, I3::Hold, false, false, 0, 0, true},
        {"facing left, step 3 not done",
         [](W& w) {
             // Now the facing is right and the step is taken back. Together with the row above
             // this shows that neither condition alone is enough.
             w.script->Actions[3].Completed = false;
             w.Facing(zdr::AnimationState::Stand_Left);
         },
         false, I3::Hold, false, false, 0, 0, true},
        {"facing left, marbles, step 3: he is sent on",
         [](W& w) {
             // The last condition is met. Frozen is set as well, so that his release can be seen
             // after the loop.
             w.script->Actions[3].Completed = true;
             w.His().Frozen = true;
         },
         true, I3::MarbleTrick, true, true, 1, 0, false},
        {"the marbles are over: the taps come back", [](W& w) { w.marble->Tricked = false; }, false, I3::MarbleTrick,
         false, false, 0, 0, false},
    };
    // One hall serves all the rows, and the frame before the loop lets the director settle in
    // Start.
    Intro3Hall w;
    w.Frame();
    ASSERT_EQ(w.director->State, I3::Start);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        r.setup(w);
        w.Moving(r.moving);
        // The camera only counts upwards, so the totals are read before the frame and subtracted
        // after it.
        const int g = w.camera->grumboldSnaps, p = w.camera->prankoSnaps;
        w.Frame();
        EXPECT_EQ(w.director->State, r.state);
        EXPECT_EQ(w.director->IsFollowingGrumbold(), r.following);
        EXPECT_EQ(zdr::ITutorialCamera::AnyHoldingTaps(), r.following);
        EXPECT_EQ(zdr::ITutorialCamera::AnyDirectingCamera(), r.directing);
        EXPECT_EQ(w.camera->grumboldSnaps - g, r.grumboldSnaps);
        EXPECT_EQ(w.camera->prankoSnaps - p, r.prankoSnaps);
        EXPECT_EQ(w.His().FreezeNeighbour, r.haltPending);
    }
    EXPECT_FALSE(w.His().Frozen) << "sent on to the marbles";

    // Laying the marbles again puts back what kept the director on him, so reaching End shows that
    // the game's end comes first.
    w.game->GameEnding = true;
    w.marble->Tricked = true;
    w.Frame();
    EXPECT_EQ(w.director->State, I3::End);
    EXPECT_FALSE(zdr::ITutorialCamera::AnyDirectingCamera());
}

// ---------------------------------------------------------------------------
// The holiday tutorial's director.

using Z = zdr::TutorialScriptCameraZDR2::GrumboldState;

// Holds what the holiday lesson edits: a routine of seven actions, three trick items and four
// stairs.
class DeckHall : public DirectorHall {
public:
    DeckHall() : DirectorHall(20) {
        start = Routine(His(), "A", 7);
        puddle = Thing<zdr::TrickItem>("WaterPuddle", 1.5f);
        // Both offsets start away from zero, so the test can see the director change them: the
        // exit offset goes from 0.7 to 0 and the other from 0.4 to -0.4.
        puddle->DeltaLocation = {0.4f, 0, 0};
        puddle->GrumboldPrimeExitDelta = {0.7f, 0, 0};
        buffet = Thing<zdr::TrickItem>("Buffet", 3);
        rail = Thing<zdr::TrickItem>("DeckRail", 4);
        for (auto* d : {&left, &right, &up, &down}) *d = Thing<zdr::Door>("Stair");
        director = Scene().CreateObject("Director").AddComponent<zdr::TutorialScriptCameraZDR2>();
        director->WaterPuddle = puddle;
        director->Buffet = buffet;
        director->DeckRail = rail;
        director->LevelScript = script;
        director->LeftSideStair = left;
        director->RightSideStair = right;
        director->UpTransition = up;
        director->DownTransition = down;
    }
    // Locked stairs as "LRUD", 1 for locked.
    std::string Locks() const {
        // The order is left, right, up, down. "1101" thus means that only the up stairs are open.
        std::string s;
        for (const zdr::Door* d : {left, right, up, down}) s += d->Locked ? '1' : '0';
        return s;
    }

    std::vector<zdr::Item*> start;
    zdr::TrickItem *puddle = nullptr, *buffet = nullptr, *rail = nullptr;
    zdr::Door *left = nullptr, *right = nullptr, *up = nullptr, *down = nullptr;
    zdr::TutorialScriptCameraZDR2* director = nullptr;
};

// The whole holiday lesson as the director sees it, one frame per row: the
// state, whether Pranko is frozen, the jumps of that frame, the four stairs
// and the script step after it. His routine index and the tricks are what
// the row sets; the player's own steps are set on the script directly.
TEST(TutorialScriptCameraZDR2, WalksThePuddleTheBuffetAndTheRailFrameByFrame) {
    // There is no column for directing the camera, since in this lesson it holds exactly in the
    // frames that jump to Grumbold.
    struct Row {
        const char* what;
        std::function<void(DeckHall&)> setup;
        bool moving;
        Z state;
        bool frozen;
        int grumboldSnaps, prankoSnaps;
        const char* locks;
        int step;
    };
    using W = DeckHall;
    // These build a row's setup from a number. Indexes count from zero, so index(5) puts him at
    // his sixth action, and step(10) sets the script step outright without completing the ones
    // between.
    auto index = [](int i) { return [i](W& w) { w.His().ActiveActionIndex = i; }; };
    auto step = [](int s) { return [s](W& w) { w.script->ActionIndex = s; }; };
    // The routine changes along the way. Laying the puddle drops A5, leaving six actions. In Hold3
    // a walk goes in at index 5, the place A5 had. At step 10 that walk moves to index 2, between
    // A1 and A2, and at step 15 it is taken out. The indexes in the later rows refer to the list
    // as it stands by then.
    const std::vector<Row> rows = {
        {"he stands: the side stairs are shut", [](W&) {}, false, Z::Start, false, 0, 0, "1101", 0},
        {"he sets off: Pranko waits, the camera is on him", [](W&) {}, true, Z::Moving, true, 1, 0, "1101", 0},
        {"still on his way", index(4), true, Z::Moving, true, 1, 0, "1101", 0},
        {"at his sixth action: Pranko's turn, a step done", index(5), true, Z::Hold, false, 0, 1, "1101", 1},
        {"the right stairs open for the puddle", [](W&) {}, false, Z::Hold, false, 0, 0, "1011", 1},
        {"the puddle is laid: his sixth action goes", [](W& w) { w.puddle->Tricked = true; }, false, Z::Hold2, false, 0,
         0, "1011", 1},
        {"a step completes: the up stairs open", [](W& w) { w.script->CompleteCurrentAction(); }, false, Z::Hold2,
         false, 0, 0, "1001", 2},
        {"he moves before step 5", step(4), true, Z::Hold2, false, 0, 0, "1001", 4},
        {"step 5 and he moves", step(5), true, Z::Moving2, false, 0, 0, "1001", 5},
        {"both side stairs shut again", index(1), true, Z::Moving2, false, 0, 0, "1101", 5},
        {"at his third action: Pranko waits, a walk goes in", index(2), true, Z::Hold3, true, 1, 0, "1101", 5},
        {"standing at his fourth", index(3), false, Z::Hold3, true, 1, 0, "1101", 5},
        {"walking at his fourth: the puddle dries", index(3), true, Z::Hold4, true, 1, 0, "1101", 5},
        {"at the walk: Pranko's turn, a step done", index(5), true, Z::TableTrick, false, 0, 1, "1101", 6},
        {"the buffet before step 10", [](W& w) { w.buffet->Tricked = true; w.script->ActionIndex = 9; }, true,
         Z::TableTrick, false, 0, 0, "0110", 9},
        {"step 10: the walk moves to his third place", step(10), true, Z::TableTrick2, true, 1, 0, "0110", 10},
        {"the stairs open while he walks", index(1), true, Z::TableTrick2, true, 1, 0, "0000", 10},
        {"at the walk: the puddle is back, Pranko's turn", index(2), true, Z::LinkedTrick, false, 0, 1, "0000", 11},
        {"puddle and rail before step 15",
         [](W& w) {
             // The rail is tricked but the step is one short. The next row changes nothing but the
             // step, to 15, and the state moves on.
             w.rail->Tricked = true;
             w.script->ActionIndex = 14;
         },
         true, Z::LinkedTrick, false, 0, 0, "1010", 14},
        {"step 15: the walk goes, he starts over", step(15), true, Z::LinkedTrick2, true, 1, 0, "1010", 15},
        {"the up stairs open", index(1), true, Z::LinkedTrick2, true, 1, 0, "1000", 15},
        {"at his first action", index(0), true, Z::End1, true, 0, 0, "1000", 15},
        {"the end: every stair open, Pranko free, a step done", [](W&) {}, true, Z::End, false, 0, 0, "0000", 16},
    };
    DeckHall w;
    const std::vector<zdr::Item*> start = w.start;
    w.Frame();
    ASSERT_EQ(w.director->State, Z::Start);
    ASSERT_EQ(w.Locks(), "1101") << "up open, down and the side stairs shut from the first frame";
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        r.setup(w);
        w.Moving(r.moving);
        // Read before the frame, so each row is held to its own jumps and not to the sum so far.
        const int g = w.camera->grumboldSnaps, p = w.camera->prankoSnaps;
        w.Frame();
        EXPECT_EQ(w.director->State, r.state);
        EXPECT_EQ(w.pranko->Frozen, r.frozen);
        EXPECT_EQ(w.camera->grumboldSnaps - g, r.grumboldSnaps);
        EXPECT_EQ(w.camera->prankoSnaps - p, r.prankoSnaps);
        EXPECT_EQ(w.Locks(), r.locks);
        EXPECT_EQ(w.script->ActionIndex, r.step);
        EXPECT_FALSE(zdr::ITutorialCamera::AnyHoldingTaps()) << "Pranko is frozen instead";
        EXPECT_EQ(zdr::ITutorialCamera::AnyDirectingCamera(), r.grumboldSnaps > 0);
        // Narrowed to the frame in which the puddle is laid, as later Hold2 rows have a higher
        // step. His index was 5 before it and is expected at 1 afterwards, so it is reset together
        // with the removal.
        if (r.state == Z::Hold2 && r.step == 1) {
            EXPECT_EQ(DeckHall::Names(w.His()), (std::vector<std::string>{"A0", "A1", "A2", "A3", "A4", "A6"}));
            EXPECT_EQ(w.His().ActiveActionIndex, 1);
            EXPECT_FLOAT_EQ(w.puddle->GrumboldPrimeExitDelta.x, 0);
        }
        // Checked in both Hold3 rows, which also shows that the walk goes in once and not again on
        // the second frame.
        if (r.state == Z::Hold3) {
            EXPECT_EQ(DeckHall::Names(w.His()),
                      (std::vector<std::string>{"A0", "A1", "A2", "A3", "A4", "walk", "A6"}));
        }
        // The same walk has moved. Were a second one added instead, the list would have eight
        // entries and not seven.
        if (r.state == Z::TableTrick2) {
            EXPECT_EQ(DeckHall::Names(w.His()),
                      (std::vector<std::string>{"A0", "A1", "walk", "A2", "A3", "A4", "A6"}));
        }
        // Following and directing differ here: the director still counts as following him although
        // the view has gone to Pranko and no jump to Grumbold is made.
        if (r.state == Z::LinkedTrick) {
            EXPECT_TRUE(w.director->IsFollowingGrumbold());
            EXPECT_TRUE(w.puddle->Primed);
            EXPECT_FALSE(w.puddle->UseOnce);
        }
        if (r.state == Z::TableTrick) {
            EXPECT_FALSE(w.puddle->Primed) << "dried in Hold4";
        }
    }
    // The walk is gone and A5 has not come back, so the lesson leaves the routine one action
    // shorter than it began.
    EXPECT_EQ(DeckHall::Names(w.His()), (std::vector<std::string>{"A0", "A1", "A2", "A3", "A4", "A6"}));
    EXPECT_TRUE(w.puddle->UseOnce);
    EXPECT_TRUE(w.puddle->Primed);
    // The fixture set 0.4, and the lesson leaves the same distance with its sign turned.
    EXPECT_FLOAT_EQ(w.puddle->DeltaLocation.x, -0.4f);
    EXPECT_FLOAT_EQ(w.puddle->FinalDeltaLocationNormal.x, 0.6f) << "the -0.6 of the start, turned round";

    // 35 s after the end the script and the director are switched off.
    w.Frame(static_cast<int>(34.5 * 50));
    // 34.5 s at 50 frames a second is 1725 frames, still short of the mark. The 50 frames below
    // bring the total to 35.5 s, just past it.
    EXPECT_TRUE(w.script->gameObject().activeSelf());
    w.Frame(static_cast<int>(1 * 50));
    EXPECT_FALSE(w.script->gameObject().activeSelf());
    EXPECT_FALSE(w.director->gameObject().activeSelf());
}

// The game's end ends the lesson from any state; its last walk edits nothing
// more.
TEST(TutorialScriptCameraZDR2, TheGameEndingEndsItAndLeavesTheRoutine) {
    DeckHall w;
    w.Frame();
    w.Moving(true);
    w.Frame();
    ASSERT_EQ(w.director->State, Z::Moving);
    w.game->GameEnding = true;
    // In Moving, index 5 would by itself lead to Hold and complete a step, as in the lesson above.
    // Setting it in the same frame as GameEnding shows which of the two wins.
    w.His().ActiveActionIndex = 5;
    w.Frame();
    EXPECT_EQ(w.director->State, Z::End);
    EXPECT_EQ(w.script->ActionIndex, 0) << "no step completed by a frame that ends";
    EXPECT_EQ(w.His().Actions.size(), 7u);
}

// ---------------------------------------------------------------------------
// The director of the holiday level with the pillows.

using P = zdr::TutorialScriptCameraZDR2206::GrumboldState;

// Gives both Grumbold and Mother a routine, since this director edits the two of them, and adds
// the deck chairs and the stairs.
class PillowDeck : public DirectorHall {
public:
    PillowDeck() : DirectorHall(10) {
        zdr::named::RegisterPillows();  // the pillows are known by their room
        start = Routine(His(), "G", 6);
        // The third action's item takes the part of the pillows and gets their name, so G2 appears
        // as "Pillows" in the lists below.
        pillows = start[2];
        pillows->gameObject().SetName("Pillows");
        auto* extra = His().gameObject().AddComponent<zdr::RoutineActionUse>();
        extra->Item = Thing<zdr::Item>("Extra");
        // This action waits outside the routine. The first frame of the test finds it at index 4,
        // between G3 and G4.
        His().ActionsToAddInGame.emplace_back(extra);

        auto& motherObject = Scene().CreateObject("Mother");
        mother = motherObject.AddComponent<MotherPawn>();
        // Both out of Pranko's sight: they are sent on their ways here.
        mother->Zone = kitchen;
        grumbold->Zone = kitchen;
        mother->manager = motherObject.AddComponent<zdr::ActionManager>();
        game->Mother = mother;
        hers = Routine(*mother->manager, "M", 4);

        deckChair = Thing<zdr::Item>("DeckChair");
        deckChairThrow = Thing<zdr::Item>("DeckChairThrow");
        for (auto* d : {&left, &right, &up, &down}) *d = Thing<zdr::Door>("Stair");
        director = Scene().CreateObject("Director").AddComponent<zdr::TutorialScriptCameraZDR2206>();
        director->LevelScript = script;
        director->DeckChair = deckChair;
        director->DeckChairThrow = deckChairThrow;
        director->LeftSideStair = left;
        director->RightSideStair = right;
        director->UpTransition = up;
        director->DownTransition = down;
    }
    zdr::ActionManager& Hers() { return *mother->manager; }
    std::string Locks() const {
        std::string s;
        for (const zdr::Door* d : {left, right, up, down}) s += d->Locked ? '1' : '0';
        return s;
    }
    // Returns a copy, and an empty list when the item has no animations for her, so a comparison
    // never reads through a null pointer.
    static std::vector<zdr::AnimationState> Uses(const zdr::Item* item) {
        return item->MotherUseAnimation ? *item->MotherUseAnimation : std::vector<zdr::AnimationState>{};
    }

    std::vector<zdr::Item*> start, hers;
    zdr::Item* pillows = nullptr;
    MotherPawn* mother = nullptr;
    zdr::Item *deckChair = nullptr, *deckChairThrow = nullptr;
    zdr::Door *left = nullptr, *right = nullptr, *up = nullptr, *down = nullptr;
    zdr::TutorialScriptCameraZDR2206* director = nullptr;
};

TEST(TutorialScriptCameraZDR2206, TheMothersThrowAndThePillowsFrameByFrame) {
    using A = zdr::AnimationState;
    PillowDeck w;
    // Started before the first frame, because the director already leaves Start during that frame
    // and the log is where Start can still be seen.
    engine::LogCapture log;
    w.Frame();
    EXPECT_EQ(w.director->State, P::Moving) << "Pranko waits from the first frame";
    EXPECT_TRUE(w.pranko->Frozen);
    EXPECT_EQ(w.camera->grumboldSnaps, 1);
    EXPECT_EQ(PillowDeck::Names(w.His()), (std::vector<std::string>{"G0", "G1", "Pillows", "G3", "Extra", "G4", "G5"}));

    // Index 4 is the added action, "Extra", and not G4.
    w.His().ActiveActionIndex = 4;
    w.Frame();
    EXPECT_EQ(w.director->State, P::Hold);
    EXPECT_FALSE(w.pranko->Frozen);
    EXPECT_EQ(w.camera->prankoSnaps, 1);
    EXPECT_EQ(w.script->ActionIndex, 1);

    // The stairs shut one frame after Hold begins, so a further frame is needed before looking at
    // them.
    w.Frame();
    EXPECT_EQ(w.Locks(), "0011") << "up and down shut while Pranko works";
    // No frame runs between this call and the check: completing the step opens the stairs at once,
    // not on the director's next update.
    w.script->CompleteCurrentAction();
    EXPECT_EQ(w.Locks(), "0000") << "a step done opens them";

    w.script->ActionIndex = 4;
    w.Frame();
    EXPECT_EQ(w.director->State, P::Moving2);
    EXPECT_TRUE(w.pranko->Frozen);
    EXPECT_EQ(PillowDeck::Uses(w.deckChairThrow),
              (std::vector<A>{A::MotherGetUpPillow, A::MotherHoldPillow, A::MotherThrowPillow}));
    EXPECT_EQ(w.Hers().ActiveActionIndex, 0);

    // She goes to her third action and back to the first. The director stays in Moving2 while she
    // is away and moves on when her index is 0 again.
    w.Hers().ActiveActionIndex = 2;
    w.Frame();
    EXPECT_EQ(w.director->State, P::Moving2);
    w.Hers().ActiveActionIndex = 0;
    w.Frame();
    EXPECT_EQ(w.director->State, P::Moving3);

    // She sits at her second action: two seconds later, and once, he is called.
    w.Hers().ActiveActionIndex = 1;
    // Frozen by hand, so that the call, which releases him, can be told from no call at all.
    w.His().Frozen = true;
    // 99 frames are 1.98 s, just under the two seconds, and two more make 2.02 s. One frame of
    // slack on each side keeps rounding of the frame time from deciding the result.
    w.Frame(99);
    EXPECT_EQ(w.director->State, P::Moving3);
    EXPECT_TRUE(w.His().Frozen);
    w.Frame(2);
    EXPECT_EQ(w.director->State, P::Hold2);
    EXPECT_FALSE(w.His().Frozen);
    EXPECT_EQ(w.His().ActiveActionIndex, 1) << "his count restarts and advances once";
    // Frozen again, then left for 150 frames, or three seconds. A timer that started over would
    // have released him by then.
    w.His().Frozen = true;
    w.Frame(150);
    EXPECT_TRUE(w.His().Frozen) << "no second call";

    // He falls for the pillows: both routines are rewritten, once.
    const int snaps = w.camera->grumboldSnaps;
    // Index 2 is the pillows' place in his routine. Being there and the pillows being tricked are
    // set together, before the frame that must notice both.
    w.His().ActiveActionIndex = 2;
    w.pillows->Tricked = true;
    w.Frame();
    EXPECT_EQ(w.director->State, P::Hold2);
    EXPECT_EQ(w.camera->grumboldSnaps, snaps + 1);
    // "Extra" is out again, so from here G4 is at index 4 and G5 at index 5.
    EXPECT_EQ(PillowDeck::Names(w.His()), (std::vector<std::string>{"G0", "G1", "Pillows", "G3", "G4", "G5"}));
    EXPECT_FALSE(w.pillows->Tricked);
    EXPECT_FALSE(w.His().ActionAt(3)->ContinueToNextAfterFinished);
    EXPECT_EQ(PillowDeck::Uses(w.hers[0]), std::vector<A>(8, A::MotherStandDownSingle));
    EXPECT_EQ(PillowDeck::Uses(w.hers[3]), (std::vector<A>{A::MotherSitPillow, A::MotherLook}));
    // The same two conditions once more. A second rewrite that removed an action would leave five
    // instead of six.
    w.His().ActiveActionIndex = 2;
    w.pillows->Tricked = true;
    w.Frame();
    EXPECT_EQ(w.His().Actions.size(), 6u) << "the pillows rewrite the routine once";

    // The list is shorter now, so this index means G4, where at the start of the test it meant the
    // added action.
    w.His().ActiveActionIndex = 4;
    w.Frame();
    EXPECT_EQ(w.director->State, P::End1);
    EXPECT_EQ(w.camera->prankoSnaps, 2) << "the view goes back to Pranko";
    // End1 lasts a single frame. The stairs, Mother's loop and the script's switching off are
    // checked only after this next one.
    w.Frame();
    EXPECT_EQ(w.director->State, P::End);
    EXPECT_EQ(w.Locks(), "0000");
    // Both numbers are 3, her fourth and last action, whose item was given the pillow animations
    // above.
    EXPECT_EQ(w.Hers().ActiveActionIndex, 3);
    EXPECT_EQ(w.Hers().ActionStartIndex, 3) << "her day loops from the deck chair";
    EXPECT_FALSE(w.pranko->Frozen);
    EXPECT_FALSE(w.script->gameObject().activeSelf());

    // Its state goes to the log on change only, at debug level.
    std::vector<std::string> states;
    for (const engine::LogRecord& r : log.records()) {
        // The capture holds whatever else was logged, so other lines are passed over.
        if (r.text.find("TutorialScriptCameraZDR2206: State - ") == std::string::npos) continue;
        EXPECT_EQ(r.level, engine::LogLevel::Debug);
        // The state's name is what follows the last space of the line.
        states.push_back(r.text.substr(r.text.rfind(' ') + 1));
    }
    // Hold2 lasted well over a hundred frames and Moving3 about a hundred, yet each stands here
    // once, which a line per frame would break.
    EXPECT_EQ(states, (std::vector<std::string>{"Start", "Moving", "Hold", "Moving2", "Moving3", "Hold2", "End1",
                                                "End"}));
}

}  // namespace
