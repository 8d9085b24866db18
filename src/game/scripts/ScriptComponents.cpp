#include "game/scripts/ScriptComponents.h"

#include "engine/core/ClassState.h"
#include "engine/core/TypeRegistry.h"
#include "game/scripts/Level202Behavior.h"
#include "game/scripts/LevelScript.h"
#include "game/scripts/ScriptMarker.h"
#include "game/scripts/TutorialScriptCamera.h"

namespace zdr {

void RegisterScriptComponents() {
    static const bool once = [] {
        engine::ClassState::Register(&LevelScript::ResetClassState);
        return true;
    }();
    (void)once;
    engine::TypeRegistry::Register<LevelScript>("LevelScript");
    engine::TypeRegistry::Register<Level202Behavior>("Level202Behavior");
    engine::TypeRegistry::Register<ScriptMarker>("ScriptMarker");
    engine::TypeRegistry::Register<TutorialScriptCamera>("TutorialScriptCamera");
}

}  // namespace zdr
