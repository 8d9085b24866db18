#include "engine/files/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace engine {

FolderLock::FolderLock(const std::string& folder, double waitSeconds) {
    fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        // A folder that cannot be opened cannot be written either; the write reports why.
        held_ = true;
        return;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(waitSeconds);
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) {
            held_ = true;  // no locks here (some network file systems)
            return;
        }
        if (std::chrono::steady_clock::now() >= until) {
            error_ = "another program kept '" + folder + "' locked for " +
                     std::to_string(static_cast<int>(waitSeconds)) + " s";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
}

}  // namespace engine
