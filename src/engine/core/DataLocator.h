#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Where the shipped content and the generated art of an install or a build lie.
struct DataFolders {
    std::string content;
    std::string generated;
    std::string from;  // which rule found them, for the log and --help
};

// Finds the game's data: a folder named by the player, then the install
// beside the program (<bin>/../share/<app>), then $XDG_DATA_DIRS, then the
// build tree the program was built in. An install holds <dir>/content and
// <dir>/generated.
class DataLocator {
public:
    struct Where {
        std::string app;            // folder name below share/
        std::string dataDir;        // --data-dir; when set, nothing else is tried
        std::string programDir;     // the folder of the running program
        std::optional<std::string> xdgDataDirs;  // unset: the XDG default
        std::string buildContent;   // the source tree's content/
        std::string buildGenerated; // the build tree's generated/
        std::string buildProgramDir;  // where the build put the program
    };
    using Exists = std::function<bool(const std::string& path)>;

    // The folders of the first place holding content; nullopt when none does.
    static std::optional<DataFolders> Find(const Where& w, const Exists& exists);
    // Every place Find tries, in order (for the message when none holds content).
    static std::vector<std::string> Candidates(const Where& w);
    // The running program's folder (empty when the system does not say).
    static std::string ProgramDir();
    // A content folder is recognised by the scene list every edition starts from.
    static bool HoldsContent(const std::string& contentDir, const Exists& exists);
};

}  // namespace engine
