/*
 * Makes the level script classes known to the engine by name and hooks up what they need beyond
 * that: resets of class-wide state and a content rule. The work falls into two parts. The resets
 * and the rule sit behind a static guard and are added on the first call, while the type
 * registrations below it run on every call. A new script class needs its header included above and
 * a line in the list, and a reset in the guarded part if it keeps class-wide state.
 */
#include "game/scripts/ScriptComponents.h"

#include "engine/core/ClassState.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/ReferenceCheck.h"
#include "game/scripts/BirdMovementBehavior.h"
#include "game/scripts/BirdPerchBehavior.h"
#include "game/scripts/BraSearchBehavior.h"
#include "game/scripts/CastContentCheck.h"
#include "game/scripts/FifiBehavior.h"
#include "game/scripts/GrumboldMotherBehaviour.h"
#include "game/scripts/IndianPlatformBehavior.h"
#include "game/scripts/Level105Behavior.h"
#include "game/scripts/Level105RoutineBehavior.h"
#include "game/scripts/Level108Behavior.h"
#include "game/scripts/Level109Behavior.h"
#include "game/scripts/Level110Behavior.h"
#include "game/scripts/Level113Behavior.h"
#include "game/scripts/Level114Behavior.h"
#include "game/scripts/Level202Behavior.h"
#include "game/scripts/Level204Behavior.h"
#include "game/scripts/Level204ZornaBehavior.h"
#include "game/scripts/Level206Behavior.h"
#include "game/scripts/Level206MotherBehavior.h"
#include "game/scripts/Level206RoutineBehavior.h"
#include "game/scripts/Level207MotherBehavior.h"
#include "game/scripts/Level208Behaviors.h"
#include "game/scripts/Level211Behavior.h"
#include "game/scripts/Level211LifeBoatBehavior.h"
#include "game/scripts/Level213Behavior.h"
#include "game/scripts/Level213ZornaBehavior.h"
#include "game/scripts/LevelScript.h"
#include "game/scripts/LevelZDR2TutorialBehavior.h"
#include "game/scripts/MotherSleepBehaviour.h"
#include "game/scripts/MotherWakeSleepBehavior.h"
#include "game/scripts/MugBehavior.h"
#include "game/scripts/ParrotLedgeBehavior.h"
#include "game/scripts/ParrotLedgeFallBehavior.h"
#include "game/scripts/ParrotLedgeJumpBehavior.h"
#include "game/scripts/PoolJumpBehavior.h"
#include "game/scripts/Pranko114Behavior.h"
#include "game/scripts/RollerSkaterBehavior.h"
#include "game/scripts/SandCastleBehavior.h"
#include "game/scripts/ScriptMarker.h"
#include "game/scripts/SkiBehavior.h"
#include "game/scripts/ToiletBehavior.h"
#include "game/scripts/TrickProgressBarBehavior.h"
#include "game/scripts/TutorialScriptCamera.h"
#include "game/scripts/TutorialScriptCameraIntro3.h"
#include "game/scripts/TutorialScriptCameraZDR2.h"
#include "game/scripts/TutorialScriptCameraZDR2206.h"
#include "game/scripts/VacuumBehavior.h"
#include "game/scripts/WashbucketBehavior.h"
#include "game/scripts/ZornaBraBehavior.h"
#include "game/scripts/ZornaSubmarineBehavior.h"

