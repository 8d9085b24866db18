#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace artgen {

// The generated folder. Files are rewritten only when their bytes change, so
// their times stay put; files of an earlier run that are no longer made go.
class OutputTree {
public:
    explicit OutputTree(std::string root) : root_(std::move(root)) {}

    // `path` relative to the root, with '/' separators.
    void write(const std::string& path, const std::vector<uint8_t>& bytes);
    void write(const std::string& path, const std::string& text);
    // Removes what the last run listed and this one did not, then lists this run.
    void finish();

    const std::set<std::string>& written() const { return written_; }
    int changed() const { return changed_; }
    static constexpr const char* kManifest = ".artgen-files";

private:
    std::string root_;
    std::set<std::string> written_;
    int changed_ = 0;
};

}  // namespace artgen
