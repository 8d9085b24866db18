#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneIssue.h"
#include "engine/scene/TextSource.h"

namespace engine {

// The scenes of each edition in build order (content/BuildScenes.yaml); the
// order decides level record indices. A `~` entry keeps a place without a
// scene (an empty name), so levels added later do not move stored records.
class BuildScenes {
public:
    static constexpr const char* kPath = "BuildScenes.yaml";

    // Problems go to `errors` with file and line; good editions are kept.
    static BuildScenes Parse(std::string_view yaml, const std::string& fileName, std::vector<SceneIssue>& errors);
    static BuildScenes Load(std::vector<SceneIssue>& errors, const TextSource& source = VfsTextSource());

    // nullptr when the file lists no such edition.
    const std::vector<std::string>* Find(int edition) const;
    // The edition's scenes; empty with an error naming the file when it is not listed.
    std::vector<std::string> Edition(int edition, std::vector<SceneIssue>& errors) const;
    std::vector<int> editions() const;
    // The scene run once before the first one of an edition; it holds no
    // place in any list, so it moves no record. Empty when none is named.
    const std::string& startup() const { return startup_; }

private:
    std::string file_;
    std::string startup_;
    std::map<int, std::vector<std::string>> editions_;
};

}  // namespace engine
