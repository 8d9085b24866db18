/*
 * Finds the level's characters, their routine managers and the item each is busy with, and makes
 * small changes to how objects look and move. Characters come from the GameInfo instance at every
 * call and nothing is cached here, so a result can be null whenever the level lacks that pawn. The
 * item lookups go from pawn to manager to current action to item and stop with null at the first
 * gap. The switching helpers ignore a null target, so callers can pass lookup results straight in.
 */
#include "game/scripts/BehaviorTargets.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/core/SoundSettings.h"
#include "game/level/GameInfo.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineAction.h"
#include "game/world/Item.h"
#include "game/world/Pawn.h"

namespace zdr {

Pawn* BehaviorTargets::LevelPranko() {
    GameInfo* game = GameInfo::Instance.get();
    return game ? game->Pranko.get() : nullptr;
}

Pawn* BehaviorTargets::LevelGrumbold() {
    GameInfo* game = GameInfo::Instance.get();
    return game ? game->Grumbold.get() : nullptr;
}

Pawn* BehaviorTargets::LevelMother() {
    GameInfo* game = GameInfo::Instance.get();
    return game ? game->Mother.get() : nullptr;
}

// The pawn hands out its manager under a more general type, so the cast yields null when it is not
// an ActionManager.
ActionManager* BehaviorTargets::GrumboldManager() {
    Pawn* grumbold = LevelGrumbold();
    return grumbold ? dynamic_cast<ActionManager*>(grumbold->GetActionManager()) : nullptr;
}

Item* BehaviorTargets::GrumboldActionItem() {
    ActionManager* manager = GrumboldManager();
    RoutineAction* action = manager ? manager->CurrentAction() : nullptr;
    return action ? action->Item.get() : nullptr;
}

// Null covers several cases alike: no pawn, no ActionManager, no current action, or an action
// without an item. Compare the result only with an item known to be non-null, or two nulls will
// match.
Item* BehaviorTargets::ActionItemOf(Pawn* pawn) {
    auto* manager = pawn ? dynamic_cast<ActionManager*>(pawn->GetActionManager()) : nullptr;
    RoutineAction* action = manager ? manager->CurrentAction() : nullptr;
    return action ? action->Item.get() : nullptr;
}

// Both are switched together so that a hidden item does not keep an active collider.
void BehaviorTargets::ShowWithCollider(Item* item, bool shown) {
    if (!item) return;
    item->SetObjectHidden(!shown);
    item->SetColliderEnabled(shown);
}

void BehaviorTargets::SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

engine::AudioSource* BehaviorTargets::SoundOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::AudioSource>() : nullptr;
}

float BehaviorTargets::EffectsVolume() {
    return SoundSettings::EffectsEnabled ? SoundSettings::Gain(SoundSettings::EffectsLevel) : 0.0f;
}

void BehaviorTargets::SetDepth(Pawn* pawn, GUIDepth depth) {
    if (pawn && pawn->AnimController) pawn->AnimController->AnimationGUIDepth = static_cast<int>(depth);
}

void BehaviorTargets::SetDepth(Item* item, GUIDepth depth) {
    if (item && item->AnimController) item->AnimController->AnimationGUIDepth = static_cast<int>(depth);
}

// From (0,0,0) to (3,4,0) with step 2 the distance is 5, so d is scaled by 0.4 and the result is
// (1.2,1.6,0). With a step of 5 or more the result is exactly `to`, which prevents overshooting
// and lets callers detect arrival with a tiny tolerance. The test for zero distance keeps the
// division below from dividing by zero.
engine::Vector3 BehaviorTargets::MoveToward(const engine::Vector3& at, const engine::Vector3& to, float step) {
    const engine::Vector3 d = to - at;
    const float distance = d.Magnitude();
    return distance <= step || distance == 0 ? to : at + d * (step / distance);
}

Pawn* BehaviorTargets::LevelZorna() {
    GameInfo* game = GameInfo::Instance.get();
    return game ? game->Zorna.get() : nullptr;
}

}  // namespace zdr
