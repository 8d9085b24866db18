/*
 * Reports each Mother or Zorna who has a routine but a DelayStart of 0 or below in a scene without
 * a LevelScript. DelayedStarts returns at once if such a script exists; otherwise Check goes
 * through both character types and uses HasRoutine to pass over those with nothing to start.
 * Problems are appended to the caller's list, and the scene is only read.
 */
#include "game/scripts/CastContentCheck.h"

#include <sstream>

#include "engine/core/Scene.h"
#include "game/characters/Mother.h"
#include "game/characters/Zorna.h"
#include "game/routine/ActionManager.h"
#include "game/routine/RoutineActionUse.h"
#include "game/scripts/LevelScript.h"

namespace zdr {
namespace {

// A routine can be listed directly in Actions, where empty slots do not count, or consist of
// RoutineActionUse components on the Routine object.
bool HasRoutine(const ActionManager* manager) {
    if (!manager) return false;
    for (const auto& a : manager->Actions)
        if (a) return true;
    return manager->Routine && !manager->Routine->GetComponents<RoutineActionUse>().empty();
}

template <class T>
void Check(const engine::Scene& scene, std::vector<std::string>& problems) {
    for (const T* who : scene.FindObjectsOfType<T>(true)) {
        if (who->DelayStart > 0 || !HasRoutine(who->ActionManager.get())) continue;
        // The location falls back from the character's own source file to the scene's path and
        // then its name, with the line number added only when it is above 0.
        std::string file = who->sourceFile().empty() ? (scene.sourcePath().empty() ? scene.name() : scene.sourcePath())
                                                      : who->sourceFile();
        if (who->sourceLine() > 0) file += ":" + std::to_string(who->sourceLine());
        // A stream prints a delay of -1 as "-1", where std::to_string would turn a float into
        // "-1.000000".
        std::ostringstream delay;
        delay << who->DelayStart;
        problems.push_back(file + ": " + who->gameObject().path() + ": " + who->typeName() + ".DelayStart: " +
                           delay.str() + " and no level script in the scene; her routine never starts");
    }
}

}  // namespace

void CastContentCheck::DelayedStarts(const engine::Scene& scene, std::vector<std::string>& problems) {
    if (scene.FindObjectOfType<LevelScript>(true)) return;
    Check<Mother>(scene, problems);
    Check<Zorna>(scene, problems);
}

}  // namespace zdr
