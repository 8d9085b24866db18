/*
 * Helpers between yaml-cpp and the scene loading code: they read scalars and number lists under
 * stricter rules than the library, list a map's entries, and build issues with positions. The Read
 * functions signal failure by their result and leave the wording to the caller, while Entries
 * appends its own issues and carries on.
 */
#include "engine/scene/internal/YamlNodes.h"

#include <cmath>
#include <set>

namespace engine::detail {

SceneIssue IssueAt(const std::string& file, const YAML::Mark& mark, std::string objectPath, std::string field,
                   std::string message) {
    SceneIssue i;
    i.file = file;
    if (mark.line >= 0 && mark.column >= 0) {
        i.line = mark.line + 1;
        i.column = mark.column + 1;
    }
    i.objectPath = std::move(objectPath);
    i.field = std::move(field);
    i.message = std::move(message);
    return i;
}

YAML::Mark MarkOf(const MapEntry& e) { return e.value.IsNull() ? e.key.Mark() : e.value.Mark(); }

std::string Describe(const YAML::Node& n) {
    switch (n.Type()) {
        case YAML::NodeType::Sequence: return "a list";
        case YAML::NodeType::Map: return "a map";
        case YAML::NodeType::Scalar: return "\"" + n.Scalar() + "\"";
        default: return "nothing";
    }
}

// yaml-cpp gives quoted scalars the tag "!", which is the only trace of the quotes left in the
// node.
bool IsPlain(const YAML::Node& n) { return n.IsScalar() && n.Tag() != "!"; }

bool ReadBool(const YAML::Node& n, bool& out) { return IsPlain(n) && YAML::convert<bool>::decode(n, out); }

bool ReadInt(const YAML::Node& n, int& out) { return IsPlain(n) && YAML::convert<int>::decode(n, out); }

bool ReadFloat(const YAML::Node& n, float& out) {
    float v;
    // YAML can spell infinity and NaN as .inf and .nan; both are refused. Reading into a local
    // keeps `out` unchanged on failure.
    if (!IsPlain(n) || !YAML::convert<float>::decode(n, v) || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool ReadFloats(const YAML::Node& n, std::size_t min, std::size_t max, std::vector<float>& out) {
    if (!n.IsSequence() || n.size() < min || n.size() > max) return false;
    // Collected aside, so a bad element halfway leaves `out` as it was.
    std::vector<float> v(n.size());
    for (std::size_t i = 0; i < n.size(); ++i)
        if (!ReadFloat(n[i], v[i])) return false;
    out = std::move(v);
    return true;
}

std::vector<MapEntry> Entries(const YAML::Node& map, const std::string& file, const std::string& objectPath,
                              const std::string& fieldPrefix, std::vector<SceneIssue>& errors) {
    std::vector<MapEntry> out;
    std::set<std::string> seen;
    for (auto it = map.begin(); it != map.end(); ++it) {
        const YAML::Node key = it->first;  // a copy: the iterator hands out a temporary pair
        if (!key.IsScalar()) {
            errors.push_back(IssueAt(file, key.Mark(), objectPath, fieldPrefix, "a key must be a name, not " +
                                                                                    Describe(key)));
            continue;
        }
        std::string name = key.Scalar();
        // The first of several equal keys wins; later ones are reported at their own position.
        if (!seen.insert(name).second) {
            errors.push_back(IssueAt(file, key.Mark(), objectPath, fieldPrefix + name, "given twice"));
            continue;
        }
        out.push_back({std::move(name), key, it->second});
    }
    return out;
}

bool IsContentPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        // In the last part `slash` is npos, and the huge count makes substr take the rest. "a/b"
        // gives "a", then "b"; "a/" ends in an empty part and is refused.
        std::string part = path.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

}  // namespace engine::detail
