/*
 * Sets up a small level in which a test queues use actions with Add and then calls StartAt to
 * apply the routine rules from a chosen index. The fake referee is installed as the current
 * IGameInfo for the lifetime of the struct, so two instances must not overlap.
 */
#pragma once
#include "../support/FakeReferee.h"
#include "../support/TestAnimation.h"
#include "engine/core/Scene.h"
#include "game/characters/Grumbold.h"
#include "game/characters/Kid.h"
#include "game/characters/Zorna.h"
#include "game/items/named/NamedRooms.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionUse.h"
#include "game/world/Item.h"

namespace chartest {

using namespace zdr;

// Grumbold's and Zorna's routines, frozen so that StartNextAction only
// applies its rules, with the kid of the level as Grumbold's.
struct CastRoutines {
    engine::Scene scene{"CastRules"};
    Grumbold* grumbold = nullptr;
    Zorna* zorna = nullptr;
    Kid* kid = nullptr;
    testsupport::FakeReferee* referee = nullptr;

    CastRoutines() {
        RegisterNamedRooms();
        referee = scene.CreateObject("GameInfo").AddComponent<testsupport::FakeReferee>();
        // Installed before the characters are created, so a lookup of the game info during their
        // set-up finds this referee.
        IGameInfo::SetCurrent(referee);
        grumbold = Character<Grumbold>("Grumbold");
        zorna = Character<Zorna>("Zorna");
        referee->grumbold = grumbold;
        referee->zorna = zorna;
        kid = scene.CreateObject("Kid").AddComponent<Kid>();
        grumbold->kid = kid;
        auto* look = zorna->gameObject().AddComponent<PawnAnimationController>();
        zorna->AnimController = look;
        for (AnimationState s : {AnimationState::Stand_Down, AnimationState::SitDown, AnimationState::LookAround,
                                 AnimationState::FixLow, AnimationState::ZornaWCUse})
            look->Animations.push_back(testsupport::FourFrameAnimation(s, AnimationType::Looping));
    }
    // Zorna shows `state` now, looping for ever; the instance shown.
    PawnAnimationInstance* ZornaPlays(AnimationState state) {
        zorna->AnimController->PlayLoopingAnimation(state);
        PawnAnimationInstance* now = zorna->AnimController->CurrentAnimation;
        // CurrentAnimation may be null, and null is then returned, so callers should check the
        // result.
        if (now) now->InfiniteLoop = true;
        return now;
    }
    // Runs before the scene member is destroyed, so the global does not outlast the referee.
    ~CastRoutines() { IGameInfo::SetCurrent(nullptr); }
    template <class T>
    T* Character(const char* name) {
        engine::GameObject& go = scene.CreateObject(name);
        T* who = go.AddComponent<T>();
        auto* manager = go.AddComponent<ActionManager>();
        manager->Owner = who;
        manager->Frozen = true;
        // Manager() finds the routine through this link, while Owner gives the way back.
        who->ActionManager = manager;
        return who;
    }
    template <class T = Item>
    T* Add(Pawn* who, const char* itemName) {
        T* item = scene.CreateObject(itemName).AddComponent<T>();
        auto* use = who->gameObject().AddComponent<RoutineActionUse>();
        use->Item = item;
        // Actions keep the order of the Add calls, so the first item added to a pawn has index 0
        // for StartAt.
        Manager(who)->Actions.emplace_back(use);
        return item;
    }
    // Gives null for a pawn without an ActionManager. Add and StartAt do not check for that, so
    // pass them pawns made by Character.
    static ActionManager* Manager(Pawn* who) { return dynamic_cast<ActionManager*>(who->GetActionManager()); }
    static void StartAt(Pawn* who, int index) {
        Manager(who)->ActiveActionIndex = index;
        Manager(who)->StartNextAction();
    }
};

}  // namespace chartest
