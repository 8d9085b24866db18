/*
 * Keeps each reported fault as a formatted message, in the order reported, and joins them with
 * newlines on request.
 */
#include "tools/artgen/Diagnostics.h"

#include "tools/artgen/ArtError.h"

namespace artgen {

void Diagnostics::error(const std::string& file, int line, const std::string& message) {
    messages_.push_back(ArtError::Format(file, line, message));
}

std::string Diagnostics::joined() const {
    std::string out;
    for (const auto& m : messages_) out += m + "\n";
    return out;
}

}  // namespace artgen
