#include "app/DataCheck.h"
#include "app/TextFitCheck.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ClassState.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Vfs.h"
#include "engine/scene/BuildScenes.h"
#include "engine/scene/ReferenceCheck.h"
#include "engine/scene/SceneLoader.h"

namespace app {
namespace {

// The editions to check, as the content mounted now sees them.
std::vector<int> EditionsToCheck() {
    std::vector<engine::SceneIssue> ignored;  // reported per edition below
    std::vector<int> editions = engine::BuildScenes::Load(ignored).editions();
    // An edition folder without a build list is checked too: its missing list is a problem.
    for (const std::string& entry : engine::Vfs::List("Editions")) {
        int n = 0;
        auto [end, ec] = std::from_chars(entry.data(), entry.data() + entry.size(), n);
        if (ec == std::errc() && end == entry.data() + entry.size() && n > 0 &&
            engine::Vfs::IsDirectory("Editions/" + entry))
            editions.push_back(n);
    }
    if (editions.empty()) editions.push_back(1);  // a broken build list still gets its problems named
    std::sort(editions.begin(), editions.end());
    editions.erase(std::unique(editions.begin(), editions.end()), editions.end());
    return editions;
}

// The edition's build list first, then every other scene file it sees.
std::vector<std::string> ScenesOf(int edition, std::vector<engine::SceneIssue>& errors) {
    engine::BuildScenes build = engine::BuildScenes::Load(errors);
    std::vector<std::string> names = build.Edition(edition, errors);
    std::erase(names, std::string());  // places kept for levels to come hold nothing to check
    std::vector<std::string> files = engine::Vfs::List("Scenes");
    std::sort(files.begin(), files.end());
    for (const std::string& f : files) {
        const std::string ext = ".yaml";
        if (f.size() <= ext.size() || f.compare(f.size() - ext.size(), ext.size(), ext) != 0) continue;
        std::string n = f.substr(0, f.size() - ext.size());
        if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
    }
    return names;
}

}  // namespace

int DataCheck::Run(std::ostream& out, const MountEdition& mount) {
    // A problem of the shared content shows in every edition: one line names them all.
    std::vector<std::string> problems;
    std::map<std::string, std::vector<int>> editionsOf;
    int edition = 0;
    auto note = [&](const std::string& line) {
        std::vector<int>& in = editionsOf[line];
        if (in.empty()) problems.push_back(line);
        if (std::find(in.begin(), in.end(), edition) == in.end()) in.push_back(edition);
    };

    std::string summary;
    for (int e : EditionsToCheck()) {
        edition = e;
        engine::ClassState::ResetAll();  // the edition's build settings are read afresh
        if (!mount(e)) {
            note("cannot mount the edition's content");
            continue;
        }
        std::vector<engine::SceneIssue> buildErrors;
        const std::vector<std::string> names = ScenesOf(e, buildErrors);
        for (const engine::SceneIssue& issue : buildErrors) note(issue.Text());
        engine::SceneLoader loader;  // fresh: prefabs may differ between editions
        for (const std::string& name : names) {
            engine::SceneLoadReport report;
            std::unique_ptr<engine::Scene> scene = loader.LoadByName(name, report);
            for (const engine::SceneIssue& issue : report.errors) note(issue.Text());
            for (const engine::SceneIssue& w : report.warnings) note(w.Text());
            if (scene)
                for (const std::string& p : engine::ReferenceCheck::Run(*scene, &report)) note(p);
        }
        const int texts = TextFitCheck::Run(names, note);
        engine::Resources::UnloadUnusedAssets();  // the next edition resolves its own files
        summary += (summary.empty() ? "" : ", ") + std::string("edition ") + std::to_string(e) + " (" +
                   std::to_string(names.size()) + " scene" + (names.size() == 1 ? "" : "s") +
                   (texts > 0 ? ", " + std::to_string(texts) + " texts measured" : std::string()) + ")";
    }

    for (const std::string& p : problems) {
        const std::vector<int>& in = editionsOf[p];
        std::string who = in.size() == 1 ? "edition " : "editions ";
        for (std::size_t i = 0; i < in.size(); ++i) who += (i ? ", " : "") + std::to_string(in[i]);
        out << who << ": " << p << "\n";
    }
    out << "checked " << summary << ": " << problems.size() << " problem" << (problems.size() == 1 ? "" : "s")
        << "\n";
    return static_cast<int>(problems.size());
}

}  // namespace app
