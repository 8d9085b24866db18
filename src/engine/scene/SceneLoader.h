#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/SceneLoadReport.h"
#include "engine/scene/TextSource.h"

namespace engine {

// Builds scenes from YAML scene files (content/Scenes) with prefabs
// (content/Prefabs). Objects and fields first, then every "@path" reference,
// and only then may the caller wake the scene. Any error refuses the scene
// whole; the report holds every error of the file at once.
class SceneLoader {
public:
    // Newest file version this loader reads.
    static constexpr int kFormatVersion = 1;

    // Prefab files (and, for LoadByName, scene files) are read from `source`.
    explicit SceneLoader(TextSource source = VfsTextSource());

    // The scene is named by the file's `scene:` key; `fileName` is for messages.
    // nullptr when the scene is refused (see report.errors).
    std::unique_ptr<Scene> LoadFromText(std::string_view yaml, const std::string& fileName,
                                        SceneLoadReport& report) const;
    // Reads "Scenes/<name>.yaml"; the scene is named `name`.
    std::unique_ptr<Scene> LoadByName(const std::string& name, SceneLoadReport& report) const;

    // For the runtime's scene factory: logs every warning and error of a load and
    // gives nullptr when the scene is refused.
    SceneFactory Factory() const;

    static std::string ScenePath(const std::string& name) { return "Scenes/" + name + ".yaml"; }
    static std::string PrefabPath(const std::string& name) { return "Prefabs/" + name + ".yaml"; }

private:
    std::unique_ptr<Scene> Load(std::string_view yaml, const std::string& fileName, const std::string* expectedName,
                                SceneLoadReport& report) const;

    TextSource source_;
};

}  // namespace engine
