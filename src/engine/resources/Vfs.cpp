/*
 * Wraps PhysicsFS so that mounted folders and archives read as one tree. Listings, file kinds,
 * real folders and the search path are answered from a shared memo, filled on first use under its
 * mutex; Forget empties it and raises the generation, which tells Resources to drop its own memo.
 * Init must come before mounting and reading: until then lookups answer empty, while mount and
 * read calls log an error. The mutex is not recursive, so no function may call another locking one
 * while holding it.
 */
#include "engine/resources/Vfs.h"

#include <physfs.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Call it once, right after the failure: PHYSFS_getLastErrorCode clears the stored code as it
// reads it.
const char* LastError() {
    PHYSFS_ErrorCode code = PHYSFS_getLastErrorCode();
    const char* text = code == PHYSFS_ERR_OK ? nullptr : PHYSFS_getErrorByCode(code);
    return text ? text : "unknown error";
}

// PhysicsFS wants a NUL-terminated path; virtual paths come as views.
std::string Terminated(std::string_view p) { return std::string(p); }

// A read-only stream over a shared archive buffer. The library's own memory
// stream never frees its buffer after an unmount (PhysicsFS 3.0), so bundles
// from memory bring their own; duplicates share the bytes.
struct SharedBytes {
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    // Stays between 0 and the size, as read clamps and seek refuses more. The subtraction in read
    // is unsigned and would wrap otherwise.
    PHYSFS_uint64 pos = 0;
};

SharedBytes& Of(PHYSFS_Io* io) { return *static_cast<SharedBytes*>(io->opaque); }

// Builds the stream that PhysicsFS drives through function pointers. After a successful mount the
// library owns it and ends it through destroy; before that the caller must.
PHYSFS_Io* MakeSharedIo(std::shared_ptr<const std::vector<uint8_t>> bytes) {
    auto* io = new PHYSFS_Io{};
    io->version = 0;
    io->opaque = new SharedBytes{std::move(bytes), 0};
    io->read = [](PHYSFS_Io* self, void* buf, PHYSFS_uint64 len) -> PHYSFS_sint64 {
        SharedBytes& s = Of(self);
        // With 100 bytes and pos at 90, a request for 32 copies 10, and the next one returns 0,
        // the end of the file.
        PHYSFS_uint64 n = std::min<PHYSFS_uint64>(len, s.bytes->size() - s.pos);
        std::memcpy(buf, s.bytes->data() + s.pos, n);
        s.pos += n;
        return static_cast<PHYSFS_sint64>(n);
    };
    io->write = [](PHYSFS_Io*, const void*, PHYSFS_uint64) -> PHYSFS_sint64 { return -1; };
    io->seek = [](PHYSFS_Io* self, PHYSFS_uint64 offset) -> int {
        SharedBytes& s = Of(self);
        if (offset > s.bytes->size()) return 0;
        s.pos = offset;
        return 1;
    };
    io->tell = [](PHYSFS_Io* self) -> PHYSFS_sint64 { return static_cast<PHYSFS_sint64>(Of(self).pos); };
    io->length = [](PHYSFS_Io* self) -> PHYSFS_sint64 { return static_cast<PHYSFS_sint64>(Of(self).bytes->size()); };
    // The copy starts at 0 with its own position, so several readers can work side by side on one
    // buffer.
    io->duplicate = [](PHYSFS_Io* self) { return MakeSharedIo(Of(self).bytes); };
    io->flush = [](PHYSFS_Io*) { return 1; };
    io->destroy = [](PHYSFS_Io* self) {
        // The SharedBytes goes first because Of reads its pointer out of self.
        delete &Of(self);
        delete self;
    };
    return io;
}

// What the mounted folders hold, remembered until the search path changes:
// content does not change under a running game, and asking PhysicsFS again
// means a stat or a folder read on every mount.
struct Lookups {
    std::mutex mutex;
    uint64_t generation = 1;
    // Unset means not asked yet, which differs from a known empty search path.
    std::optional<std::vector<std::string>> searchPath;
    // Shared and const, so a caller can keep a listing after Forget has emptied the map.
    std::unordered_map<std::string, std::shared_ptr<const std::vector<std::string>>> listings;
    // Holds the PhysicsFS file type, or -1 for a path that is not there; misses are remembered
    // too.
    std::unordered_map<std::string, int> kinds;
    std::unordered_map<std::string, std::string> realDirs;
};

Lookups& lookups() {
    static Lookups l;
    return l;
}

void Forget() {
    Lookups& l = lookups();
    std::lock_guard lock(l.mutex);
    ++l.generation;
    l.searchPath.reset();
    l.listings.clear();
    l.kinds.clear();
    l.realDirs.clear();
}

