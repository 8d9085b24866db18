// Cloud save slots as a folder (any folder a sync tool mirrors will do): one
// file per slot holding its metadata and its data together, so one rename
// commits both and a crash leaves the old pair or the new one. Times are kept
// as 100-ns ticks since 1601.
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "Library.h"

using cfn::Library;
namespace fs = std::filesystem;

namespace {

// Passed to the callback as the method number that tells answers apart, so inserting a value in
// the middle renumbers those after it.
enum Method { kInit = 0, kAccountStatus, kRefresh, kSaved, kDeleted, kMeta, kData };
enum Code { kSuccess = 0, kUnknownError = 1, kNotAuthenticated = 100, kPermissionFailure = 102 };
enum Account { kCouldNotDetermine = 0, kAvailable = 1, kRestricted = 2, kNoAccount = 3 };
constexpr const char* kModule = "CloudSaveManager";
constexpr char kMagic[8] = {'P', 'R', 'K', 'S', 'L', 'O', 'T', '1'};
// 64 MiB, applied to metadata and data separately, both when staging and when reading back.
constexpr uint64_t kMaxPart = uint64_t{64} << 20;
// 11,644,473,600 seconds lie between the two epochs, times 10,000,000 ticks a second.
constexpr int64_t k1601To1970 = 116444736000000000LL;  // in 100-ns ticks

// Now, counted in 100-ns ticks in 64 bits (a nanosecond count would not reach back to 1601).
uint64_t NowTicks() {
    // One second after the start of 1970 counts 10,000,000 here and comes out as
    // 116444736010000000.
    const auto since1970 = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10000000>>>(
        std::chrono::system_clock::now().time_since_epoch());
    return static_cast<uint64_t>(since1970.count() + k1601To1970);
}

struct Slot {
    uint64_t created = 0, modified = 0;
    std::vector<uint8_t> meta, data;
};

// Slot 3 lives in <cloud folder>/slot3.save. CloudFolder() takes the library mutex, which is not
// recursive, so don't call this while holding it.
fs::path SlotFile(uint32_t slot) { return fs::path(Library::Get().CloudFolder()) / ("slot" + std::to_string(slot) + ".save"); }

// Read when an answer is built, so a job queued before a second init answers to the newer
// receiver.
int32_t Receiver() {
    Library& lib = Library::Get();
    std::lock_guard lock(lib.mutex);
    return lib.cloudReceiver;
}

// Valid slots run from 0 to cloudSlots - 1; before init the count is 0 and every slot is refused.
bool SlotValid(uint32_t slot) {
    Library& lib = Library::Get();
    std::lock_guard lock(lib.mutex);
    return slot < lib.cloudSlots;
}

// The arguments are the code, "0" or "-1", "local", then the extras: a failed save of slot 2 sends
// "1", "-1", "local", "2". It locks the library mutex through Receiver(), so the caller must not
// hold it.
cfn::Answer Result(int32_t method, int code, std::vector<std::string> extra = {}) {
    cfn::Answer a{Receiver(), method, kModule, {std::to_string(code), code == kSuccess ? "0" : "-1", "local"}, {}};
    for (std::string& e : extra) a.args.push_back(std::move(e));
    return a;
}

// Lowest byte first, whatever the machine's own order: 0x0102 is written as 02 01 and six zero
// bytes.
void PutU64(std::string& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// Does no bounds check; the caller must know that at + 8 bytes are there, as ReadSlot does once it
// has tested the header length.
uint64_t GetU64(const std::vector<uint8_t>& in, std::size_t at) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= uint64_t{in[at + static_cast<std::size_t>(i)]} << (8 * i);
    return v;
}

// magic, created, modified, metadata size, data size, metadata, data.
bool ReadSlot(uint32_t slot, Slot& out) {
    std::ifstream in(SlotFile(slot), std::ios::binary);
    if (!in) return false;
    const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    // 8 bytes of magic and four 8-byte numbers make 40, which puts the numbers at offsets 8, 16,
    // 24 and 32.
    constexpr std::size_t kHead = sizeof kMagic + 32;
    if (bytes.size() < kHead || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return false;
    out.created = GetU64(bytes, 8);
    out.modified = GetU64(bytes, 16);
    const uint64_t metaSize = GetU64(bytes, 24), dataSize = GetU64(bytes, 32);
    // The two caps are tested first, so the sum cannot wrap. Asking for the exact length refuses a
    // cut file and one with bytes left over: 10 bytes of metadata and 100 of data must make a file
    // of 150.
    if (metaSize > kMaxPart || dataSize > kMaxPart || kHead + metaSize + dataSize != bytes.size()) return false;
    // The parts are filled only after every check has passed, so a failed read leaves them as they
    // were, and the getters below send empty data.
    out.meta.assign(bytes.begin() + kHead, bytes.begin() + static_cast<std::ptrdiff_t>(kHead + metaSize));
    out.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(kHead + metaSize), bytes.end());
    return true;
}

// The order of the fields must match the offsets in ReadSlot. Sizes were capped in Stage, so what
// is written here is within what ReadSlot accepts.
bool WriteSlot(uint32_t slot, const Slot& s) {
    const fs::path file = SlotFile(slot);
    std::string text(kMagic, sizeof kMagic);
    PutU64(text, s.created);
    PutU64(text, s.modified);
    PutU64(text, s.meta.size());
    PutU64(text, s.data.size());
    text.append(s.meta.begin(), s.meta.end());
    text.append(s.data.begin(), s.data.end());
    return cfn::WriteSafely(file.string(), text);
}

// The folder is the account: none set is no account, one we cannot write is restricted.
int AccountState() {
    const std::string folder = Library::Get().CloudFolder();
    if (folder.empty()) return kNoAccount;
    std::error_code ec;
    // Asking for the state also creates the folder. The error is ignored because the directory
    // test on the next line decides.
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) return kRestricted;
    // Creating and renaming files in a folder takes search permission as well as write permission,
    // hence X_OK.
    return access(folder.c_str(), R_OK | W_OK | X_OK) == 0 ? kAvailable : kRestricted;
}

