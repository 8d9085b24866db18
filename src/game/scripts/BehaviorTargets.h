#pragma once
#include <string_view>

#include "common/GUIDepth.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace zdr {

class ActionManager;
class Item;
class Pawn;
class RoutineAction;

// What the level behaviours look up and switch, each lookup checked: the
// level's characters through the referee, and the small show/hide moves.
class BehaviorTargets {
public:
    static Pawn* LevelPranko();
    static Pawn* LevelGrumbold();
    static Pawn* LevelMother();
    static ActionManager* GrumboldManager();
    // The item of Grumbold's active routine action, or none.
    static Item* GrumboldActionItem();
    // The item of `pawn`'s active routine action, or none.
    static Item* ActionItemOf(Pawn* pawn);
    // Shown or hidden with its pick box.
    static void ShowWithCollider(Item* item, bool shown);
    static void SetActive(engine::GameObject* object, bool active);
    // The object's sound source, or none.
    static engine::AudioSource* SoundOf(engine::GameObject* object);
    // How loud a behaviour's own sounds play: the effects setting, or silence.
    static float EffectsVolume();
    // The draw depth of a character's or an item's look; none, nothing.
    static void SetDepth(Pawn* pawn, GUIDepth depth);
    static void SetDepth(Item* item, GUIDepth depth);
    static Pawn* LevelZorna();
    // `at` moved in a straight line towards `to` by at most `step`; on `to`
    // when it lies within the step.
    static engine::Vector3 MoveToward(const engine::Vector3& at, const engine::Vector3& to, float step);
};

}  // namespace zdr
