#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/scene/SceneLoadReport.h"

namespace engine {

// After a load: everything the content refers to that is not there. Given
// resource paths that did not load and given "@path" references that point
// at nothing (any more) are always checked; the game adds its own rules
// (text keys, door partners, ...). An unset reference is never a problem.
class ReferenceCheck {
public:
    using Rule = std::function<void(const Scene&, std::vector<std::string>& problems)>;

    // A rule of the same name is replaced.
    static void AddRule(std::string name, Rule rule);
    static void RemoveRule(const std::string& name);
    static std::vector<std::string> RuleNames();

    // One line per problem. Without a report only the rules run.
    static std::vector<std::string> Run(const Scene& scene, const SceneLoadReport* report = nullptr);
};

}  // namespace engine
