#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The virtual file system over the content folders and bundles (PhysicsFS).
// Mount order is search order. Listings, file kinds and real folders are
// remembered until the search path changes; content written into a mounted
// folder while running shows after Refresh.
class Vfs {
public:
    // argv0 may be nullptr. Calling it again while running does nothing.
    static bool Init(const char* argv0);
    static void Deinit();
    static bool initialized();
    // Adds a folder or archive to the search path; false with a logged error when it fails.
    static bool Mount(const std::string& realPath, bool prepend = false);
    // The same, its files seen below `mountPoint` ("Scenes" makes its a.yaml "Scenes/a.yaml");
    // a mount point that steps out ("..", a leading '/') is refused.
    static bool Mount(const std::string& realPath, bool prepend, const std::string& mountPoint);
    static bool MountMemory(const std::vector<uint8_t>& archive, const std::string& name, bool prepend = false);
    static bool Unmount(const std::string& realPathOrName);
    static std::vector<std::string> SearchPath();
    // Forgets what was learnt of the mounted folders.
    static void Refresh();
    // Changes whenever the search path does, so callers can tell their own memos stale.
    static uint64_t generation();

    static bool Exists(std::string_view virtualPath);
    static bool IsFile(std::string_view virtualPath);
    static bool IsDirectory(std::string_view virtualPath);
    // Files past the cap are refused (logged): no content file comes near it.
    static constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20;
    static std::optional<std::vector<uint8_t>> ReadBytes(std::string_view virtualPath);
    static std::optional<std::string> ReadText(std::string_view virtualPath);
    // Entry names (not paths) of a folder, merged over every mount; "" is the root.
    static std::vector<std::string> List(std::string_view virtualDir);
    // The same listing, shared rather than copied.
    static std::shared_ptr<const std::vector<std::string>> Entries(std::string_view virtualDir);
    // The real folder a file lives in (for messages), or "".
    static std::string RealDir(std::string_view virtualPath);
};

}  // namespace engine