namespace zdr {

// The function takes no input and reports nothing back, so a caller cannot learn from it whether a
// type was registered.
void RegisterScriptComponents() {
    // A local static is initialised once, on the first pass through here, so a second call cannot
    // add the same resets and rule again. The variable has no other use, and the cast to void
    // below keeps the compiler from warning about that.
    static const bool once = [] {
        // What is handed over is the address of a static function, not an object, so the reset can
        // run when no instance of the class exists. These three classes are also registered as
        // types below; the two registrations are separate and neither implies the other.
        engine::ClassState::Register(&LevelScript::ResetClassState);
        engine::ClassState::Register(&GrumboldMotherBehaviour::ResetClassState);
        engine::ClassState::Register(&MotherSleepBehaviour::ResetClassState);
        // The check is stored under a readable label and is passed as a function pointer. It is
        // not called at this point.
        engine::ReferenceCheck::AddRule("delayed starts", &CastContentCheck::DelayedStarts);
        return true;
    }();
    (void)once;
    // Each line ties a class, given as the template argument, to a name given as text. The
    // compiler does not compare the two, so a line copied for a new class still builds when just
    // one half was changed. Renaming a class likewise leaves its text as it was, and whatever
    // looks the type up by that text depends on it.
    engine::TypeRegistry::Register<LevelScript>("LevelScript");
    engine::TypeRegistry::Register<ZornaSubmarineBehavior>("ZornaSubmarineBehavior");
    engine::TypeRegistry::Register<ZornaBraBehavior>("ZornaBraBehavior");
    engine::TypeRegistry::Register<IndianPlatformBehavior>("IndianPlatformBehavior");
    engine::TypeRegistry::Register<FifiBehavior>("FifiBehavior");
    engine::TypeRegistry::Register<BraSearchBehavior>("BraSearchBehavior");
    engine::TypeRegistry::Register<BirdPerchBehavior>("BirdPerchBehavior");
    engine::TypeRegistry::Register<Level213ZornaBehavior>("Level213ZornaBehavior");
    engine::TypeRegistry::Register<Level213Behavior>("Level213Behavior");
    engine::TypeRegistry::Register<Level211LifeBoatBehavior>("Level211LifeBoatBehavior");
    engine::TypeRegistry::Register<Level211Behavior>("Level211Behavior");
    engine::TypeRegistry::Register<Level206RoutineBehavior>("Level206RoutineBehavior");
    engine::TypeRegistry::Register<Level206Behavior>("Level206Behavior");
    // Both the class and its text end in a plural here, unlike the other level behaviors, so the
    // name cannot be derived from the level number by pattern.
    engine::TypeRegistry::Register<Level208Behaviors>("Level208Behaviors");
    engine::TypeRegistry::Register<BirdMovementBehavior>("BirdMovementBehavior");
    engine::TypeRegistry::Register<SandCastleBehavior>("SandCastleBehavior");
    engine::TypeRegistry::Register<ParrotLedgeJumpBehavior>("ParrotLedgeJumpBehavior");
    engine::TypeRegistry::Register<ParrotLedgeFallBehavior>("ParrotLedgeFallBehavior");
    engine::TypeRegistry::Register<ParrotLedgeBehavior>("ParrotLedgeBehavior");
    engine::TypeRegistry::Register<Level204ZornaBehavior>("Level204ZornaBehavior");
    engine::TypeRegistry::Register<Level204Behavior>("Level204Behavior");
    // ScriptMarker is a plain component and not an ActorBehavior, which shows that the list is not
    // limited to behaviors.
    engine::TypeRegistry::Register<ScriptMarker>("ScriptMarker");
    // The camera variants are registered one by one because each line covers just the class it
    // names. Their shared helper base, TutorialDirector, has no line of its own.
    engine::TypeRegistry::Register<TutorialScriptCamera>("TutorialScriptCamera");
    engine::TypeRegistry::Register<TutorialScriptCameraIntro3>("TutorialScriptCameraIntro3");
    engine::TypeRegistry::Register<TutorialScriptCameraZDR2>("TutorialScriptCameraZDR2");
    engine::TypeRegistry::Register<TutorialScriptCameraZDR2206>("TutorialScriptCameraZDR2206");
    engine::TypeRegistry::Register<LevelZDR2TutorialBehavior>("LevelZDR2TutorialBehavior");
    engine::TypeRegistry::Register<Level105Behavior>("Level105Behavior");
    engine::TypeRegistry::Register<Level105RoutineBehavior>("Level105RoutineBehavior");
    engine::TypeRegistry::Register<Level108Behavior>("Level108Behavior");
    engine::TypeRegistry::Register<Level109Behavior>("Level109Behavior");
    engine::TypeRegistry::Register<Level110Behavior>("Level110Behavior");
    engine::TypeRegistry::Register<Level113Behavior>("Level113Behavior");
    engine::TypeRegistry::Register<Level114Behavior>("Level114Behavior");
    engine::TypeRegistry::Register<Level202Behavior>("Level202Behavior");
    engine::TypeRegistry::Register<MugBehavior>("MugBehavior");
    engine::TypeRegistry::Register<PoolJumpBehavior>("PoolJumpBehavior");
    engine::TypeRegistry::Register<Pranko114Behavior>("Pranko114Behavior");
    // RollerSkaterBehavior and SkiBehavior below both disable themselves in Awake, so being
    // registered and placed is not enough to make them update.
    engine::TypeRegistry::Register<RollerSkaterBehavior>("RollerSkaterBehavior");
    engine::TypeRegistry::Register<SkiBehavior>("SkiBehavior");
    engine::TypeRegistry::Register<ToiletBehavior>("ToiletBehavior");
    engine::TypeRegistry::Register<TrickProgressBarBehavior>("TrickProgressBarBehavior");
    // This name and the next are spelled with "Behaviour", the others with "Behavior"; the text
    // has to keep the spelling of its class.
    engine::TypeRegistry::Register<GrumboldMotherBehaviour>("GrumboldMotherBehaviour");
    engine::TypeRegistry::Register<MotherSleepBehaviour>("MotherSleepBehaviour");
    engine::TypeRegistry::Register<MotherWakeSleepBehavior>("MotherWakeSleepBehavior");
    engine::TypeRegistry::Register<Level206MotherBehavior>("Level206MotherBehavior");
    engine::TypeRegistry::Register<Level207MotherBehavior>("Level207MotherBehavior");
    engine::TypeRegistry::Register<VacuumBehavior>("VacuumBehavior");
    engine::TypeRegistry::Register<WashbucketBehavior>("WashbucketBehavior");
}

}  // namespace zdr
