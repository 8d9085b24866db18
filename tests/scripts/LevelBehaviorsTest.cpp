#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScriptWorld.h"

#include "../support/TestAnimation.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/items/named/NamedRooms.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/core/SoundSettings.h"
#include "game/items/TrickItem.h"
#include "game/routine/RoutineActionUse.h"
#include "game/scripts/Level105Behavior.h"
#include "game/scripts/Level105RoutineBehavior.h"
#include "game/scripts/Level108Behavior.h"
#include "game/scripts/Level109Behavior.h"
#include "game/scripts/Level110Behavior.h"
#include "game/scripts/Level113Behavior.h"
#include "game/scripts/Level114Behavior.h"

namespace {

using scripttest::ScriptWorld;
using zdr::ItemAnimationState;

// The script house with the level behaviours' things in it: trick items with
// a look of every state the behaviours play, sound objects, Grumbold's day.
class BehaviorWorld : public ScriptWorld {
public:
    // Upstairs, so he never catches Pranko here.
    BehaviorWorld() {
        grumbold->Zone = kitchen;
        zdr::named::RegisterTeeth();  // the teeth glass is known by its room
    }
    zdr::TrickItem* AddTrickItem(const std::string& name, std::vector<ItemAnimationState> looks) {
        auto& go = scene().CreateObject(name);
        auto* item = go.AddComponent<zdr::TrickItem>();
        item->Zone = hall;
        item->Animating = true;
        item->Looping = true;
        auto* look = go.AddComponent<zdr::ItemAnimationController>();
        looks.push_back(ItemAnimationState::N2TrickItemIdleNormal);
        for (ItemAnimationState s : looks) look->Animations.push_back(testsupport::TwoFrameLook(s));
        look->Owner = item;
        item->AnimController = look;
        return item;
    }
    // A switched-off object with a looping sound source.
    engine::GameObject* AddSound(const std::string& name) {
        auto& go = scene().CreateObject(name);
        go.AddComponent<engine::AudioSource>()->loop = true;
        go.SetActive(false);
        return &go;
    }
    // Grumbold's day: one use action per item, the active one at `active`
    // (his manager's start clears the active action: give it after).
    void Day(const std::vector<zdr::Item*>& items, int active) {
        auto& m = *grumbold->manager;
        for (zdr::Item* item : items) {
            auto* a = grumbold->gameObject().AddComponent<zdr::RoutineActionUse>();
            a->Item = item;
            m.Actions.emplace_back(a);
        }
        m.ActiveActionIndex = active;
        m.ActiveAction = m.ActionAt(active);
    }
    template <class B> B* AddBehavior() { return grumbold->gameObject().AddComponent<B>(); }
    void PrankoPlays(zdr::AnimationState s) {
        auto* c = pranko->AnimController.get();
        c->Animations.push_back(testsupport::FourFrameAnimation(s, zdr::AnimationType::Looping));
        c->PlayAnimationDirectly(s);
    }
    static bool Playing(const zdr::Item* item, ItemAnimationState s) {
        return item->AnimController && item->AnimController->IsPlaying(s);
    }

private:
    engine::Scene& scene() { return grumbold->gameObject().scene(); }
};

// Grumbold takes his teeth out of the glass at frame 5 of a take; the glass
// is emptied then only when the teeth are tricked, at the routine's "Teeth"
// action from his third action on, and once per take.
TEST(Level109Behavior, TheTeethGlassEmptiesAtFrameFiveOfALaterTakeOfTrickedTeeth) {
    struct Case {
        const char* what;
        bool tricked = true;
        const char* anim = "TakeInventory";
        int active = 2;
        bool named = true;
        int frame = 5;
        bool empties = true;
    };
    const std::vector<Case> cases = {
        {"all met"},
        {"untricked", false},
        {"another animation", true, "TakeMid"},
        {"second action", true, "TakeInventory", 1},
        {"another item's action", true, "TakeInventory", 2, false},
        {"frame 4", true, "TakeInventory", 2, true, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BehaviorWorld w;
        zdr::TrickItem* teeth = w.AddTrickItem(c.named ? "Teeth" : "Glass", {ItemAnimationState::TeethCupEmpty});
        teeth->Tricked = c.tricked;
        w.Day({w.fridge, w.cupboard, teeth, w.fridge}, c.active);
        auto* b = w.AddBehavior<zdr::Level109Behavior>();
        b->Teeth = teeth;
        w.Frame();
        b->PlayAnimation(c.anim);
        b->OnAdvanceFrame(c.frame);
        const bool expected = c.empties && c.tricked && std::string(c.anim) == "TakeInventory" && c.active >= 2 &&
                              c.named && c.frame == 5;
        EXPECT_EQ(BehaviorWorld::Playing(teeth, ItemAnimationState::TeethCupEmpty), expected);
        EXPECT_EQ(b->TeethAux, expected);
    }
}

TEST(Level109Behavior, OneEmptyingPerTakeAndThePigIsBackAtTheAnimationAfterFeeding) {
    BehaviorWorld w;
    zdr::TrickItem* teeth = w.AddTrickItem("Teeth", {ItemAnimationState::TeethCupEmpty});
    zdr::TrickItem* pig = w.AddTrickItem("Pig", {});
    teeth->Tricked = true;
    w.Day({w.fridge, w.cupboard, teeth}, 2);
    auto* b = w.AddBehavior<zdr::Level109Behavior>();
    b->Teeth = teeth;
    b->Pig = pig;
    w.Frame();
    b->PlayAnimation("TakeInventory");
    b->OnAdvanceFrame(5);
    teeth->AnimController->PlayAnimationDirectly(ItemAnimationState::N2TrickItemIdleNormal);
    b->OnAdvanceFrame(5);  // the same take passing frame 5 again
    EXPECT_FALSE(BehaviorWorld::Playing(teeth, ItemAnimationState::TeethCupEmpty));
    b->PlayAnimation("TakeInventory");  // a new take
    b->OnAdvanceFrame(5);
    EXPECT_TRUE(BehaviorWorld::Playing(teeth, ItemAnimationState::TeethCupEmpty));

    b->PlayAnimation("FeedPig");
    EXPECT_TRUE(pig->IsHidden);
    b->PlayAnimation("Stand_Left");
    EXPECT_FALSE(pig->IsHidden);
    EXPECT_FALSE(b->PigAux);
}

// Three takes at the gramophone: the first starts nothing, the second the
// record (scratching when tricked), the third switches that sound off again;
// takes at anything else do not count.
TEST(Level114Behavior, TheSecondTakeStartsTheRecordAndTheThirdStopsWhicheverPlays) {
    for (bool tricked : {false, true}) {
        SCOPED_TRACE(tricked);
        BehaviorWorld w;
        zdr::TrickItem* gramophone = w.AddTrickItem("Gramaphone", {});
        gramophone->Tricked = tricked;
        engine::GameObject* normal = w.AddSound("Normal");
        engine::GameObject* scratch = w.AddSound("Scratch");
        auto* b = w.AddBehavior<zdr::Level114Behavior>();
        b->Gramaphone = gramophone;
        b->GramaphoneNormalSound = normal;
        b->GramaphoneScratchSound = scratch;
        w.Frame();
        w.Day({w.fridge, gramophone}, 1);
        engine::GameObject* record = tricked ? scratch : normal;

        b->PlayAnimation("TakeInventory");
        EXPECT_FALSE(normal->activeSelf() || scratch->activeSelf());
        b->PlayAnimation("TakeMid");  // not a take
        b->PlayAnimation("TakeInventory");
        EXPECT_TRUE(record->activeSelf());
        EXPECT_FALSE((tricked ? normal : scratch)->activeSelf());
        b->PlayAnimation("TakeInventory");
        EXPECT_FALSE(record->activeSelf());
        EXPECT_EQ(b->count, -1);

        // At the fridge his takes leave the count alone.
        w.grumbold->manager->ActiveAction = w.grumbold->manager->ActionAt(0);
        b->PlayAnimation("TakeInventory");
        EXPECT_EQ(b->count, -1);
    }
}

TEST(Level114Behavior, BothSoundsFollowTheEffectsSetting) {
    BehaviorWorld w;
    engine::GameObject* normal = w.AddSound("Normal");
    engine::GameObject* scratch = w.AddSound("Scratch");
    auto* b = w.AddBehavior<zdr::Level114Behavior>();
    b->GramaphoneNormalSound = normal;
    b->GramaphoneScratchSound = scratch;
    zdr::SoundSettings::EffectsEnabled = true;
    zdr::SoundSettings::EffectsLevel = 5;
    w.Frame();
    EXPECT_FLOAT_EQ(normal->GetComponent<engine::AudioSource>()->volume(), 0.5f);
    zdr::SoundSettings::EffectsEnabled = false;
    w.Frame();
    EXPECT_FLOAT_EQ(scratch->GetComponent<engine::AudioSource>()->volume(), 0.0f);
}

// Pranko's call rings the phone until Grumbold answers; while Pranko is still
// on the line after that it does not ring again until Grumbold moves on.
TEST(Level105Behavior, PrankosCallRingsThePhoneUntilGrumboldAnswers) {
    BehaviorWorld w;
    engine::GameObject* phone = w.AddSound("PhoneSound");
    auto* b = w.AddBehavior<zdr::Level105Behavior>();
    b->PhoneSound = phone;
    b->Pranko = w.pranko;
    zdr::SoundSettings::EffectsEnabled = true;
    zdr::SoundSettings::EffectsLevel = 10;
    w.Frame();
    EXPECT_FALSE(phone->activeSelf());
    w.PrankoPlays(zdr::AnimationState::MobileCall);
    w.Frame();
    EXPECT_TRUE(phone->activeSelf());
    EXPECT_FLOAT_EQ(phone->GetComponent<engine::AudioSource>()->volume(), 1.0f);
    zdr::SoundSettings::EffectsLevel = 3;
    w.Frame();
    EXPECT_FLOAT_EQ(phone->GetComponent<engine::AudioSource>()->volume(), 0.3f);

    b->PlayAnimation("TalkPhone");
    w.Frame();
    EXPECT_FALSE(phone->activeSelf());
    b->PlayAnimation("Stand_Left");
    w.Frame();
    EXPECT_TRUE(phone->activeSelf());  // Pranko is still calling
}

TEST(Level105Behavior, APhoneGoneWithItsObjectIsLeftAlone) {
    BehaviorWorld w;
    engine::GameObject* phone = w.AddSound("PhoneSound");
    auto* b = w.AddBehavior<zdr::Level105Behavior>();
    b->PhoneSound = phone;
    b->Pranko = w.pranko;
    w.Frame();
    w.PrankoPlays(zdr::AnimationState::MobileCall);
    w.Frame();
    ASSERT_TRUE(b->PhoneAux);
    phone->scene().Destroy(*phone);
    w.Frame(2);
    b->PlayAnimation("TalkPhone");
    EXPECT_FALSE(b->PhoneAux);
}

TEST(Level105Behavior, TheFootballOnceFallenForLengthensThePianoOnce) {
    BehaviorWorld w;
    zdr::TrickItem* piano = w.AddTrickItem("Piano", {});
    zdr::TrickItem* football = w.AddTrickItem("Football", {});
    auto* b = w.AddBehavior<zdr::Level105Behavior>();
    b->Piano = piano;
    b->Football = football;
    w.Frame();
    EXPECT_FALSE(piano->GrumboldUseAnimation);
    football->GotTricked = true;
    w.Frame();
    ASSERT_TRUE(piano->GrumboldUseAnimation);
    EXPECT_EQ(*piano->GrumboldUseAnimation, std::vector<zdr::AnimationState>{zdr::AnimationState::PlayPianoLong});
    piano->GrumboldUseAnimation = nullptr;  // another rule's later change stays
    w.Frame();
    EXPECT_FALSE(piano->GrumboldUseAnimation);
}

// The routine hook: starting the piano holds back a waiting alarm, setting off
// to the stinking plant lets it through; other actions change nothing.
TEST(Level105RoutineBehavior, ThePianoHoldsTheAlarmBackAndThePlantLetsItThrough) {
    BehaviorWorld w;
    zdr::TrickItem* piano = w.AddTrickItem("Piano", {});
    zdr::TrickItem* plant = w.AddTrickItem("PlantStink", {});
    w.Day({piano, plant, w.fridge}, 0);
    auto* b = w.AddBehavior<zdr::Level105RoutineBehavior>();
    b->Piano = piano;
    b->PlantStink = plant;
    w.grumbold->RoutineBehavior = b;
    w.Frame();
    auto& m = *w.grumbold->manager;
    m.AlarmNextAction = true;
    b->OnMoveToRoutineAction(m.ActionAt(0));
    b->OnStartRoutineAction(m.ActionAt(2));
    EXPECT_TRUE(m.AlarmNextAction);
    b->OnStartRoutineAction(m.ActionAt(0));
    EXPECT_FALSE(m.AlarmNextAction);
    b->OnStartRoutineAction(m.ActionAt(1));
    b->OnMoveToRoutineAction(m.ActionAt(2));
    EXPECT_FALSE(m.AlarmNextAction);
    b->OnMoveToRoutineAction(m.ActionAt(1));
    EXPECT_TRUE(m.AlarmNextAction);
    b->OnStartRoutineAction(nullptr);
    EXPECT_TRUE(m.AlarmNextAction);
}

// Pending flags: set at one animation start, acted on at the next, whatever
// that animation is.
TEST(LevelBehaviors, APendingEffectLandsAtTheVeryNextAnimation) {
    BehaviorWorld w;
    zdr::TrickItem* lotion = w.AddTrickItem("SunLotion", {});
    zdr::TrickItem* steak = w.AddTrickItem("SteakTable",
                                           {ItemAnimationState::SteakTableEating, ItemAnimationState::SteakTableEmpty});
    zdr::TrickItem* chair = w.AddTrickItem("Chair", {ItemAnimationState::ChairAssembly, ItemAnimationState::ChairAssemblySAW});
    zdr::TrickItem* book = w.AddTrickItem("ChairBook", {});
    auto* sun = w.AddBehavior<zdr::Level108Behavior>();
    sun->SunLotion = lotion;
    auto* eat = w.AddBehavior<zdr::Level110Behavior>();
    eat->SteakTable = steak;
    auto* build = w.AddBehavior<zdr::Level113Behavior>();
    build->Chair = chair;
    build->ChairBook = book;
    w.Frame();

    sun->PlayAnimation("SunBathLotion");
    sun->OnAdvanceFrame(7);
    EXPECT_TRUE(lotion->gameObject().activeSelf());
    sun->OnAdvanceFrame(8);
    EXPECT_FALSE(lotion->gameObject().activeSelf());
    sun->PlayAnimation("Stand_Down");
    EXPECT_TRUE(lotion->gameObject().activeSelf());
    sun->OnAdvanceFrame(8);  // frame 8 of another animation
    EXPECT_TRUE(lotion->gameObject().activeSelf());

    eat->PlayAnimation("SitSteakEat");
    EXPECT_TRUE(BehaviorWorld::Playing(steak, ItemAnimationState::SteakTableEating));
    eat->PlayAnimation("Stand_Down");
    EXPECT_TRUE(BehaviorWorld::Playing(steak, ItemAnimationState::SteakTableEmpty));

    build->PlayAnimation("ChairAssemblyElectric");  // the manual is untouched
    build->PlayAnimation("Stand_Down");
    EXPECT_FALSE(BehaviorWorld::Playing(chair, ItemAnimationState::ChairAssemblySAW));
    book->Tricked = true;
    build->PlayAnimation("ChairAssemblyElectric");
    build->PlayAnimation("AngryHard");
    EXPECT_TRUE(BehaviorWorld::Playing(chair, ItemAnimationState::ChairAssemblySAW));
    chair->SetObjectHidden(true);
    build->PlayAnimation("SurpriseNotFound");
    EXPECT_FALSE(chair->IsHidden);
    EXPECT_TRUE(BehaviorWorld::Playing(chair, ItemAnimationState::ChairAssembly));
}

}  // namespace
