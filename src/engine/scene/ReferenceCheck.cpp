/*
 * Collects problem lines from two sources: the load report, whose missing resources are listed as
 * they are and whose references are tested again on the live components, and the registered rules,
 * which inspect the scene themselves. A reference is tested by walking its component's fields with
 * a probe that looks for the recorded path.
 */
#include "engine/scene/ReferenceCheck.h"

#include <exception>
#include <map>

#include "engine/scene/internal/FieldWalker.h"

namespace engine {
namespace {

std::map<std::string, ReferenceCheck::Rule>& Rules() {
    // Being local to the function, the map is built on first use, so rules can be added even
    // during static initialisation.
    static std::map<std::string, ReferenceCheck::Rule> rules;
    return rules;
}

// Finds whether one reference field of a component still points at something.
class TargetProbe final : public detail::FieldWalker {
public:
    explicit TargetProbe(const std::string& path) : path_(path) {}
    bool found = false;
    bool bound = false;

protected:
    void OnReference(const std::string& path, const RefSlot& s) override {
        if (path != path_) return;
        found = true;
        bound = s.target(s.field) != nullptr;
    }
    void OnResource(const std::string&, const ResourceSlot&) override {}

private:
    // Held by reference, so the path must outlive the probe; Run passes one owned by the report.
    const std::string& path_;
};

std::string Line(const GivenField& g, const std::string& message) {
    // The stored place has no message, so a copy is completed and the report stays unchanged.
    SceneIssue i = g.where;
    i.message = message;
    return i.Text();
}

}  // namespace

void ReferenceCheck::AddRule(std::string name, Rule rule) { Rules()[std::move(name)] = std::move(rule); }

void ReferenceCheck::RemoveRule(const std::string& name) { Rules().erase(name); }

std::vector<std::string> ReferenceCheck::RuleNames() {
    std::vector<std::string> out;
    for (auto& [name, rule] : Rules()) out.push_back(name);
    return out;
}

std::vector<std::string> ReferenceCheck::Run(const Scene& scene, const SceneLoadReport* report) {
    std::vector<std::string> problems;
    if (report) {
        for (const GivenField& g : report->missingResources)
            problems.push_back(Line(g, g.kind + " \"" + g.value + "\" not found"));
        for (const GivenField& g : report->references) {
            Component* c = g.component.get();
            if (!c) continue;  // a destroyed component refers to nothing any more, by design
            TargetProbe probe(g.fieldPath);
            probe.Walk(*c);
            // A path the walk no longer meets is not reported, for instance an element of a list
            // that has since shrunk.
            if (probe.found && !probe.bound) problems.push_back(Line(g, "\"" + g.value + "\" refers to nothing"));
        }
    }
    // Rules run in name order, and one that throws adds a line without stopping the rest.
    for (auto& [name, rule] : Rules()) {
        try {
            rule(scene, problems);
        } catch (const std::exception& e) {
            problems.push_back("check \"" + name + "\" failed: " + e.what());
        }
    }
    return problems;
}

}  // namespace engine
