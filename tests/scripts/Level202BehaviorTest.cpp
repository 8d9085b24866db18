#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptWorld.h"

#include "game/scripts/Level202Behavior.h"

namespace {

using scripttest::ScriptWorld;

// Each row: the animations of one of Grumbold's sequences. The rail, hidden
// while he used it, stands again at the sequence's end only when he leant on
// it or walked off it in that sequence.
TEST(Level202Behavior, TheRailStandsAgainAfterASequenceThatLookedOrLeft) {
    struct Case {
        std::vector<std::string> sequence;
        bool shown;
    };
    const std::vector<Case> cases = {
        {{"BridgeLook", "BridgeLeave"}, true},
        {{"BridgeLook", "BridgeFall", "AngryHard"}, true},
        {{"Walk_Left", "BridgeLeave"}, true},
        {{"TakeMid", "AngryHard"}, false},
        {{"BridgeLooking"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sequence.front());
        ScriptWorld w;
        auto* b = w.grumbold->gameObject().AddComponent<zdr::Level202Behavior>();
        b->BridgeRail = w.fridge;
        w.fridge->SetObjectHidden(true);
        for (const std::string& name : c.sequence) b->PlayAnimation(name);
        EXPECT_EQ(b->CurrentAnimation, c.sequence.back());
        b->OnAnimationSequenceEnded();
        EXPECT_EQ(!w.fridge->IsHidden, c.shown);
        EXPECT_FALSE(b->ToggleBridgeLook);
        EXPECT_FALSE(b->ToggleBridgeLeave);
        // The flags are spent: the next sequence without the rail leaves it hidden.
        w.fridge->SetObjectHidden(true);
        b->PlayAnimation("SitDown");
        b->OnAnimationSequenceEnded();
        EXPECT_TRUE(w.fridge->IsHidden);
    }
}

TEST(Level202Behavior, WithoutARailItOnlyClearsItsFlags) {
    ScriptWorld w;
    auto* b = w.grumbold->gameObject().AddComponent<zdr::Level202Behavior>();
    b->PlayAnimation("BridgeLook");
    b->PlayAnimation("BridgeLeave");
    b->OnAnimationSequenceEnded();
    EXPECT_FALSE(b->ToggleBridgeLook);
    EXPECT_FALSE(b->ToggleBridgeLeave);
}

}  // namespace
