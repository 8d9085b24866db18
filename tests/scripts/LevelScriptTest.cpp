#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptWorld.h"

#include "game/characters/Alerter.h"
#include "game/core/LocalizationManager.h"

namespace {

using scripttest::ScriptWorld;
using zdr::ScriptTrigger;

const void* SourceFor(ScriptWorld& w, ScriptTrigger t) {
    switch (t) {
        case ScriptTrigger::Item: return static_cast<const void*>(static_cast<zdr::Item*>(w.fridge));
        case ScriptTrigger::Door: return static_cast<const void*>(w.door);
        case ScriptTrigger::Zone: return static_cast<const void*>(w.kitchen);
        case ScriptTrigger::Location: return nullptr;
    }
    return nullptr;
}

// A step names any of an item, a door and a zone; it waits for the first of
// them in that order (else for the place), arms only that one, and only that
// one's signal completes it.
TEST(LevelScript, AStepWaitsForItsOneTriggerInThePriorityItemDoorZoneLocation) {
    struct Case {
        bool item, door, zone;
        ScriptTrigger expected;
    };
    const std::vector<Case> cases = {
        {true, true, true, ScriptTrigger::Item},   {true, false, true, ScriptTrigger::Item},
        {false, true, true, ScriptTrigger::Door},  {false, true, false, ScriptTrigger::Door},
        {false, false, true, ScriptTrigger::Zone}, {false, false, false, ScriptTrigger::Location},
    };
    for (const Case& c : cases) {
        for (ScriptTrigger signal :
             {ScriptTrigger::Item, ScriptTrigger::Door, ScriptTrigger::Zone, ScriptTrigger::Location}) {
            SCOPED_TRACE(testing::Message() << "item " << c.item << " door " << c.door << " zone " << c.zone
                                            << ", signal " << static_cast<int>(signal));
            ScriptWorld w;
            w.AddStep();
            w.AddStep().Item = w.cupboard;  // keeps the level from being won
            zdr::LevelScriptAction& step = w.script->Actions[0];
            if (c.item) step.Item = w.fridge;
            if (c.door) step.Door = w.door;
            if (c.zone) step.Zone = w.kitchen;
            step.Location = {2.5f, 0};
            step.Threshold = 0.2f;
            step.CompleteOnLookAt = true;
            w.Frame();

            EXPECT_EQ(step.Trigger(), c.expected);
            EXPECT_EQ(w.fridge->SignalScript, c.expected == ScriptTrigger::Item);
            EXPECT_EQ(w.fridge->SignalOnLookAt, c.expected == ScriptTrigger::Item);
            EXPECT_EQ(w.pranko->SignalScriptDoor.get(), c.expected == ScriptTrigger::Door ? w.door : nullptr);
            EXPECT_EQ(w.pranko->SignalScriptZone.get(), c.expected == ScriptTrigger::Zone ? w.kitchen : nullptr);
            EXPECT_EQ(w.pranko->SignalScriptOnLocation, c.expected == ScriptTrigger::Location);
            if (c.expected == ScriptTrigger::Location) {
                EXPECT_FLOAT_EQ(w.pranko->ScriptLocation.x, 2.5f);
                EXPECT_FLOAT_EQ(w.pranko->ScriptLocationThreshold, 0.2f);
            }

            w.Signal(signal, SourceFor(w, signal));
            EXPECT_EQ(w.script->ActionIndex, signal == c.expected ? 1 : 0);
            EXPECT_EQ(step.Completed, signal == c.expected);
            if (signal == c.expected) {
                EXPECT_FALSE(w.fridge->SignalScript) << "the trigger is disarmed";
                EXPECT_FALSE(w.pranko->SignalScriptDoor);
                EXPECT_FALSE(w.pranko->SignalScriptZone);
                EXPECT_FALSE(w.pranko->SignalScriptOnLocation);
            }
        }
    }
}

// Completing applies the unlocks before the locks, so what a step names in
// both ends locked; the director hears of it before anything changed.
TEST(LevelScript, CompletingUnlocksFirstThenLocksThenLetsGrumboldGoOn) {
    struct Case {
        const char* name;
        bool unlockDoor, lockDoor, unlockItem, lockItem;
        bool doorLocked, itemLocked;
    };
    const std::vector<Case> cases = {
        {"unlock only", true, false, true, false, false, false},
        {"lock only", false, true, false, true, true, true},
        {"both: the lock wins", true, true, true, true, true, true},
        {"neither: unchanged", false, false, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptWorld w;
        w.door->Locked = true;
        w.cupboard->Locked = true;
        w.AddStep();
        w.AddStep();
        zdr::LevelScriptAction& step = w.script->Actions[0];
        step.Item = w.fridge;
        if (c.unlockDoor) step.DoorsToUnlock.push_back(w.door);
        if (c.lockDoor) step.DoorsToLock.push_back(w.door);
        if (c.unlockItem) step.ItemsToUnlock.push_back(w.cupboard);
        if (c.lockItem) step.ItemsToLock.push_back(w.cupboard);
        step.DoorsToUnlock.push_back({});  // a reference that no longer holds is passed over
        step.UnfreezeNeighbor = true;
        step.ActionIndexAfterForceAdvanceAction = 1;
        step.UseAlternateDescription = true;
        w.Frame();
        w.grumbold->manager->Freeze();
        w.grumbold->manager->ActiveActionIndex = 3;

        bool seenBefore = false;
        const auto heard = zdr::LevelScript::OnCompleteCurrentAction.Subscribe([&] {
            seenBefore = !step.Completed && w.script->ActionIndex == 0 && w.door->Locked;
        });
        w.Signal(ScriptTrigger::Item, static_cast<zdr::Item*>(w.fridge));

        EXPECT_TRUE(seenBefore);
        EXPECT_EQ(w.door->Locked, c.doorLocked);
        EXPECT_EQ(w.cupboard->Locked, c.itemLocked);
        EXPECT_FALSE(w.grumbold->manager->Frozen);
        EXPECT_EQ(w.grumbold->manager->ActiveActionIndex, 0) << "index 1 after the unfreeze starts him over";
        EXPECT_FALSE(step.UseAlternateDescription);
        EXPECT_EQ(w.script->ActionIndex, 1);
        // The event is class-wide: a listener left behind would outlive this case's locals.
        zdr::LevelScript::OnCompleteCurrentAction.Unsubscribe(heard);
    }
}

// The last step wins at once: the forced score, every trick counted and the
// immediate win the referee plays next.
TEST(LevelScript, TheLastStepWinsTheLevelAtOnce) {
    ScriptWorld w;
    w.AddStep().Zone = w.kitchen;
    w.Frame(2);
    EXPECT_TRUE(w.game->IsTutorialEnabled);
    w.Signal(ScriptTrigger::Zone, w.kitchen);
    EXPECT_EQ(w.script->CurrentAction(), nullptr);
    EXPECT_EQ(w.game->FinalTrickScore, 100);
    EXPECT_TRUE(w.game->Won);
    EXPECT_TRUE(w.game->WinImmediate);
    EXPECT_EQ(w.game->CompletedTricksCount, 3);
}

TEST(LevelScript, AStraySignalCompletesNothing) {
    ScriptWorld w;
    w.AddStep().Item = w.fridge;
    w.Frame(2);
    w.Signal(ScriptTrigger::Item, static_cast<zdr::Item*>(w.cupboard));
    w.Signal(ScriptTrigger::Door, w.door);
    w.Signal(ScriptTrigger::Location, nullptr);
    EXPECT_EQ(w.script->ActionIndex, 0);
    EXPECT_FALSE(w.game->Won);
}

// Two steps on the same fridge: a double signal in one frame completes the
// first only; a signal after the win wins nothing twice.
TEST(LevelScript, ADoubleSignalCompletesOneStepAndALateOneNothing) {
    ScriptWorld w;
    w.AddStep().Item = w.fridge;
    w.AddStep().Item = w.fridge;
    w.Frame(2);
    int completions = 0;
    const auto heard = zdr::LevelScript::OnCompleteCurrentAction.Subscribe([&] { ++completions; });
    const void* fridge = static_cast<zdr::Item*>(w.fridge);

    w.Signal(ScriptTrigger::Item, fridge);
    w.Signal(ScriptTrigger::Item, fridge);
    EXPECT_EQ(w.script->ActionIndex, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(w.fridge->SignalScript) << "the second step waits for the fridge again";

    w.Frame();
    w.Signal(ScriptTrigger::Item, fridge);
    EXPECT_EQ(w.script->ActionIndex, 2);
    EXPECT_TRUE(w.game->WinImmediate);

    w.game->FinalTrickScore = 7;  // what the referee's own count would make of it
    w.Frame();
    w.Signal(ScriptTrigger::Item, fridge);
    w.script->CompleteCurrentAction();
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(w.script->ActionIndex, 2);
    EXPECT_EQ(w.game->FinalTrickScore, 7) << "not won a second time";
    zdr::LevelScript::OnCompleteCurrentAction.Unsubscribe(heard);
}

// On desktop a step shows its desktop text where it has one and the mobile
// text otherwise; written line breaks become real ones.
TEST(LevelScript, StepTextsAreTheDesktopOnesWhereGivenWithLineBreaks) {
    struct Case {
        const char* desktop;
        const char* mobile;
        bool alternate;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"T_DESK", "T_MOB", false, "Click the fridge\nto search it"},
        {"", "T_MOB", false, "Tap the fridge"},
        {"T_DESK", "T_MOB", true, "Well done"},
        {"", "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        ScriptWorld w;
        zdr::LocalizationManager::Strings = {{"T_DESK", "Click the fridge\\nto search it"},
                                             {"T_MOB", "Tap the fridge"},
                                             {"T_ALT_DESK", "Well done"},
                                             {"T_ALT_MOB", "Well tapped"}};
        zdr::LevelScriptAction& step = w.AddStep();
        step.Item = w.fridge;
        step.Description = c.desktop;
        step.DescriptionMobile = c.mobile;
        step.AlternateDescription = "T_ALT_DESK";
        step.AlternateDescriptionMobile = "T_ALT_MOB";
        w.Frame();
        step.UseAlternateDescription = c.alternate;
        EXPECT_EQ(step.DisplayText(), c.shown);
        zdr::LocalizationManager::Strings.clear();
    }
}

// A step switches to its alternate text on the cause it asks for (Grumbold
// falling for a trick, or one of his uses ending); the next step starts on
// its own text again.
TEST(LevelScript, AStepSwitchesToItsAlternateTextOnlyOnTheCauseItAsksFor) {
    using C = zdr::ScriptAlternateCause;
    struct Case {
        bool onTrick, onAction;
        C cause;
        bool alternate;
    };
    const std::vector<Case> cases = {
        {true, false, C::Trick, true},           {true, false, C::GrumboldAction, false},
        {false, true, C::GrumboldAction, true},  {false, true, C::Trick, false},
        {false, false, C::Trick, false},         {true, true, C::GrumboldAction, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.onTrick << c.onAction << static_cast<int>(c.cause));
        ScriptWorld w;
        zdr::LevelScriptAction& first = w.AddStep();
        first.Item = w.fridge;
        first.UseAlternateDescriptionOnTrick = c.onTrick;
        first.UseAlternateDescriptionOnGrumboldAction = c.onAction;
        w.AddStep().Item = w.cupboard;
        w.Frame();
        w.game->OfferScriptAlternateText(c.cause);
        EXPECT_EQ(w.script->Actions[0].UseAlternateDescription, c.alternate);
        w.Signal(ScriptTrigger::Item, static_cast<zdr::Item*>(w.fridge));
        EXPECT_FALSE(w.script->Actions[0].UseAlternateDescription) << "cleared as the step completes";
        EXPECT_FALSE(w.script->Actions[1].UseAlternateDescription);
    }
}

// A script placed switched off comes on when the intro is over (here: a
// level without intro, at its start) if the referee asks for it, and only then.
TEST(LevelScript, TheScriptAfterTheIntroComesOnWhenTheRefereeAsks) {
    for (bool ask : {true, false}) {
        SCOPED_TRACE(ask ? "asked" : "not asked");
        ScriptWorld w;
        w.AddStep().Item = w.fridge;
        w.script->gameObject().SetActive(false);
        w.game->ShowTutorialTextAfterIntro = ask;
        w.game->LevelScript = &w.script->gameObject();
        w.Frame(2);
        EXPECT_EQ(w.script->gameObject().activeSelf(), ask);
        EXPECT_EQ(w.game->IsTutorialEnabled, ask) << "the trick camera keeps off while the script runs";
        EXPECT_EQ(w.fridge->SignalScript, ask) << "its first step is armed";
    }
}

// The script sets off the level's watching animal.
TEST(LevelScript, WakingTheAlerterFromTheScript) {
    ScriptWorld w;
    w.AddStep().Item = w.fridge;
    auto& dog = w.grumbold->gameObject().scene().CreateObject("Dog");
    auto* alerter = dog.AddComponent<zdr::Alerter>();
    alerter->Zone = w.hall;
    w.game->Alerter = alerter;
    w.Frame();
    ASSERT_FALSE(alerter->Alert);
    w.script->WakeAlerter();
    EXPECT_TRUE(alerter->Alert);
    EXPECT_TRUE(alerter->Awake);
}

TEST(LevelScript, FontSizeFollowsTheScreen) {
    ScriptWorld w;
    w.Frame();
    // 800 x 600: (600 / 768 + 800 / 1024) x 10 - 1 = 14.6, truncated.
    EXPECT_EQ(w.script->MessageStyle.fontSize, 14);
}

}  // namespace