bool Ready(const char* what) {
    if (PHYSFS_isInit()) return true;
    Log::Error("file system: ", what, " before Vfs::Init");
    return false;
}

}  // namespace

bool Vfs::Init(const char* argv0) {
    if (PHYSFS_isInit()) return true;
    Forget();
    if (PHYSFS_init(argv0)) return true;
    // Without argv0 PhysicsFS still needs some base directory; it is never
    // searched, so any well-formed program path will do.
    if (!argv0 && PHYSFS_init("/proc/self/exe")) return true;
    Log::Error("file system: cannot start: ", LastError());
    return false;
}

void Vfs::Deinit() {
    if (PHYSFS_isInit()) PHYSFS_deinit();
    Forget();
}

void Vfs::Refresh() { Forget(); }

uint64_t Vfs::generation() {
    Lookups& l = lookups();
    std::lock_guard lock(l.mutex);
    return l.generation;
}

bool Vfs::initialized() { return PHYSFS_isInit() != 0; }

bool Vfs::Mount(const std::string& realPath, bool prepend) {
    if (!Ready("Mount")) return false;
    Forget();
    // The last argument of PHYSFS_mount means append, hence 0 for prepend; a null mount point is
    // the root.
    if (PHYSFS_mount(realPath.c_str(), nullptr, prepend ? 0 : 1)) return true;
    Log::Error("file system: cannot mount '", realPath, "': ", LastError());
    return false;
}

bool Vfs::Mount(const std::string& realPath, bool prepend, const std::string& mountPoint) {
    if (mountPoint.empty()) return Mount(realPath, prepend);
    if (!Ready("Mount")) return false;
    // Any ".." is refused, even inside a name such as "a..b", because this is a plain text search.
    const bool outside = mountPoint.front() == '/' || mountPoint.find("..") != std::string::npos ||
                         mountPoint.find('\\') != std::string::npos;
    if (outside) {
        Log::Error("file system: cannot mount '", realPath, "' at '", mountPoint, "': not a folder inside the game's");
        return false;
    }
    Forget();
    if (PHYSFS_mount(realPath.c_str(), mountPoint.c_str(), prepend ? 0 : 1)) return true;
    Log::Error("file system: cannot mount '", realPath, "' at '", mountPoint, "': ", LastError());
    return false;
}

bool Vfs::MountMemory(const std::vector<uint8_t>& archive, const std::string& name, bool prepend) {
    if (!Ready("MountMemory")) return false;
    if (archive.empty()) {
        Log::Error("file system: cannot mount '", name, "': the archive is empty");
        return false;
    }
    // PhysicsFS reads the archive lazily, so it keeps its own copy.
    Forget();
    PHYSFS_Io* io = MakeSharedIo(std::make_shared<const std::vector<uint8_t>>(archive));
    if (PHYSFS_mountIo(io, name.c_str(), nullptr, prepend ? 0 : 1)) return true;
    Log::Error("file system: cannot mount archive '", name, "' from memory: ", LastError());
    io->destroy(io);  // a failed mount leaves the stream to its maker
    return false;
}

bool Vfs::Unmount(const std::string& realPathOrName) {
    if (!PHYSFS_isInit()) return false;
    Forget();
    if (PHYSFS_unmount(realPathOrName.c_str())) return true;
    Log::Warning("file system: cannot unmount '", realPathOrName, "': ", LastError());
    return false;
}

std::vector<std::string> Vfs::SearchPath() {
    if (!PHYSFS_isInit()) return {};
    Lookups& l = lookups();
    std::lock_guard lock(l.mutex);
    if (l.searchPath) return *l.searchPath;
    std::vector<std::string> out;
    char** list = PHYSFS_getSearchPath();
    if (!list) return out;
    for (char** i = list; *i; ++i) out.emplace_back(*i);
    PHYSFS_freeList(list);
    l.searchPath = out;
    return out;
}

namespace {
int FileType(std::string_view virtualPath) {
    if (!PHYSFS_isInit()) return -1;
    Lookups& l = lookups();
    std::lock_guard lock(l.mutex);
    std::string p = Terminated(virtualPath);
    if (auto it = l.kinds.find(p); it != l.kinds.end()) return it->second;
    PHYSFS_Stat st;
    int kind = PHYSFS_stat(p.c_str(), &st) ? static_cast<int>(st.filetype) : -1;
    l.kinds.emplace(std::move(p), kind);
    return kind;
}
}  // namespace

