#include "engine/files/FileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool WriteFd(int fd, std::string_view bytes, std::string& error) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? std::strerror(errno) : "nothing written";
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? "." : parent.string();
}

std::string TempPrefix(const std::string& path) { return "." + fs::path(path).filename().string() + ".tmp-"; }

}  // namespace

int FileWriter::RemoveLeftovers(const std::string& path) {
    const std::string prefix = TempPrefix(path);
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(FolderOf(path), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // mkostemp's six letters after the prefix, and nothing else.
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
        std::error_code rec;
        if (it->is_regular_file(rec) && fs::remove(it->path(), rec)) ++removed;
    }
    return removed;
}

bool FileWriter::WriteAtomically(const std::string& path, std::string_view bytes, std::string& error) {
    return Commit(path, bytes, false, error);
}

bool FileWriter::WriteNew(const std::string& path, std::string_view bytes, std::string& error) {
    return Commit(path, bytes, true, error);
}

bool FileWriter::Commit(const std::string& path, std::string_view bytes, bool keepExisting, std::string& error) {
    const std::string folder = FolderOf(path);
    const std::string name = fs::path(path).filename().string();
    if (name.empty() || name == "." || name == "..") {
        error = "not a file name";
        return false;
    }
    // Hidden and unique: two writers never share a temporary file, and a
    // link planted under a guessed name is never followed (O_EXCL).
    std::string temp = folder + "/" + TempPrefix(path) + "XXXXXX";
    std::vector<char> buf(temp.begin(), temp.end());
    buf.push_back('\0');
    int fd = ::mkostemp(buf.data(), O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    temp.assign(buf.data());
    // Keep the mode of the file being replaced; a new file gets the usual one.
    struct stat old {};
    mode_t mode = 0;
    if (::stat(path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);  // a mode we cannot set is no reason to lose the data
    bool ok = WriteFd(fd, bytes, error);
    if (ok && ::fsync(fd) != 0) {
        error = std::strerror(errno);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    if (ok && keepExisting) {
        // A hard link is made only under a free name: an existing file, or
        // one made meanwhile, is never replaced.
        if (::link(temp.c_str(), path.c_str()) != 0) {
            error = errno == EEXIST ? "the file exists already" : std::strerror(errno);
            ok = false;
        }
        ::unlink(temp.c_str());
        if (!ok) return false;
    } else if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename is only durable once the folder's entry is on disk too.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool FileWriter::WriteInPlace(const std::string& path, std::string_view bytes, std::string& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = WriteFd(fd, bytes, error);
    if (::close(fd) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    return ok;
}

bool FileWriter::Write(const std::string& path, std::string_view bytes, std::string& error) {
    // A link to a file is followed, so the file it names is the one replaced.
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        std::error_code ec;
        fs::path target = fs::canonical(path, ec);
        if (!ec) return Write(target.string(), bytes, error);
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (S_ISDIR(st.st_mode)) {
            error = "a folder has that name";
            return false;
        }
        return WriteInPlace(path, bytes, error);
    }
    return WriteAtomically(path, bytes, error);
}

}  // namespace engine
