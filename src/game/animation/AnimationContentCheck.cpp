/*
 * Looks through the animation controllers of a scene for sheets, pattern files and sounds that
 * cannot be used. Check handles one controller type at a time, and Where puts the place in front
 * of each message. Findings are appended to the caller's list, so earlier entries stay.
 */
#include "game/animation/AnimationContentCheck.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "game/animation/ItemAnimationController.h"
#include "game/animation/PawnAnimationController.h"
#include "game/animation/StateName.h"

namespace zdr {
namespace {

// "Prefabs/Items/Fridge.yaml:8: Zone01/Fridge: ItemAnimationController: "
std::string Where(const engine::Scene& scene, const engine::Component& c) {
    // Falls back from the component's own file to the scene's path and then to the scene's name; a
    // line number that is not positive is left out.
    std::string file = c.sourceFile();
    if (file.empty()) file = scene.sourcePath().empty() ? scene.name() : scene.sourcePath();
    if (c.sourceLine() > 0) file += ":" + std::to_string(c.sourceLine());
    return file + ": " + c.gameObject().path() + ": " + c.typeName() + ": ";
}

template <class Controller>
void Check(const engine::Scene& scene, std::vector<std::string>& problems) {
    for (Controller* c : scene.FindObjectsOfType<Controller>(true)) {
        // A file several animations share is one problem, named at the first.
        std::set<std::string> told;
        // `told` starts empty for each controller, so a file missing in two controllers is listed
        // once for each.
        auto problem = [&](const std::string& file, const std::string& what) {
            if (told.insert(file).second) problems.push_back(Where(scene, *c) + what);
        };
        for (const auto& a : c->Animations) {
            const std::string name = "animation " + StateName(a.Name) + ": ";
            const std::string sheet = c->BaseAnimationPath + a.TextureFileName;
            if (!a.TextureFileName.empty() && !engine::Resources::HasTexture(sheet))
                problem(sheet, name + "no sheet " + sheet);
            // Frame sounds are listed in the pattern file, read as the animation starts.
            auto copy = a;
            {
                // Captures only within this block. A fault is keyed by its text, so the same
                // message from a second animation of this controller is not repeated.
                engine::LogCapture faults;  // a broken pattern file is a fault of the content too
                copy.SetupPattern();
                for (const engine::LogRecord& r : faults.records())
                    if (r.level >= engine::LogLevel::Warning) problem(r.text, name + r.text);
            }
            // Taken from the copy after SetupPattern has run on it; the scene's own entry is not
            // set up by this check.
            const std::string& folder = c->UseZDR2Sounds ? copy.SoundPath2 : copy.SoundPath;
            for (const AnimationSound& s : copy.Sounds)
                if (!s.FileName.empty() && !engine::Resources::HasAudioClip(folder + s.FileName))
                    problem(folder + s.FileName, name + "no sound " + folder + s.FileName);
        }
    }
}

}  // namespace

void AnimationContentCheck::Files(const engine::Scene& scene, std::vector<std::string>& problems) {
    Check<PawnAnimationController>(scene, problems);
    Check<ItemAnimationController>(scene, problems);
}

}  // namespace zdr
