#include "app/DataCheck.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/Vfs.h"
#include "engine/scene/BuildScenes.h"
#include "engine/scene/ReferenceCheck.h"
#include "engine/scene/SceneLoader.h"

namespace app {

int DataCheck::Run(std::ostream& out) {
    std::vector<std::string> problems;
    std::set<std::string> seen;  // a missing resource is both a load warning and a reference problem
    auto note = [&](const std::string& line) {
        if (seen.insert(line).second) problems.push_back(line);
    };

    std::vector<engine::SceneIssue> buildErrors;
    engine::BuildScenes build = engine::BuildScenes::Load(buildErrors);
    std::vector<std::string> names;
    for (int edition : {1, 2})
        for (const std::string& n : build.Edition(edition, buildErrors))
            if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
    for (const engine::SceneIssue& e : buildErrors) note(e.Text());
    // Scene files outside the build lists (the demo, work in progress) are checked too.
    std::vector<std::string> files = engine::Vfs::List("Scenes");
    std::sort(files.begin(), files.end());
    for (const std::string& f : files) {
        const std::string ext = ".yaml";
        if (f.size() <= ext.size() || f.compare(f.size() - ext.size(), ext.size(), ext) != 0) continue;
        std::string n = f.substr(0, f.size() - ext.size());
        if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
    }

    engine::SceneLoader loader;
    for (const std::string& name : names) {
        engine::SceneLoadReport report;
        std::unique_ptr<engine::Scene> scene = loader.LoadByName(name, report);
        for (const engine::SceneIssue& e : report.errors) note(e.Text());
        for (const engine::SceneIssue& w : report.warnings) note(w.Text());
        if (scene)
            for (const std::string& p : engine::ReferenceCheck::Run(*scene, &report)) note(p);
    }
    for (const std::string& p : problems) out << p << "\n";
    out << "checked " << names.size() << " scene" << (names.size() == 1 ? "" : "s") << ": " << problems.size()
        << " problem" << (problems.size() == 1 ? "" : "s") << "\n";
    return static_cast<int>(problems.size());
}

}  // namespace app
