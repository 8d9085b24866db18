// Cloud save slots kept as files in the cloud folder: slot<N>.meta and slot<N>.data.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Library.h"

using cfn::Library;
namespace fs = std::filesystem;

namespace {

enum Method { kInit = 0, kAccountStatus, kRefresh, kSaved, kDeleted, kMeta, kData };
constexpr const char* kSuccess = "0";
constexpr const char* kUnknownError = "1";

fs::path SlotFile(uint32_t slot, const char* kind) {
    return fs::path(Library::Get().CloudFolder()) / ("slot" + std::to_string(slot) + kind);
}

int32_t Receiver() {
    Library& lib = Library::Get();
    std::lock_guard lock(lib.mutex);
    return lib.cloudReceiver;
}

bool SlotValid(uint32_t slot) {
    Library& lib = Library::Get();
    std::lock_guard lock(lib.mutex);
    return slot < lib.cloudSlots;
}

cfn::Answer Result(int32_t method, bool ok, std::vector<std::string> extra = {}) {
    cfn::Answer a{Receiver(), method, "CloudSaveManager", {ok ? kSuccess : kUnknownError, ok ? "0" : "-1", "local"}, {}};
    for (std::string& e : extra) a.args.push_back(std::move(e));
    return a;
}

bool WriteWhole(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const fs::path temp = path.string() + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) return false;
    }
    fs::rename(temp, path, ec);
    return !ec;
}

bool ReadWhole(const fs::path& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return true;
}

// 100-ns ticks since 1601, as the framework keeps file times.
uint64_t Ticks(const fs::path& path) {
    std::error_code ec;
    const auto t = fs::last_write_time(path, ec);
    if (ec) return 0;
    const auto since1970 = std::chrono::file_clock::to_sys(t).time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since1970).count() / 100;
    constexpr int64_t k1601To1970 = 116444736000000000LL;
    return ticks + k1601To1970 > 0 ? static_cast<uint64_t>(ticks + k1601To1970) : 0;
}

int32_t Stage(std::map<uint32_t, std::vector<uint8_t>> Library::*staged, uint32_t slot, uint32_t size,
              const uint8_t* buffer) {
    if (!SlotValid(slot) || (size > 0 && !buffer)) return 0;
    Library& lib = Library::Get();
    std::lock_guard lock(lib.mutex);
    (lib.*staged)[slot].assign(buffer, buffer + size);
    return 1;
}

}  // namespace

extern "C" {

void CloudSaveManager_init(int32_t rid, uint32_t numSlots) {
    Library& lib = Library::Get();
    {
        std::lock_guard lock(lib.mutex);
        lib.cloudReceiver = rid;
        lib.cloudSlots = numSlots;
    }
    lib.thread.Post([] { return std::vector<cfn::Answer>{Result(kInit, true)}; });
}

void CloudSaveManager_getAccountStatus(void) {
    Library::Get().thread.Post([] { return std::vector<cfn::Answer>{Result(kAccountStatus, true, {"1"})}; });
}

void CloudSaveManager_refresh(void) {
    Library::Get().thread.Post([] { return std::vector<cfn::Answer>{Result(kRefresh, true)}; });
}

void CloudSaveManager_saveSlot(uint32_t slot) {
    Library& lib = Library::Get();
    lib.thread.Post([slot] {
        Library& l = Library::Get();
        std::vector<uint8_t> meta, data;
        {
            std::lock_guard lock(l.mutex);
            meta = l.stagedMeta[slot];
            data = l.stagedData[slot];
        }
        const bool ok = SlotValid(slot) && WriteWhole(SlotFile(slot, ".data"), data) &&
                        WriteWhole(SlotFile(slot, ".meta"), meta);
        return std::vector<cfn::Answer>{Result(kSaved, ok, {std::to_string(slot)})};
    });
}

void CloudSaveManager_deleteSlot(uint32_t slot) {
    Library::Get().thread.Post([slot] {
        std::error_code ec;
        bool ok = SlotValid(slot);
        if (ok) {
            fs::remove(SlotFile(slot, ".data"), ec);
            ok = !ec;
            fs::remove(SlotFile(slot, ".meta"), ec);
            ok = ok && !ec;
        }
        return std::vector<cfn::Answer>{Result(kDeleted, ok, {std::to_string(slot)})};
    });
}

void CloudSaveManager_getMetaData(uint32_t slot) {
    Library::Get().thread.Post([slot] {
        std::vector<uint8_t> bytes;
        const bool ok = SlotValid(slot) && ReadWhole(SlotFile(slot, ".meta"), bytes);
        cfn::Answer a = Result(kMeta, ok, {std::to_string(slot)});
        a.data = std::move(bytes);
        return std::vector<cfn::Answer>{a};
    });
}

void CloudSaveManager_getSaveData(uint32_t slot) {
    Library::Get().thread.Post([slot] {
        std::vector<uint8_t> bytes;
        const bool ok = SlotValid(slot) && ReadWhole(SlotFile(slot, ".data"), bytes);
        cfn::Answer a = Result(kData, ok, {std::to_string(slot)});
        a.data = std::move(bytes);
        return std::vector<cfn::Answer>{a};
    });
}

int32_t CloudSaveManager_slotExists(uint32_t slot) {
    std::error_code ec;
    return SlotValid(slot) && fs::is_regular_file(SlotFile(slot, ".data"), ec) ? 1 : 0;
}

uint64_t CloudSaveManager_getCreatedTime(uint32_t slot) { return SlotValid(slot) ? Ticks(SlotFile(slot, ".meta")) : 0; }

uint64_t CloudSaveManager_getModifiedTime(uint32_t slot) { return SlotValid(slot) ? Ticks(SlotFile(slot, ".data")) : 0; }

int32_t CloudSaveManager_setMetaData(uint32_t slot, uint32_t size, const uint8_t* buffer) {
    return Stage(&Library::stagedMeta, slot, size, buffer);
}

int32_t CloudSaveManager_setSaveData(uint32_t slot, uint32_t size, const uint8_t* buffer) {
    return Stage(&Library::stagedData, slot, size, buffer);
}

}  // extern "C"
