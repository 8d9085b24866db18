// Permissions on the desktop: may the game read and write its data folder.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Library.h"

using cfn::Library;

namespace {

// Both names are compared as whole strings in Granted, so a different spelling or case counts as
// another permission and is refused.
constexpr const char* kRead = "android.permission.READ_EXTERNAL_STORAGE";
constexpr const char* kWrite = "android.permission.WRITE_EXTERNAL_STORAGE";

// Finds out by trying: the folder is made with its parents if missing, a probe file is opened in
// it and given one byte, then removed. Asking for write permission can therefore create the data
// folder.
bool CanWrite(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The process number keeps two running copies of the game from using the same probe.
    const std::string probe = folder + "/.write-check-" + std::to_string(getpid());
    bool ok = false;
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        ok = static_cast<bool>(out << 'x');
    }
    std::filesystem::remove(probe, ec);
    return ok;
}

// Other permissions have nothing behind them here and are not granted.
bool Granted(const std::string& permission) {
    const std::string folder = Library::Get().DataFolder();
    if (folder.empty()) return false;
    // A folder needs the search bit (X_OK) besides the read bit; with R_OK alone its names could
    // be listed but no file in it opened.
    if (permission == kRead) return access(folder.c_str(), R_OK | X_OK) == 0;
    if (permission == kWrite) return CanWrite(folder);
    return false;
}

}  // namespace

extern "C" {

void PermissionManager_init(int32_t rid) {
    Library& lib = Library::Get();
    std::lock_guard lock(lib.mutex);
    lib.permissionReceiver = rid;
}

int32_t PermissionManager_checkPermission(const char* permission) { return Granted(cfn::Text(permission)) ? 1 : 0; }

void PermissionManager_requestPermissions(int32_t callbackId, const char* const* permissions, uint32_t count) {
    Library& lib = Library::Get();
    int32_t rid = 0;
    {
        std::lock_guard lock(lib.mutex);
        rid = lib.permissionReceiver;
    }
    std::vector<std::string> asked = cfn::Texts(permissions, count);
    // The answer is one flat list: callback id, number of permissions, then a name and a 1 or 0
    // for each. Callback 7 asking for both gives 7, 2, name, flag, name, flag.
    lib.thread.Post([rid, callbackId, asked] {
        cfn::Answer a{rid, 0, "PermissionManager", {std::to_string(callbackId), std::to_string(asked.size())}, {}};
        for (const std::string& p : asked) {
            a.args.push_back(p);
            a.args.push_back(Granted(p) ? "1" : "0");
        }
        return std::vector<cfn::Answer>{a};
    });
}

}  // extern "C"
