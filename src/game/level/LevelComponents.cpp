/*
 * Makes the level code known to the engine: the class-wide resets go to ClassState, the content
 * rules to the reference check under a label each, and the component types to the type registry
 * under their names.
 */
#include "game/level/LevelComponents.h"

#include "engine/core/ClassState.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/ReferenceCheck.h"
#include "game/level/BuildSettings.h"
#include "game/level/GameInfo.h"
#include "game/level/Level.h"
#include "game/level/LevelContentCheck.h"
#include "game/level/LevelLoader.h"
#include "game/level/LevelTransition.h"

namespace zdr {

// The level wakes before everything else: it loads the string table and
// places the zones that other components read.
constexpr int kLevelOrder = -100;

void RegisterLevelComponents() {
    // A function-local static is initialised a single time, so calling this function again adds no
    // reset or rule twice. The lambda returns true only to give the static a value.
    static const bool once = [] {
        // These pass function pointers; nothing is reset or checked here.
        engine::ClassState::Register(&Level::ResetClassState);
        engine::ClassState::Register(&BuildSettings::Reset);
        engine::ClassState::Register(&LevelLoader::ResetClassState);
        engine::ClassState::Register(&LevelTransition::ResetClassState);
        engine::ClassState::Register(&GameInfo::ResetClassState);
        engine::ReferenceCheck::AddRule("zone tables", &LevelContentCheck::ZoneTables);
        engine::ReferenceCheck::AddRule("text keys", &LevelContentCheck::TextKeys);
        engine::ReferenceCheck::AddRule("referee", &LevelContentCheck::Referee);
        engine::ReferenceCheck::AddRule("cast", &LevelContentCheck::Cast);
        engine::ReferenceCheck::AddRule("alerters", &LevelContentCheck::Alerters);
        engine::ReferenceCheck::AddRule("dexterity games", &LevelContentCheck::DexterityGames);
        engine::ReferenceCheck::AddRule("level limits", &LevelContentCheck::Limits);
        return true;
    }();
    (void)once;
    // Level alone passes an order; the other types take the registry's default.
    engine::TypeRegistry::Register<Level>("Level", kLevelOrder);
    engine::TypeRegistry::Register<LevelLoader>("LevelLoader");
    engine::TypeRegistry::Register<LevelTransition>("LevelTransition");
    engine::TypeRegistry::Register<GameInfo>("GameInfo");
}

}  // namespace zdr
