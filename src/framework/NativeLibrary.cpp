/*
 * Opens one shared library at most once per Reopen and serves its entry points by name from a
 * cache. Lookup and Available trigger the opening through OpenLocked, and both its success and its
 * failure are remembered. One mutex guards all of the state, so these calls may come from
 * different threads.
 */
#include "framework/NativeLibrary.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>

#include "engine/core/Log.h"

#ifndef PRANKO_INSTALL_LIBDIR
#define PRANKO_INSTALL_LIBDIR "lib"
#endif

namespace QV {
namespace {

struct State {
    std::mutex mutex;
    bool tried = false;
    void* handle = nullptr;
    std::string path;
    std::string chosen;  // from Reopen
    std::map<std::string, void*> entries;
};

// Never destroyed: callers at exit still find it.
State& Get() {
    static State* state = new State;
    return *state;
}

std::string ProgramFolder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

// The caller holds the mutex. A path from Reopen goes before the environment variable, and the
// search list is used when neither is set. `tried` is set before the attempt, so a failure is
// logged once and not repeated until Reopen.
void OpenLocked(State& s) {
    if (s.tried) return;
    s.tried = true;
    const std::string file = std::string("lib") + NativeLibrary::kName + ".so";
    std::string path = s.chosen;
    if (path.empty())
        if (const char* env = std::getenv("PRANKO_NATIVE_LIBRARY"); env && *env) path = env;
    std::string error;
    if (path.empty()) {
        // Beside the program (a build tree), the installed library folder, then the system's.
        const std::string program = ProgramFolder();
        for (const std::string& candidate :
             {program + "/" + file, program + "/../" + PRANKO_INSTALL_LIBDIR + "/" + file, file}) {
            // Absolute candidates that do not exist are passed over, so they leave no message in
            // `error`. The bare file name has no slash and goes to the loader's own search.
            if (candidate.front() == '/' && !std::filesystem::exists(candidate)) continue;
            // RTLD_NOW makes unresolved symbols fail here and not at some later call.
            s.handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (s.handle) {
                path = candidate;
                break;
            }
            if (const char* e = dlerror()) error = e;
        }
    } else {
        s.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!s.handle)
            if (const char* e = dlerror()) error = e;
    }
    if (!s.handle) {
        engine::Log::Error("The platform library ", file, " could not be loaded (", error.empty() ? "not found" : error,
                           "); platform services are off");
        return;
    }
    Dl_info info{};
    // A bare name does not tell which file the loader chose; the address of a symbol inside the
    // library does.
    if (void* any = dlsym(s.handle, "Platform_initFramework"); any && dladdr(any, &info) && info.dli_fname)
        path = info.dli_fname;
    s.path = path;
}

}  // namespace

void* NativeLibrary::Lookup(const char* name) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    OpenLocked(s);
    if (!s.handle) return nullptr;
    auto it = s.entries.find(name);
    if (it != s.entries.end()) return it->second;
    dlerror();
    void* entry = dlsym(s.handle, name);
    if (!entry) engine::Log::Error("The platform library ", s.path, " has no entry ", name);
    // A missing entry is cached as null too, so its error is logged just once.
    s.entries.emplace(name, entry);
    return entry;
}

bool NativeLibrary::Available() {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    OpenLocked(s);
    return s.handle != nullptr;
}

// Does not open the library, so the path is empty before the first Lookup or Available.
std::string NativeLibrary::LoadedPath() {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    return s.path;
}

// Entry pointers fetched earlier are invalid once the library is closed, so the cache goes with it
// and callers must look theirs up again.
void NativeLibrary::Reopen(const std::string& path) {
    State& s = Get();
    std::lock_guard lock(s.mutex);
    if (s.handle) dlclose(s.handle);
    s.handle = nullptr;
    s.tried = false;
    s.path.clear();
    s.entries.clear();
    s.chosen = path;
}

}  // namespace QV