// Turns the account state into an answer code: no folder gives 100, a folder that cannot be used
// gives 102.
int AccountCode() {
    switch (AccountState()) {
    case kAvailable: return kSuccess;
    case kNoAccount: return kNotAuthenticated;
    default: return kPermissionFailure;
    }
}

// The member pointer picks which staging map is filled, so metadata and data share one set of
// checks. The bytes are copied and replace what was staged for that slot before.
int32_t Stage(std::map<uint32_t, std::vector<uint8_t>> Library::*staged, uint32_t slot, uint32_t size,
              const uint8_t* buffer) {
    // A null buffer is accepted with size 0: that stages an empty part, which still counts as
    // staged. SlotValid takes and releases the mutex itself, so it has to run before the lock
    // below.
    if (!SlotValid(slot) || (size > 0 && !buffer) || size > kMaxPart) return 0;
    Library& lib = Library::Get();
    std::lock_guard lock(lib.mutex);
    (lib.*staged)[slot].assign(buffer, buffer + size);
    return 1;
}

// Wraps a maker of one answer as a worker job; the maker runs on the worker, so file access and
// the account check happen there.
void Post(std::function<cfn::Answer()> make) {
    Library::Get().thread.Post([make = std::move(make)] { return std::vector<cfn::Answer>{make()}; });
}

}  // namespace

