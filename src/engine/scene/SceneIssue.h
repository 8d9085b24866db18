#pragma once
#include <string>

namespace engine {

// One problem found in a content file, with everything an author needs to
// find it: "Scenes/L101.yaml:12:7: Zone02/HallDoor: Door.LinkTo: message".
struct SceneIssue {
    std::string file;
    int line = 0;    // 1-based; 0 when unknown
    int column = 0;  // 1-based; 0 when unknown
    std::string objectPath;
    std::string field;  // "Door.LinkTo", "position", ... or empty
    std::string message;

    std::string Text() const;
};

}  // namespace engine
