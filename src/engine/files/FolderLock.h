#pragma once
#include <string>

namespace engine {

// An advisory lock on a folder, held until destroyed: programs that write
// the same files take it around their read-change-write, so none of them
// writes back a file another has changed in between. The system drops it
// when its holder dies, so a killed program never leaves it held.
class FolderLock {
public:
    // Waits up to `waitSeconds` for a holder to let go.
    FolderLock(const std::string& folder, double waitSeconds);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Held, or the folder's file system keeps no such locks (then there is
    // nothing to wait for). False when another holder kept it past the wait.
    bool held() const { return held_; }
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    bool held_ = false;
    std::string error_;
};

}  // namespace engine
