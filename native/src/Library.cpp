/*
 * Keeps the one state object that the entry points share, and the helpers they use for settings,
 * folders, strings and files. Settings arrive as text pairs through SetBackendData and are read
 * later, by queries and by jobs on the message thread. The folder getters lock the mutex
 * themselves and return copies, so they must be called without it held.
 */
#include "Library.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace cfn {

// Built on first use, which the language makes thread-safe, and destroyed at exit, where its
// destructor stops the worker.
Library& Library::Get() {
    static Library library;
    return library;
}

// Returns false for an unknown key. "contentRoot.main" sets the root "main": the prefix is 12
// characters long, and without a name after it the key is refused.
bool Library::SetBackendData(const char* key, const char* value) {
    const std::string k = Text(key);
    std::lock_guard lock(mutex);
    if (k == "dataFolder") dataFolder = Text(value);
    else if (k == "cloudFolder") cloudFolder = Text(value);
    else if (k == "threadedCallbacks") threadedCallbacks = Text(value) == "1";
    else if (k == "waitForAnswers") {
        thread.SetWaitForAnswers(Text(value) == "1");
    } else if (k == "contentList") contentList = Text(value);
    else if (k == "probePicture") probePicture = Text(value);
    else if (k.starts_with("contentRoot.") && k.size() > 12) contentRoots[k.substr(12)] = Text(value);
    else return false;
    return true;
}

// The configured folder wins, then XDG_DATA_HOME, then HOME; a variable set to nothing counts as
// unset. Empty when none of them helps.
std::string Library::DataFolder() {
    std::lock_guard lock(mutex);
    if (!dataFolder.empty()) return dataFolder;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/CoreFrameworkNative";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/CoreFrameworkNative";
    return {};
}

std::string Library::CloudFolder() {
    {
        std::lock_guard lock(mutex);
        if (!cloudFolder.empty()) return cloudFolder;
    }
    // The block above has released the mutex by now; DataFolder() locks it again, and it is not
    // recursive.
    const std::string data = DataFolder();
    return data.empty() ? std::string() : data + "/cloud";
}

// The copy comes from malloc, so its owner must release it with free; null when memory runs out.
char* CopyString(const std::string& s) {
    char* out = static_cast<char*>(std::malloc(s.size() + 1));
    if (out) std::memcpy(out, s.c_str(), s.size() + 1);
    return out;
}

bool WriteSafely(const std::string& file, const std::string& bytes) {
    namespace fs = std::filesystem;
    const fs::path path(file);
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const std::string temp = file + ".new";
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    // write may take only part of what it is given, so the loop goes on from where it stopped.
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) ok = false;
        else done += static_cast<std::size_t>(n);
    }
    // The call stands before "&& ok" so that it runs after a failed write too; in the next line
    // that keeps the descriptor from leaking.
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), file.c_str()) != 0) {
        fs::remove(temp, ec);
        return false;
    }
    // Flushing the folder makes the rename itself last through a power cut. Its result is ignored,
    // as the new file is already in place.
    if (const int dir = open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

std::string Text(const char* s) { return s ? std::string(s) : std::string(); }

// Stops at count or at the first null entry, whichever comes first.
std::vector<std::string> Texts(const char* const* list, int64_t count) {
    std::vector<std::string> out;
    if (!list) return out;
    for (int64_t i = 0; i < count && list[i]; ++i) out.emplace_back(list[i]);
    return out;
}

}  // namespace cfn
