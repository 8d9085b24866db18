#include "engine/platform/UrlOpener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

UrlOpener::Launcher& CurrentLauncher() {
    static UrlOpener::Launcher launcher;
    return launcher;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    if (url.empty() || url.size() > 2048) return false;
    // Control characters, blanks and a leading '-' could be read as something other than one address.
    if (url.front() == '-') return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    const std::string head = Lower(url.substr(0, 8));
    std::size_t rest = 0;
    if (head.starts_with("https://")) rest = 8;
    else if (head.starts_with("http://")) rest = 7;
    else if (head.starts_with("mailto:")) rest = 7;
    else return false;
    return url.size() > rest;
}

void UrlOpener::SetLauncher(Launcher launcher) { CurrentLauncher() = std::move(launcher); }

bool UrlOpener::Spawn(const std::vector<std::string>& argv, std::string& error) {
    // Everything the children need is made before the fork.
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // The grandchild tells through this pipe why the opener did not start;
    // a start closes it (close-on-exec) with nothing said.
    int told[2];
    if (pipe2(told, O_CLOEXEC) != 0) {
        error = std::strerror(errno);
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        error = std::strerror(errno);
        close(told[0]);
        close(told[1]);
        return false;
    }
    if (child == 0) {
        // The grandchild runs the opener, detached, so the game neither waits
        // for a browser nor leaves a zombie behind.
        close(told[0]);
        setsid();
        const pid_t grandchild = fork();
        if (grandchild < 0) _exit(1);
        if (grandchild > 0) _exit(0);
        const int null = open("/dev/null", O_RDWR);
        if (null >= 0) {
            dup2(null, STDIN_FILENO);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execvp(args[0], args.data());
        const int why = errno;
        (void)!write(told[1], &why, sizeof why);
        _exit(127);
    }
    close(told[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int why = 0;
    ssize_t n;
    while ((n = read(told[0], &why, sizeof why)) < 0 && errno == EINTR) {
    }
    close(told[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "could not start " + argv[0];
        return false;
    }
    if (n == static_cast<ssize_t>(sizeof why)) {
        error = why == ENOENT ? "no " + argv[0] + " is installed" : argv[0] + ": " + std::strerror(why);
        return false;
    }
    return true;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Warning("refusing to open the address \"", url, "\": only http, https and mailto addresses open");
        return false;
    }
    const std::vector<std::string> argv{"xdg-open", url};
    std::string error;
    const bool ok = CurrentLauncher() ? CurrentLauncher()(argv) : Spawn(argv, error);
    if (!ok) Log::Warning("the desktop could not open ", url, error.empty() ? "" : ": " + error);
    return ok;
}

}  // namespace engine
