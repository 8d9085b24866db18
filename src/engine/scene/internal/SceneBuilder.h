#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/TextSource.h"
#include "engine/scene/internal/LoadSession.h"
#include "engine/scene/internal/YamlNodes.h"

namespace engine::detail {

// Builds the object tree of a scene file's `objects:` list, with prefab
// instances, into the session's scene. Fields are set on the way; references
// wait for the session's name resolution.
class SceneBuilder {
public:
    // Far beyond any level; a file that makes more is a mistake or an attack.
    static constexpr std::size_t kMaxObjects = 20000;
    // Objects below objects, and prefabs inside prefabs: the readers and the
    // scene's own walks recurse, so a tree far deeper than any house is refused.
    static constexpr int kMaxDepth = 64;
    static constexpr std::size_t kMaxPrefabNesting = 32;

    SceneBuilder(LoadSession& session, const TextSource& source) : session_(session), source_(source) {}

    void BuildRoots(const YAML::Node& objects, const std::string& file);

    // Checks the keys every content file header shares: `version` (required)
    // and the optional texts. Gives the entries left for the caller.
    static std::vector<MapEntry> ReadHeader(const YAML::Node& doc, const std::string& file,
                                            std::vector<SceneIssue>& errors, int& version, std::string* title,
                                            std::string* author, std::string* license);

private:
    struct Prefab {
        enum State { Missing, Broken, Ok } state = Missing;
        std::string file;
        YAML::Node root;
    };
    struct Place {
        std::string file;
        YAML::Mark mark;
    };

    // How an entry is being built: as itself, or as the root of a prefab
    // instance (whose name the instance may give, and whose siblings the
    // instance checks).
    struct As {
        const std::string* name = nullptr;
        bool prefabRoot = false;
    };

    // One entry of an objects or children list; nullptr when nothing could be made.
    GameObject* BuildEntry(const YAML::Node& entry, GameObject* parent, const std::string& file, std::size_t index,
                           As as);
    GameObject* Instantiate(const MapEntry& prefabKey, GameObject* parent, const std::string& file,
                            std::size_t index, const std::string& objectPath, const std::string* name);
    const Prefab* FindPrefab(const std::string& name, const std::string& file, const YAML::Mark& mark,
                             const std::string& objectPath);
    void Parse(const std::string& name, Prefab& p);
    void AddComponents(GameObject& go, const MapEntry& list, const std::string& file, const std::string& objectPath,
                       std::vector<Component*> mergeTargets);
    void TooDeep(const std::string& file, const YAML::Mark& mark, const std::string& objectPath, std::string message);
    void CheckSiblingName(GameObject& go, const std::string& file, const YAML::Mark& mark);
    void Error(const std::string& file, const YAML::Mark& mark, const std::string& objectPath,
               const std::string& field, std::string message);

    LoadSession& session_;
    const TextSource& source_;
    std::map<std::string, Prefab> prefabs_;
    std::vector<std::string> prefabStack_;  // instances being built, for cycles
    std::size_t objects_ = 0;               // made so far, prefab contents included
    bool tooDeep_ = false;                  // reported once: the rest below is only noise
    // First object of each name under each parent (nullptr: the scene root).
    std::map<std::pair<const GameObject*, std::string>, Place> names_;
};

}  // namespace engine::detail