// True as well for entries that are neither a regular file nor a folder, for which IsFile and
// IsDirectory both say no.
bool Vfs::Exists(std::string_view virtualPath) { return FileType(virtualPath) != -1; }

bool Vfs::IsFile(std::string_view virtualPath) { return FileType(virtualPath) == PHYSFS_FILETYPE_REGULAR; }

bool Vfs::IsDirectory(std::string_view virtualPath) {
    return FileType(virtualPath) == PHYSFS_FILETYPE_DIRECTORY;
}

// Each call opens and reads the file anew. A file that cannot be opened gives nullopt without a
// log line, while one that is too large or breaks off logs an error.
std::optional<std::vector<uint8_t>> Vfs::ReadBytes(std::string_view virtualPath) {
    if (!Ready("ReadBytes")) return std::nullopt;
    std::string p = Terminated(virtualPath);
    PHYSFS_File* f = PHYSFS_openRead(p.c_str());
    if (!f) return std::nullopt;
    std::vector<uint8_t> bytes;
    PHYSFS_sint64 len = PHYSFS_fileLength(f);
    bool ok = true;
    // Tested before the resize, so an oversized file costs no memory. The cast keeps the
    // comparison signed, so the -1 of an unknown length falls through to the last branch.
    if (len > static_cast<PHYSFS_sint64>(kMaxFileBytes)) {
        Log::Error("file system: '", p, "' is larger than ", kMaxFileBytes >> 20, " MB; not read");
        PHYSFS_close(f);
        return std::nullopt;
    } else if (len >= 0) {
        bytes.resize(static_cast<std::size_t>(len));
        // An empty file skips the read, and a short read counts as a failure.
        ok = len == 0 || PHYSFS_readBytes(f, bytes.data(), bytes.size()) == len;
    } else {
        // Length unknown (some archive entries): read until the end.
        uint8_t chunk[16384];
        PHYSFS_sint64 got;
        // The size is checked between chunks, so the buffer passes the cap by at most one chunk of
        // 16384 bytes before the loop stops.
        while ((got = PHYSFS_readBytes(f, chunk, sizeof chunk)) > 0 && bytes.size() <= kMaxFileBytes)
            bytes.insert(bytes.end(), chunk, chunk + got);
        if (bytes.size() > kMaxFileBytes) {
            Log::Error("file system: '", p, "' is larger than ", kMaxFileBytes >> 20, " MB; not read");
            PHYSFS_close(f);
            return std::nullopt;
        }
        // A last result of 0 is the end of the file, a negative one an error partway, and then
        // what was read so far is thrown away.
        ok = got == 0;
    }
    if (!ok) Log::Error("file system: cannot read '", p, "': ", LastError());
    PHYSFS_close(f);
    if (!ok) return std::nullopt;
    return bytes;
}

// Copies the bytes unchanged: a byte-order mark or a NUL stays in the text.
std::optional<std::string> Vfs::ReadText(std::string_view virtualPath) {
    auto bytes = ReadBytes(virtualPath);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

// Hands out the remembered listing itself. A folder that does not exist yields an empty one,
// remembered like the others.
std::shared_ptr<const std::vector<std::string>> Vfs::Entries(std::string_view virtualDir) {
    static const auto none = std::make_shared<const std::vector<std::string>>();
    if (!PHYSFS_isInit()) return none;
    Lookups& l = lookups();
    std::lock_guard lock(l.mutex);
    std::string dir = Terminated(virtualDir);
    if (auto it = l.listings.find(dir); it != l.listings.end()) return it->second;
    auto out = std::make_shared<std::vector<std::string>>();
    if (char** list = PHYSFS_enumerateFiles(dir.c_str())) {
        for (char** i = list; *i; ++i) out->emplace_back(*i);
        PHYSFS_freeList(list);
    }
    l.listings.emplace(std::move(dir), out);
    return out;
}

std::vector<std::string> Vfs::List(std::string_view virtualDir) { return *Entries(virtualDir); }

// Names the mount as SearchPath spells it, which Search in Resources relies on to rank matches by
// mount. The library's text is copied into a string, since the pointer need not outlive an
// unmount.
std::string Vfs::RealDir(std::string_view virtualPath) {
    if (!PHYSFS_isInit()) return {};
    Lookups& l = lookups();
    std::lock_guard lock(l.mutex);
    std::string p = Terminated(virtualPath);
    if (auto it = l.realDirs.find(p); it != l.realDirs.end()) return it->second;
    const char* dir = PHYSFS_getRealDir(p.c_str());
    std::string real = dir ? dir : "";
    l.realDirs.emplace(std::move(p), real);
    return real;
}

}  // namespace engine
