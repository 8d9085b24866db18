#pragma once
#include <map>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneLoadReport.h"

namespace engine::detail {

// The state of one scene load: the report, and what the files gave to
// reference and resource fields, until the name-resolution phase binds it.
// Fields are keyed by component and field path, so a prefab instance that
// gives a field again replaces what the prefab gave.
class LoadSession {
public:
    LoadSession(Scene& scene, SceneLoadReport& report) : scene_(scene), report_(report) {}

    Scene& scene() { return scene_; }
    std::vector<SceneIssue>& errors() { return report_.errors; }
    void Error(SceneIssue issue) { report_.errors.push_back(std::move(issue)); }

    // `target` is the object path without the "@"; `kind` the field's type name.
    void GiveReference(Component& c, const std::string& fieldPath, std::string target, std::string kind,
                       SceneIssue where);
    void GiveMissingResource(Component& c, const std::string& fieldPath, std::string path, std::string kind,
                             SceneIssue where);
    // The field was given again (as none, or as a resource that loaded).
    void Forget(Component& c, const std::string& fieldPath);
    // A list was given again: forget what its old elements were given.
    void ForgetElements(Component& c, const std::string& listPath);

    // Name resolution, after every object is built: binds the given
    // references, reports those that miss, and moves the given fields into
    // the report. Fields that no longer exist (a shortened list) are dropped.
    void Finish();

private:
    struct Pending {
        unsigned long seq = 0;
        GivenField given;
        Component* component = nullptr;
        bool present = false;  // seen again by the final walk
    };
    using Key = std::pair<Component*, std::string>;
    void Put(std::map<Key, Pending>& book, Component& c, const std::string& fieldPath, std::string value,
             std::string kind, SceneIssue where);

    friend class PendingResolver;
    Scene& scene_;
    SceneLoadReport& report_;
    std::map<Key, Pending> references_;
    std::map<Key, Pending> missing_;
    std::vector<std::pair<unsigned long, SceneIssue>> lateErrors_;
    unsigned long nextSeq_ = 0;
};

}  // namespace engine::detail
