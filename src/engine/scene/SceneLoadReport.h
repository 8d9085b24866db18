#pragma once
#include <string>
#include <vector>

#include "engine/scene/GivenField.h"
#include "engine/scene/SceneIssue.h"

namespace engine {

// Everything one scene load found. Any error refuses the scene.
struct SceneLoadReport {
    std::vector<SceneIssue> errors;
    std::vector<SceneIssue> warnings;
    // Every "@path" the files gave, as resolved.
    std::vector<GivenField> references;
    // Resource paths the files gave that did not load (also in warnings).
    std::vector<GivenField> missingResources;

    // From the scene file's header.
    std::string sceneName;
    int version = 0;
    std::string title, author, license;

    bool ok() const { return errors.empty(); }
};

}  // namespace engine
