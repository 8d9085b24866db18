#pragma once
#include <stdexcept>
#include <string>

namespace artgen {

// A fault in a description, pinned to its file and line so the author can jump there.
class ArtError : public std::runtime_error {
public:
    ArtError(std::string file, int line, const std::string& message);
    const std::string& file() const { return file_; }
    int line() const { return line_; }

    static std::string Format(const std::string& file, int line, const std::string& message);

private:
    std::string file_;
    int line_;
};

}  // namespace artgen
