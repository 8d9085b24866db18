/*
 * Joins an issue's parts into one line, skipping unknown ones: without position, object or field,
 * "a.yaml" gives "a.yaml: message".
 */
#include "engine/scene/SceneIssue.h"

namespace engine {

std::string SceneIssue::Text() const {
    std::string out = file;
    if (line > 0) {
        out += ':';
        out += std::to_string(line);
        out += ':';
        out += std::to_string(column);
    }
    out += ": ";
    if (!objectPath.empty()) out += objectPath + ": ";
    if (!field.empty()) out += field + ": ";
    out += message;
    return out;
}

}  // namespace engine
