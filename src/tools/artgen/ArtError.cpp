/*
 * Puts the place of a fault in front of its text, as in "a.yaml:12: text"; a line of zero or below
 * is left out.
 */
#include "tools/artgen/ArtError.h"

namespace artgen {

// The base is initialised before the members, so Format reads the name before it is moved away.
ArtError::ArtError(std::string file, int line, const std::string& message)
    : std::runtime_error(Format(file, line, message)), file_(std::move(file)), line_(line) {}

std::string ArtError::Format(const std::string& file, int line, const std::string& message) {
    if (line > 0) return file + ":" + std::to_string(line) + ": " + message;
    return file + ": " + message;
}

}  // namespace artgen
