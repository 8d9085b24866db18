#include "game/scripts/ScriptComponents.h"

#include "engine/core/ClassState.h"
#include "engine/core/TypeRegistry.h"
#include "game/scripts/LevelScript.h"
#include "game/scripts/LevelZDR2TutorialBehavior.h"
#include "game/scripts/ScriptMarker.h"
#include "game/scripts/TutorialScriptCamera.h"
#include "game/scripts/TutorialScriptCameraIntro3.h"
#include "game/scripts/TutorialScriptCameraZDR2.h"
#include "game/scripts/TutorialScriptCameraZDR2206.h"

namespace zdr {

void RegisterScriptComponents() {
    static const bool once = [] {
        engine::ClassState::Register(&LevelScript::ResetClassState);
        return true;
    }();
    (void)once;
    engine::TypeRegistry::Register<LevelScript>("LevelScript");
    engine::TypeRegistry::Register<ScriptMarker>("ScriptMarker");
    engine::TypeRegistry::Register<TutorialScriptCamera>("TutorialScriptCamera");
    engine::TypeRegistry::Register<TutorialScriptCameraIntro3>("TutorialScriptCameraIntro3");
    engine::TypeRegistry::Register<TutorialScriptCameraZDR2>("TutorialScriptCameraZDR2");
    engine::TypeRegistry::Register<TutorialScriptCameraZDR2206>("TutorialScriptCameraZDR2206");
    engine::TypeRegistry::Register<LevelZDR2TutorialBehavior>("LevelZDR2TutorialBehavior");
}

}  // namespace zdr