extern "C" {

void CloudSaveManager_init(int32_t rid, uint32_t numSlots) {
    Library& lib = Library::Get();
    {
        // Receiver and slot count are stored before the job is queued, since the job reads the
        // receiver back for its answer.
        std::lock_guard lock(lib.mutex);
        lib.cloudReceiver = rid;
        lib.cloudSlots = numSlots;
    }
    Post([] { return Result(kInit, AccountCode()); });
}

void CloudSaveManager_getAccountStatus(void) {
    // The code is success whatever the state, which goes in the fourth argument: with no folder
    // the answer is "0", "0", "local", "3". Refresh instead reports the state as its code.
    Post([] { return Result(kAccountStatus, kSuccess, {std::to_string(AccountState())}); });
}

void CloudSaveManager_refresh(void) {
    Post([] { return Result(kRefresh, AccountCode()); });
}

void CloudSaveManager_saveSlot(uint32_t slot) {
    // What was staged goes with this commit and no later one, whatever its end.
    Library& lib = Library::Get();
    // An empty optional means nothing was staged, which differs from a part staged with no bytes.
    // Both are taken on the caller's thread, so anything staged after this call belongs to the
    // next save.
    std::optional<std::vector<uint8_t>> meta, data;
    {
        std::lock_guard lock(lib.mutex);
        if (auto m = lib.stagedMeta.find(slot); m != lib.stagedMeta.end()) meta = std::move(m->second);
        if (auto d = lib.stagedData.find(slot); d != lib.stagedData.end()) data = std::move(d->second);
        lib.stagedMeta.erase(slot);
        lib.stagedData.erase(slot);
    }
    Post([slot, meta = std::move(meta), data = std::move(data)]() mutable {
        // Both parts must have been staged; there is no saving of one alone with the other kept
        // from the file.
        if (!SlotValid(slot) || !meta || !data || AccountState() != kAvailable)
            return Result(kSaved, kUnknownError, {std::to_string(slot)});
        Slot s;
        Slot old;
        s.modified = NowTicks();
        // Overwriting keeps the creation time of the old file; if that is absent or unreadable,
        // the slot counts as created now.
        s.created = ReadSlot(slot, old) ? old.created : s.modified;
        s.meta = std::move(*meta);
        s.data = std::move(*data);
        return Result(kSaved, WriteSlot(slot, s) ? kSuccess : kUnknownError, {std::to_string(slot)});
    });
}

void CloudSaveManager_deleteSlot(uint32_t slot) {
    Post([slot] {
        std::error_code ec;
        // Removing a file that isn't there sets no error, so deleting an empty slot succeeds. The
        // comma lets the result hang on ec rather than on what remove returns.
        const bool ok = SlotValid(slot) && (fs::remove(SlotFile(slot), ec), !ec);
        return Result(kDeleted, ok ? kSuccess : kUnknownError, {std::to_string(slot)});
    });
}

void CloudSaveManager_getMetaData(uint32_t slot) {
    Post([slot] {
        Slot s;
        const bool ok = SlotValid(slot) && ReadSlot(slot, s);
        cfn::Answer a = Result(kMeta, ok ? kSuccess : kUnknownError, {std::to_string(slot)});
        a.data = std::move(s.meta);
        return a;
    });
}

void CloudSaveManager_getSaveData(uint32_t slot) {
    Post([slot] {
        Slot s;
        const bool ok = SlotValid(slot) && ReadSlot(slot, s);
        cfn::Answer a = Result(kData, ok ? kSuccess : kUnknownError, {std::to_string(slot)});
        a.data = std::move(s.data);
        return a;
    });
}

// Answers at once on the caller's thread, reading the whole file, so a save still queued on the
// worker is not seen yet. As saves arrive by rename, it meets the old file or the new one.
int32_t CloudSaveManager_slotExists(uint32_t slot) {
    Slot s;
    return SlotValid(slot) && ReadSlot(slot, s) ? 1 : 0;
}

// 0 stands for a slot that is out of range, absent or unreadable.
uint64_t CloudSaveManager_getCreatedTime(uint32_t slot) {
    Slot s;
    return SlotValid(slot) && ReadSlot(slot, s) ? s.created : 0;
}

uint64_t CloudSaveManager_getModifiedTime(uint32_t slot) {
    Slot s;
    return SlotValid(slot) && ReadSlot(slot, s) ? s.modified : 0;
}

// Returns 1 when staged and 0 when refused; nothing reaches the disk until saveSlot.
int32_t CloudSaveManager_setMetaData(uint32_t slot, uint32_t size, const uint8_t* buffer) {
    return Stage(&Library::stagedMeta, slot, size, buffer);
}

int32_t CloudSaveManager_setSaveData(uint32_t slot, uint32_t size, const uint8_t* buffer) {
    return Stage(&Library::stagedData, slot, size, buffer);
}

}  // extern "C"
