// The general entries: start, per-frame update, callback, locale, links, memory.
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "Library.h"

extern char** environ;

using cfn::Library;

namespace {

// ll_CC from a POSIX locale name; C, POSIX and anything unreadable are en_US.
std::string NormalisedLocale(std::string name) {
    // Cuts the encoding and the modifier: de_DE.UTF-8 and de_DE@euro both become de_DE. With
    // neither sign the search gives npos and the whole name stays.
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return "en_US";
    std::string lang = name.substr(0, name.find_first_of("_-"));
    if (lang.size() < 2 || lang.size() > 3) return "en_US";
    for (char& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string country = "US";
    // A country counts only when at least two characters follow the separator: pt-br gives pt_BR,
    // while a plain fr keeps the default and gives fr_US.
    if (const std::size_t sep = name.find_first_of("_-"); sep != std::string::npos && name.size() >= sep + 3) {
        country = name.substr(sep + 1, 2);
        for (char& c : country) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return lang.substr(0, 2) + "_" + country;
}

// Only web and mail addresses, one argument of the opener, never a shell.
bool AllowedUrl(const std::string& url) {
    // A leading '-' would be read by the opener as an option instead of an address.
    if (url.empty() || url.size() > 2048 || url.front() == '-') return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    std::string head = url.substr(0, 8);
    for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* scheme : {"https://", "http://", "mailto:"})
        if (head.starts_with(scheme)) return url.size() > std::strlen(scheme);
    return false;
}

constexpr std::array<const char*, 7> kMemoryFields{"VmPeak", "VmSize", "VmHWM", "VmRSS", "VmData", "VmStk", "VmSwap"};

}  // namespace

extern "C" {

void Platform_initFramework(void) {}

void Platform_updateFramework(void) { Library::Get().thread.Update(); }

char* Platform_getSystemLocale(void) {
    // The usual POSIX precedence: the first variable that is set and not empty decides, even when
    // its value is C and the result is en_US.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return cfn::CopyString(NormalisedLocale(v));
    return cfn::CopyString("en_US");
}

void Platform_openURL(const char* url) {
    std::string address = cfn::Text(url);
    if (!AllowedUrl(address)) return;
    Library::Get().thread.Post([address] {
        char opener[] = "xdg-open";
        std::string copy = address;
        char* argv[] = {opener, copy.data(), nullptr};
        pid_t child = 0;
        // The child number is valid only when the spawn gives 0. Waiting for it leaves no zombie
        // process, and keeps this job busy until the opener has exited.
        if (posix_spawnp(&child, opener, nullptr, nullptr, argv, environ) == 0) waitpid(child, nullptr, 0);
        return std::vector<cfn::Answer>{};
    }, false);
}

// The report writes this many values, so the caller's buffer needs room for as many, in the order
// of the names.
uint32_t Platform_getDetailedMemoryReportCategoryCount(void) { return kMemoryFields.size(); }

char* Platform_getDetailedMemoryReportCategoryName(uint32_t category) {
    return category < kMemoryFields.size() ? cfn::CopyString(kMemoryFields[category]) : nullptr;
}

void Platform_getDetailedMemoryReport(uint64_t* buffer) {
    if (!buffer) return;
    // A field the status file does not list, or a file that cannot be opened, leaves its value at
    // 0.
    for (std::size_t i = 0; i < kMemoryFields.size(); ++i) buffer[i] = 0;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        for (std::size_t i = 0; i < kMemoryFields.size(); ++i) {
            // The whole text before the colon has to match. The number behind it is in KiB, so
            // 1234 for VmRSS is stored as 1263616 bytes.
            if (line.compare(0, colon, kMemoryFields[i]) != 0) continue;
            std::istringstream value(line.substr(colon + 1));
            uint64_t kib = 0;
            if (value >> kib) buffer[i] = kib * 1024;
        }
    }
}

void NativeMessageHandler_RegisterCallbackObject(CoreFrameworkNativeCallback callback, int32_t,
                                                 int32_t supportMultiThreadedCallbacks) {
    // Answers come from the worker only when the host allows it and the
    // backend data asked for it; otherwise they wait for the update call.
    Library& lib = Library::Get();
    bool threaded = false;
    {
        std::lock_guard lock(lib.mutex);
        // The library's flag is read once, here; a later change of it has no effect on this
        // callback until it is registered again.
        threaded = supportMultiThreadedCallbacks != 0 && lib.threadedCallbacks;
    }
    lib.thread.SetCallback(callback, threaded);
}

}  // extern "C"
