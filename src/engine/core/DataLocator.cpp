/*
 * Finds the game's data by building an ordered list of places and taking the first whose content
 * folder holds the scene list. An explicit data folder is the sole place tried, with no fallback.
 * Find and Candidates walk the same list, so the reported paths match the search order. File
 * checks go through the caller's function.
 */
#include "engine/core/DataLocator.h"

#include <filesystem>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDefaultXdgDataDirs = "/usr/local/share:/usr/share";
constexpr const char* kBuildTree = "build tree";

// The XDG rules ignore empty and relative entries.
std::vector<std::string> XdgEntries(const std::optional<std::string>& value) {
    // Unset and empty both mean the defaults, but a value with only relative entries yields no
    // places.
    const std::string list = value && !value->empty() ? *value : kDefaultXdgDataDirs;
    std::vector<std::string> out;
    std::stringstream in(list);
    for (std::string entry; std::getline(in, entry, ':');)
        if (!entry.empty() && entry.front() == '/') out.push_back(entry);
    return out;
}

// A lone "/" is kept, since stripping it would leave an empty path.
std::string Strip(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

// Works on the text alone, without resolving links: "/usr/bin/../share/x/" becomes "/usr/share/x".
std::string Clean(const std::string& p) { return Strip(fs::path(p).lexically_normal().string()); }

// Each place as (data folder or empty for the build tree, rule name).
std::vector<std::pair<std::string, std::string>> Places(const DataLocator::Where& w) {
    std::vector<std::pair<std::string, std::string>> out;
    if (!w.dataDir.empty()) {
        out.emplace_back(Strip(w.dataDir), "--data-dir");
        return out;
    }
    // The program the build made finds the tree it was built from first, so a
    // developer with the game installed still plays what they just built.
    const bool buildProgram = !w.programDir.empty() && !w.buildProgramDir.empty() &&
                              Clean(w.programDir) == Clean(w.buildProgramDir);
    if (buildProgram) out.emplace_back("", kBuildTree);
    if (!w.programDir.empty())
        out.emplace_back(Clean(w.programDir + "/../share/" + w.app), "beside the program");
    for (const std::string& dir : XdgEntries(w.xdgDataDirs))
        out.emplace_back(Clean(Strip(dir) + "/" + w.app), "XDG_DATA_DIRS");
    // The build tree is listed once, either first or last.
    if (!buildProgram) out.emplace_back("", kBuildTree);
    return out;
}

}  // namespace

bool DataLocator::HoldsContent(const std::string& contentDir, const Exists& exists) {
    return !contentDir.empty() && exists(contentDir + "/BuildScenes.yaml");
}

std::optional<DataFolders> DataLocator::Find(const Where& w, const Exists& exists) {
    for (const auto& [dir, rule] : Places(w)) {
        DataFolders f;
        f.from = rule;
        // An empty folder marks the build tree, whose two folders are given separately instead of
        // sharing a parent.
        if (dir.empty()) {
            f.content = w.buildContent;
            f.generated = w.buildGenerated;
        } else {
            f.content = dir + "/content";
            f.generated = dir + "/generated";
        }
        // Only the content folder is tested; the generated one is returned unchecked.
        if (HoldsContent(f.content, exists)) return f;
    }
    return std::nullopt;
}

std::vector<std::string> DataLocator::Candidates(const Where& w) {
    std::vector<std::string> out;
    for (const auto& [dir, rule] : Places(w)) out.push_back(dir.empty() ? w.buildContent : dir + "/content");
    return out;
}

std::string DataLocator::ProgramDir() {
    std::error_code ec;
    // With the error code a failed read gives an empty result instead of throwing, and Places
    // skips an empty program folder.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    return exe.parent_path().string();
}

}  // namespace engine
