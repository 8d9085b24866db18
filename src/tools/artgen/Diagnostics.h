#pragma once
#include <string>
#include <vector>

namespace artgen {

// Collects every fault of a run, so an author sees all of them at once.
class Diagnostics {
public:
    void error(const std::string& file, int line, const std::string& message);
    bool empty() const { return messages_.empty(); }
    const std::vector<std::string>& messages() const { return messages_; }
    std::string joined() const;

private:
    std::vector<std::string> messages_;
};

}  // namespace artgen
