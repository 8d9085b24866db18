/*
 * Reads a file through one descriptor and gives back either all of it or no bytes. A regular file
 * over the cap is refused by its size before reading; devices, pipes and files that grow meanwhile
 * are caught by the running count in the loop.
 */
#include "engine/files/FileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

FileReader::Result FileReader::Read(const std::string& path, std::size_t maxBytes) {
    Result r;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        r.status = errno == ENOENT ? Status::Missing : Status::Failed;
        r.error = std::strerror(errno);
        return r;
    }
    struct stat st {};
    // A folder opens for reading without error, so it is told apart here; the status stays at its
    // default, Failed.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        r.error = "it is a folder";
        return r;
    }
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<unsigned long long>(st.st_size) > maxBytes) {
        ::close(fd);
        r.status = Status::TooLarge;
        return r;
    }
    char chunk[65536];
    r.status = Status::Ok;
    while (true) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        // A signal came before any data; nothing is lost by asking again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.status = Status::Failed;
            r.error = std::strerror(errno);
            break;
        }
        if (n == 0) break;
        // Tested before appending, so `bytes` never passes the cap. With a cap of 100000, a first
        // chunk of 65536 fits and a second full one ends the read.
        if (r.bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            r.status = Status::TooLarge;
            break;
        }
        r.bytes.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (!r.ok()) r.bytes.clear();
    return r;
}

// `maxBytes` should be the cap that was given to Read, as the message quotes it.
std::string FileReader::Describe(const std::string& path, const Result& r, std::size_t maxBytes) {
    switch (r.status) {
        case Status::Ok: return "'" + path + "' was read";
        case Status::Missing: return "there is no file '" + path + "'";
        case Status::TooLarge:
            return "'" + path + "' is larger than " + std::to_string(maxBytes / 1024) + " KB";
        case Status::Failed: break;
    }
    return "cannot read '" + path + "': " + r.error;
}

}  // namespace engine
