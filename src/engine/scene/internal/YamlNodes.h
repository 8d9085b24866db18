#pragma once
// Private to the scene folder: yaml-cpp stays out of public headers.
#include <yaml-cpp/yaml.h>

#include <string>
#include <vector>

#include "engine/scene/SceneIssue.h"

namespace engine::detail {

// Beware: assigning one YAML::Node to another writes through into the
// document; rebind with reset() and never assign a MapEntry.
struct MapEntry {
    std::string name;
    YAML::Node key;
    YAML::Node value;
};

SceneIssue IssueAt(const std::string& file, const YAML::Mark& mark, std::string objectPath, std::string field,
                   std::string message);

// Where a value's error belongs: an empty value has no place of its own, so
// it is reported at its key.
YAML::Mark MarkOf(const MapEntry& e);

// "a list", "a map", "nothing", or the scalar quoted as written.
std::string Describe(const YAML::Node& n);

// A scalar written without quotes (a quoted "3" is text, not a number).
bool IsPlain(const YAML::Node& n);

bool ReadBool(const YAML::Node& n, bool& out);
bool ReadInt(const YAML::Node& n, int& out);
bool ReadFloat(const YAML::Node& n, float& out);
// A list of min..max numbers; false leaves `out` alone.
bool ReadFloats(const YAML::Node& n, std::size_t min, std::size_t max, std::vector<float>& out);

// The entries of a map in file order. Non-text keys and repeated keys are
// reported (`field` prefixes the key in messages) and left out.
std::vector<MapEntry> Entries(const YAML::Node& map, const std::string& file, const std::string& objectPath,
                              const std::string& fieldPrefix, std::vector<SceneIssue>& errors);

// A content path such as "Characters/Pranko": relative, no "..", no empty parts.
bool IsContentPath(const std::string& path);

}  // namespace engine::detail
