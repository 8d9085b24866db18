/*
 * Turns the YAML list of editions into scene names by place, where a name's place is its build
 * index. Load fetches the text through the given source and hands it to Parse, which checks it and
 * fills the object; the lookups then only read it. Parse goes on after a bad key or entry, so one
 * run can report several, and a bad edition is left out while the good ones stay. Failure shows in
 * the errors list, not in the returned object.
 */
#include "engine/scene/BuildScenes.h"

#include <algorithm>

#include "engine/scene/internal/YamlNodes.h"
#include "engine/yaml/YamlGuard.h"

namespace engine {

using detail::Describe;
using detail::IssueAt;

// Text that does not load, or is not a map, still gives a usable object, with no editions and no
// startup scene.
BuildScenes BuildScenes::Parse(std::string_view yaml, const std::string& fileName, std::vector<SceneIssue>& errors) {
    BuildScenes out;
    out.file_ = fileName;
    YAML::Node doc;
    YamlGuard::Problem problem;
    if (!YamlGuard::Load(yaml, doc, problem)) {
        errors.push_back({fileName, problem.line, problem.column, "", "", problem.message});
        return out;
    }
    if (!doc.IsMap()) {
        errors.push_back(IssueAt(fileName, doc.Mark(), "", "", "expected a map with editions, got " + Describe(doc)));
        return out;
    }
    // Set once the key is seen, even with a bad value, so that a wrong value is not also reported
    // as a missing key.
    bool haveEditions = false;
    // The startup key may stand before or after editions, so a clash between them can be checked
    // only after the loop; the mark is kept for that message.
    YAML::Mark startupMark;
    for (auto& e : detail::Entries(doc, fileName, "", "", errors)) {
        if (e.name == "startup") {
            if (!e.value.IsScalar() || !detail::IsContentPath(e.value.Scalar())) {
                errors.push_back(IssueAt(fileName, detail::MarkOf(e), "", "startup",
                                         "expected a scene name, got " + Describe(e.value)));
                continue;
            }
            out.startup_ = e.value.Scalar();
            startupMark = e.value.Mark();
            continue;
        }
        if (e.name != "editions") {
            errors.push_back(
                IssueAt(fileName, e.key.Mark(), "", e.name, "unknown key; the file has: startup, editions"));
            continue;
        }
        haveEditions = true;
        if (!e.value.IsMap()) {
            errors.push_back(IssueAt(fileName, detail::MarkOf(e), "", "editions",
                                     "expected a map of edition numbers to scene lists, got " + Describe(e.value)));
            continue;
        }
        for (auto& ed : detail::Entries(e.value, fileName, "", "editions.", errors)) {
            const std::string field = "editions." + ed.name;
            int number = 0;
            // Quoted or not: "1" and 1 both name edition 1.
            if (!YAML::convert<int>::decode(ed.key, number)) {
                errors.push_back(IssueAt(fileName, ed.key.Mark(), "", field, "an edition is a number"));
                continue;
            }
            // Keys with different text can give one number, such as 1 and 01. Only editions kept
            // so far count, so a number whose first list was refused may come again.
            if (out.editions_.count(number)) {
                errors.push_back(IssueAt(fileName, ed.key.Mark(), "", field, "edition listed twice"));
                continue;
            }
            if (!ed.value.IsSequence() || ed.value.size() == 0) {
                errors.push_back(IssueAt(fileName, detail::MarkOf(ed), "", field,
                                         "expected a list of scene names, got " + Describe(ed.value)));
                continue;
            }
            // One bad entry drops the whole edition, since skipping just that entry would move
            // those after it. [A, ~, B] gives "A", "" and "B", so B has index 2. The loop still
            // runs to the end to report the other bad entries.
            std::vector<std::string> names;
            bool good = true;
            for (std::size_t i = 0; i < ed.value.size(); ++i) {
                const YAML::Node n = ed.value[i];
                const std::string at = field + "[" + std::to_string(i) + "]";
                if (n.IsNull()) {
                    // A place kept for a level to come: the places after it keep their records.
                    names.emplace_back();
                } else if (!n.IsScalar() || !detail::IsContentPath(n.Scalar())) {
                    errors.push_back(IssueAt(fileName, n.Mark(), "", at, "expected a scene name, got " + Describe(n)));
                    good = false;
                } else if (std::find(names.begin(), names.end(), n.Scalar()) != names.end()) {
                    // Build indices identify levels; a scene twice would make two records of one level.
                    errors.push_back(IssueAt(fileName, n.Mark(), "", at, "\"" + n.Scalar() + "\" is listed twice"));
                    good = false;
                } else {
                    names.push_back(n.Scalar());
                }
            }
            if (good) out.editions_[number] = std::move(names);
        }
    }
    if (!haveEditions) errors.push_back(IssueAt(fileName, doc.Mark(), "", "editions", "missing required key"));
    // A place in a list would move every record after it.
    for (auto& [number, names] : out.editions_)
        if (!out.startup_.empty() && std::find(names.begin(), names.end(), out.startup_) != names.end()) {
            errors.push_back(IssueAt(fileName, startupMark, "", "startup",
                                     "\"" + out.startup_ + "\" is also listed in edition " + std::to_string(number) +
                                         "; the start-up scene takes no build place"));
            // The lists win: the startup name is dropped and the editions stay as they are.
            out.startup_.clear();
            break;
        }
    return out;
}

// An empty source counts as a missing file. The result still carries the path, so that Edition can
// name the file in its error.
BuildScenes BuildScenes::Load(std::vector<SceneIssue>& errors, const TextSource& source) {
    std::optional<std::string> text = source ? source(kPath) : std::nullopt;
    if (!text) {
        errors.push_back({kPath, 0, 0, "", "", "file not found"});
        BuildScenes none;
        none.file_ = kPath;
        return none;
    }
    return Parse(*text, kPath, errors);
}

// Points into this object's own map, so the result must not outlive it.
const std::vector<std::string>* BuildScenes::Find(int edition) const {
    auto it = editions_.find(edition);
    return it == editions_.end() ? nullptr : &it->second;
}

std::vector<std::string> BuildScenes::Edition(int edition, std::vector<SceneIssue>& errors) const {
    if (const auto* list = Find(edition)) return *list;
    errors.push_back({file_, 0, 0, "", "editions", "no edition " + std::to_string(edition)});
    return {};
}

// Ascending, since the map sorts by number, whatever the order in the file.
std::vector<int> BuildScenes::editions() const {
    std::vector<int> out;
    for (auto& [n, list] : editions_) out.push_back(n);
    return out;
}

}  // namespace engine
