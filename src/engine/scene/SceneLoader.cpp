/*
 * Builds a scene from YAML text and refuses it if the report holds any error. LoadByName checks
 * the name and fetches the text, LoadFromText takes it directly, and both end in Load, which
 * checks the top-level keys before a session and builder create the objects. Problems are gathered
 * in the report, not thrown, so one run can show several. Factory wraps the named path for callers
 * that want just a scene or null, and writes the report to the log.
 */
#include "engine/scene/SceneLoader.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/internal/LoadSession.h"
#include "engine/scene/internal/SceneBuilder.h"
#include "engine/scene/internal/YamlNodes.h"
#include "engine/yaml/YamlGuard.h"

namespace engine {

using detail::IssueAt;

SceneLoader::SceneLoader(TextSource source) : source_(std::move(source)) {}

std::unique_ptr<Scene> SceneLoader::LoadFromText(std::string_view yaml, const std::string& fileName,
                                                 SceneLoadReport& report) const {
    // Without an expected name, the scene takes the name written in the file.
    return Load(yaml, fileName, nullptr, report);
}

std::unique_ptr<Scene> SceneLoader::LoadByName(const std::string& name, SceneLoadReport& report) const {
    const std::string path = ScenePath(name);
    // Checked before the source is asked, so a name that isn't a content path is never used to
    // fetch text.
    if (!detail::IsContentPath(name)) {
        report = SceneLoadReport{};
        report.errors.push_back({path, 0, 0, "", "", "not a scene name: \"" + name + "\""});
        return nullptr;
    }
    std::optional<std::string> text = source_ ? source_(path) : std::nullopt;
    if (!text) {
        report = SceneLoadReport{};
        report.errors.push_back({path, 0, 0, "", "", "no such scene"});
        return nullptr;
    }
    return Load(*text, path, &name, report);
}

std::unique_ptr<Scene> SceneLoader::Load(std::string_view yaml, const std::string& fileName,
                                         const std::string* expectedName, SceneLoadReport& report) const {
    // Clears what an earlier load left, so a report can be reused and ok() speaks for this load
    // alone.
    report = SceneLoadReport{};
    YAML::Node doc;
    YamlGuard::Problem problem;
    if (!YamlGuard::Load(yaml, doc, problem)) {
        report.errors.push_back({fileName, problem.line, problem.column, "", "", problem.message});
        return nullptr;
    }
    if (!doc.IsMap()) {
        report.errors.push_back(IssueAt(fileName, doc.Mark(), "", "",
                                        "expected a scene (a map with scene, version and objects), got " +
                                            detail::Describe(doc)));
        return nullptr;
    }

    std::vector<detail::MapEntry> rest = detail::SceneBuilder::ReadHeader(
        doc, fileName, report.errors, report.version, &report.title, &report.author, &report.license);
    // Stays a null node when the file has no objects key, and is passed to the builder as such.
    YAML::Node objects;
    bool haveName = false;
    for (auto& e : rest) {
        if (e.name == "scene") {
            haveName = true;
            if (e.value.IsScalar() && !e.value.Scalar().empty())
                report.sceneName = e.value.Scalar();
            else
                report.errors.push_back(IssueAt(fileName, detail::MarkOf(e), "", "scene",
                                                "expected the scene's name, got " + detail::Describe(e.value)));
        } else if (e.name == "objects") {
            // Rebinds the handle to the entry's node; plain assignment in yaml-cpp would also
            // alter the node the handle stood for.
            objects.reset(e.value);
        } else {
            report.errors.push_back(IssueAt(fileName, e.key.Mark(), "", e.name,
                                            "unknown key; a scene file has: scene, version, title, author, "
                                            "license, objects"));
        }
    }
    if (!haveName) report.errors.push_back(IssueAt(fileName, doc.Mark(), "", "scene", "missing required key"));
    // A newer file may use what this loader does not know; its objects would only add noise.
    if (report.version > kFormatVersion) return nullptr;
    // The requested name wins: a file that says "A" but is loaded as "B" becomes scene "B", with a
    // warning and no refusal.
    if (expectedName && !report.sceneName.empty() && report.sceneName != *expectedName) {
        report.warnings.push_back(IssueAt(fileName, doc.Mark(), "", "scene",
                                          "names the scene \"" + report.sceneName + "\"; it loads as \"" +
                                              *expectedName + "\""));
    }

    auto scene = std::make_unique<Scene>(expectedName ? *expectedName : report.sceneName);
    scene->SetSourcePath(fileName);
    // The session works on the scene and report by reference, and its scope ends before the scene
    // is returned or dropped.
    try {
        detail::LoadSession session(*scene, report);
        detail::SceneBuilder builder(session, source_);
        builder.BuildRoots(objects, fileName);
        session.Finish();
    } catch (const std::exception& e) {
        // A component constructor or Reflect that throws must not take the game down.
        report.errors.push_back({fileName, 0, 0, "", "", std::string("loading stopped: ") + e.what()});
    }
    // Errors found in the keys above didn't stop the build, so the report also has those from the
    // objects. Returning null here destroys the partly built scene.
    if (!report.ok()) return nullptr;
    return scene;
}

SceneFactory SceneLoader::Factory() const {
    // The lambda holds its own copy of the loader, so the factory can outlive the loader it came
    // from.
    return [loader = *this](const std::string& name) -> std::unique_ptr<Scene> {
        SceneLoadReport report;
        std::unique_ptr<Scene> scene = loader.LoadByName(name, report);
        // Warnings are logged for accepted scenes too, as they don't affect the result.
        for (auto& w : report.warnings) Log::Warning(w.Text());
        for (auto& e : report.errors) Log::Error(e.Text());
        if (!scene)
            Log::Error("scene \"", name, "\" refused: ", report.errors.size(),
                       report.errors.size() == 1 ? " error" : " errors");
        return scene;
    };
}

}  // namespace engine
