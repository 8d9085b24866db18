/*
 * Carries save-slot requests to native functions looked up by name, and turns the library's
 * messages back into events. A request returns at once; its answer comes later through
 * OnNativeMessageReceived, which raises the matching event. When the request can't be made, the
 * same event is raised on the spot with a failure, so listeners need one path only. Metadata and
 * save data are gzipped on the way out and unpacked on the way in. The Async routines wrap this in
 * subscribe, request, wait and unsubscribe. Init comes first, since it registers the receiver for
 * the answers.
 */
#include "framework/CloudSaveManager.h"

#include <charconv>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/CloudSaveSlot.h"
#include "framework/Gzip.h"
#include "framework/NativeLibrary.h"
#include "framework/NativeMessageHandler.h"

namespace QV {
namespace {

using Result = CloudSaveManager::Result;
using ResultCode = CloudSaveManager::ResultCode;
// 134774 days lie between the start of 1601 and the start of 1970; times 86400 seconds that is
// 11644473600.
constexpr int64_t k1601To1970Seconds = 11644473600LL;

template <class F> F Entry(const char* name) { return NativeLibrary::Entry<F>(name); }

// The whole text has to be one number in range: "12" gives 12 and "-3" gives -3, while "", "12x",
// "+5" and "3000000000" give nothing.
std::optional<int32_t> Int32(const std::string& text) {
    int32_t v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return v;
}

void SlotLog(int32_t slot) { engine::Log::Error("Slot id was ", slot, ". Slot id has to be >= 0"); }

// Both characters are delimiters in the metadata text, which has no escaping, so neither may occur
// in a key or value.
bool HasBad(const std::string& s) { return s.find_first_of("=\n") != std::string::npos; }

// Frames until `done`, or the time is up.
engine::Routine Until(std::shared_ptr<bool> done, double timeout) {
    double waited = 0;
    // The flag is tested before any frame passes, so a request that failed on the spot ends the
    // wait at once. A timeout of zero or less never waits.
    while (!*done && waited < timeout) {
        co_await engine::NextFrame{};
        waited += engine::Time::unscaledDeltaTime;
    }
}

}  // namespace

// Fractions of a second are cut off. A count of zero ticks gives -11644473600, not 0, so an unset
// time shows as a large negative number.
int64_t CloudSaveManager::FileTime::UnixSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(since1601).count() - k1601To1970Seconds;
}

// The object has to be owned by a shared_ptr, because Init hands out shared_from_this().
const std::shared_ptr<CloudSaveManager>& CloudSaveManager::Instance() {
    static const std::shared_ptr<CloudSaveManager> instance = std::make_shared<CloudSaveManager>();
    return instance;
}

// Logs a refused slot itself, so callers only need to act on the result.
bool CloudSaveManager::ValidSlot(int32_t slot) const {
    if (slot >= 0) return true;
    SlotLog(slot);
    return false;
}

void CloudSaveManager::Init(int32_t numSlots) {
    if (numSlots <= 0) {
        engine::Log::Error("Number of slots was ", numSlots, ". The number of slots has to be > 0");
        InitFinished.Raise(CreateManagedResult(ResultCode::UNKNOWN_ERROR));
        return;
    }
    // Each valid Init builds new slot objects; a slot pointer kept from an earlier call no longer
    // belongs to this list.
    slots.clear();
    for (int32_t i = 0; i < numSlots; ++i) slots.push_back(std::make_shared<CloudSaveSlot>(i));
    // Registration comes before the native call, which needs the id to address its answers. A
    // later Init reuses the id until Reset sets it to 0.
    if (messageReceiverId <= 0) messageReceiverId = NativeMessageHandler::RegisterMessageReceiver(shared_from_this());
    auto f = Entry<void (*)(int32_t, uint32_t)>("CloudSaveManager_init");
    if (!f) {
        InitFinished.Raise(CreateManagedResult(ResultCode::SERVICE_UNAVAILABLE));
        return;
    }
    f(messageReceiverId, static_cast<uint32_t>(numSlots));
}

void CloudSaveManager::Refresh() {
    if (auto f = Entry<void (*)()>("CloudSaveManager_refresh")) f();
    else RefreshFinished.Raise(CreateManagedResult(ResultCode::SERVICE_UNAVAILABLE));
}

void CloudSaveManager::GetAccountStatus() {
    if (auto f = Entry<void (*)()>("CloudSaveManager_getAccountStatus")) f();
    else AccountStatusReceived.Raise(CreateManagedResult(ResultCode::SERVICE_UNAVAILABLE), AccountStatus::COULD_NOT_DETERMINE);
}

void CloudSaveManager::SaveSlot(int32_t slot) {
    auto f = Entry<void (*)(uint32_t)>("CloudSaveManager_saveSlot");
    // ValidSlot runs first, so a bad slot is logged even when the entry is missing. The event
    // carries the slot as given, negative or not, so a routine waiting for that slot recognises
    // its failure.
    if (!ValidSlot(slot) || !f) return SlotSaved.Raise(CreateManagedResult(ResultCode::UNKNOWN_ERROR), slot);
    // Only a slot of 0 or more gets here; -1 would turn into 4294967295 in this cast.
    f(static_cast<uint32_t>(slot));
}

void CloudSaveManager::DeleteSlot(int32_t slot) {
    auto f = Entry<void (*)(uint32_t)>("CloudSaveManager_deleteSlot");
    if (!ValidSlot(slot) || !f) return SlotDeleted.Raise(CreateManagedResult(ResultCode::UNKNOWN_ERROR), slot);
    f(static_cast<uint32_t>(slot));
}

void CloudSaveManager::GetSlotMetaData(int32_t slot) {
    auto f = Entry<void (*)(uint32_t)>("CloudSaveManager_getMetaData");
    if (!ValidSlot(slot) || !f)
        return SlotMetaDataReceived.Raise(CreateManagedResult(ResultCode::UNKNOWN_ERROR), slot, std::nullopt);
    f(static_cast<uint32_t>(slot));
}

void CloudSaveManager::GetSlotData(int32_t slot) {
    auto f = Entry<void (*)(uint32_t)>("CloudSaveManager_getSaveData");
    if (!ValidSlot(slot) || !f)
        return SlotDataReceived.Raise(CreateManagedResult(ResultCode::UNKNOWN_ERROR), slot, std::nullopt);
    f(static_cast<uint32_t>(slot));
}

// False also covers a negative slot and a missing entry, so it does not prove that the library was
// asked.
bool CloudSaveManager::SlotExists(int32_t slot) {
    auto f = Entry<int32_t (*)(uint32_t)>("CloudSaveManager_slotExists");
    return ValidSlot(slot) && f && f(static_cast<uint32_t>(slot)) != 0;
}

CloudSaveManager::FileTime CloudSaveManager::GetCreatedTime(int32_t slot) {
    auto f = Entry<uint64_t (*)(uint32_t)>("CloudSaveManager_getCreatedTime");
    if (!ValidSlot(slot) || !f) return {};
    // The mask clears the top bit so the signed tick count can't be negative: 0x8000000000000001
    // becomes 1.
    return FileTime{FileTicks(static_cast<int64_t>(f(static_cast<uint32_t>(slot)) & INT64_MAX))};
}

CloudSaveManager::FileTime CloudSaveManager::GetModifiedTime(int32_t slot) {
    auto f = Entry<uint64_t (*)(uint32_t)>("CloudSaveManager_getModifiedTime");
    if (!ValidSlot(slot) || !f) return {};
    return FileTime{FileTicks(static_cast<int64_t>(f(static_cast<uint32_t>(slot)) & INT64_MAX))};
}

// Writes one "key=value" line per entry, in table order, and gzips the lot: a=1 and b=2 become
// "a=1\nb=2\n". One invalid character refuses the whole table, so no partial metadata is sent.
std::optional<CloudSaveManager::Bytes> CloudSaveManager::EncodeMetaData(const MetaData& metaData) {
    std::string text;
    for (const auto& [key, value] : metaData) {
        if (HasBad(key)) {
            engine::Log::Error("Key \"", key, "\" contains an invalid character. Invalid characters are '=' and '\\n'");
            return std::nullopt;
        }
        if (HasBad(value)) {
            engine::Log::Error("Value \"", value, "\" (Key: \"", key,
                               "\") contains an invalid character. Invalid characters are '=' and '\\n'");
            return std::nullopt;
        }
        text += key + "=" + value + "\n";
    }
    return Gzip::Compress(Bytes(text.begin(), text.end()));
}

// Reverses EncodeMetaData and keeps the order of the lines. Nothing is returned when unpacking
// fails or a key repeats; `why` may be null when the caller doesn't want the reason.
std::optional<CloudSaveManager::MetaData> CloudSaveManager::DecodeMetaData(const Bytes& payload, std::string* why) {
    const std::optional<Bytes> raw = Gzip::Decompress(payload, why);
    if (!raw) return std::nullopt;
    const std::string text(raw->begin(), raw->end());
    MetaData out;
    std::set<std::string> seen;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without "\n" still counts; start then moves past the end and the loop stops.
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const std::size_t eq = line.find('=');
        // Empty lines and lines without '=' are passed over without an error.
        if (line.empty() || eq == std::string::npos) continue;
        const std::size_t second = line.find('=', eq + 1);
        std::string key = line.substr(0, eq);
        // The value stops at a second '=': in "a=b=c" eq is 1 and second is 3, so one character,
        // "b", is taken and "=c" is dropped.
        std::string value = line.substr(eq + 1, second == std::string::npos ? std::string::npos : second - eq - 1);
        // The table is filled by appending, which would let a repeated key through; the set is
        // what catches it.
        if (!seen.insert(key).second) {
            if (why) *why = "the key \"" + key + "\" is given twice";
            return std::nullopt;
        }
        out.emplace_back(std::move(key), std::move(value));
    }
    return out;
}

bool CloudSaveManager::SetSlotMetaData(int32_t slot, const std::optional<MetaData>& metaData) {
    if (!ValidSlot(slot)) return false;
    if (!metaData) {
        engine::Log::Error("MetaData can not be null");
        return false;
    }
    const std::optional<Bytes> bytes = EncodeMetaData(*metaData);
    auto f = Entry<int32_t (*)(uint32_t, uint32_t, const uint8_t*)>("CloudSaveManager_setMetaData");
    // The order of the tests matters: `bytes` is empty after a refused key or value and must not
    // be dereferenced then. EncodeMetaData has already logged the reason.
    return bytes && f && f(static_cast<uint32_t>(slot), static_cast<uint32_t>(bytes->size()), bytes->data()) != 0;
}

bool CloudSaveManager::SetSlotData(int32_t slot, const std::optional<Bytes>& saveData) {
    if (!ValidSlot(slot)) return false;
    if (!saveData) {
        engine::Log::Error("SaveData can not be null");
        return false;
    }
    // Missing data is refused above, but an empty buffer is still packed; only an empty packed
    // result counts as failure below.
    const Bytes packed = Gzip::Compress(*saveData);
    auto f = Entry<int32_t (*)(uint32_t, uint32_t, const uint8_t*)>("CloudSaveManager_setSaveData");
    return !packed.empty() && f && f(static_cast<uint32_t>(slot), static_cast<uint32_t>(packed.size()), packed.data()) != 0;
}

// Arguments are read as result code, a second number, a text and, for some callbacks, a fourth
// number that is the slot or the account status. Packed content comes separately as binary data.
void CloudSaveManager::OnNativeMessageReceived(int32_t callbackMethod, const std::string&,
                                               const std::optional<std::vector<std::string>>& messageArguments,
                                               const std::optional<std::vector<uint8_t>>& binaryData) {
    static const std::vector<std::string> kNone;
    const std::vector<std::string>& args = messageArguments ? *messageArguments : kNone;
    // A message too short to read still ends its waiting: as a failure.
    Result result = CreateManagedResult(ResultCode::UNKNOWN_ERROR);
    const std::optional<int32_t> code = args.size() >= 3 ? Int32(args[0]) : std::nullopt;
    // An unreadable second number becomes 0 and leaves the result standing, whereas an unreadable
    // code keeps the failure set above.
    if (code) result = Result{static_cast<ResultCode>(*code), Int32(args[1]).value_or(0), args[2]};
    const std::optional<int32_t> fourth = args.size() >= 4 ? Int32(args[3]) : std::nullopt;
    const int32_t slot = fourth.value_or(-1);
    // Relies on the numeric order of the callback constants: from the account status one on, all
    // but refresh need a fourth argument. A "slot saved" message with three arguments is reported
    // as UNKNOWN_ERROR, even if its code said otherwise.
    if (!fourth && callbackMethod >= CALLBACK_FIRE_ON_ACCOUNT_STATUS_RECEIVED && callbackMethod != CALLBACK_FIRE_ON_REFRESH_FINISHED)
        result = CreateManagedResult(ResultCode::UNKNOWN_ERROR);
    switch (callbackMethod) {
    case CALLBACK_FIRE_ON_INIT_FINISHED: return InitFinished.Raise(result);
    case CALLBACK_FIRE_ON_ACCOUNT_STATUS_RECEIVED:
        return AccountStatusReceived.Raise(result, static_cast<AccountStatus>(fourth.value_or(0)));
    case CALLBACK_FIRE_ON_REFRESH_FINISHED: return RefreshFinished.Raise(result);
    case CALLBACK_FIRE_ON_SLOT_SAVED: return SlotSaved.Raise(result, slot);
    case CALLBACK_FIRE_ON_SLOT_DELETED: return SlotDeleted.Raise(result, slot);
    case CALLBACK_FIRE_ON_SLOT_METADATA_RECEIVED: {
        std::optional<MetaData> table;
        // Missing or empty binary data is no error here: the result stays as the library gave it
        // and the listener gets no table.
        if (binaryData && !binaryData->empty()) {
            std::string why;
            table = DecodeMetaData(*binaryData, &why);
            if (!table) {
                engine::Log::Error("the metadata of slot ", slot, " is unreadable: ", why);
                // Unreadable content overrides the library's code, so a listener never sees
                // success together with a table that failed to decode.
                result = CreateManagedResult(ResultCode::UNKNOWN_ERROR);
            }
        }
        return SlotMetaDataReceived.Raise(result, slot, table);
    }
    case CALLBACK_FIRE_ON_SLOT_DATA_RECEIVED: {
        std::optional<Bytes> data;
        // Same rule as for metadata: no bytes leave the result alone, bytes that can't be unpacked
        // turn it into a failure.
        if (binaryData && !binaryData->empty()) {
            std::string why;
            data = Gzip::Decompress(*binaryData, &why);
            if (!data) {
                engine::Log::Error("the data of slot ", slot, " is unreadable: ", why);
                result = CreateManagedResult(ResultCode::UNKNOWN_ERROR);
            }
        }
        return SlotDataReceived.Raise(result, slot, data);
    }
    default: return;
    }
}

engine::Routine CloudSaveManager::InitAsync(int32_t numSlots, ResultHandler handler, double timeout) {
    // The callback and the routine share these two values, so they stay valid for whichever of
    // them lasts longer. The result starts as a failure, which is what the handler gets if the
    // time runs out.
    auto done = std::make_shared<bool>(false);
    auto got = std::make_shared<Result>(CreateManagedResult(ResultCode::UNKNOWN_ERROR));
    // Subscribing has to come before Init, which can raise the event within the call; that answer
    // would be missed and the routine would wait out its timeout.
    const auto id = InitFinished.Subscribe([done, got](Result r) {
        *got = r;
        *done = true;
    });
    Init(numSlots);
    engine::Routine wait = Until(done, timeout);
    co_await wait;
    InitFinished.Unsubscribe(id);
    if (handler) handler(*got);
}

engine::Routine CloudSaveManager::RefreshAsync(ResultHandler handler, double timeout) {
    auto done = std::make_shared<bool>(false);
    auto got = std::make_shared<Result>(CreateManagedResult(ResultCode::UNKNOWN_ERROR));
    // The event names no caller, so any refresh that finishes ends this wait, including one
    // started elsewhere. If several finish before the routine resumes, the last result is the one
    // reported.
    const auto id = RefreshFinished.Subscribe([done, got](Result r) {
        *got = r;
        *done = true;
    });
    Refresh();
    engine::Routine wait = Until(done, timeout);
    co_await wait;
    RefreshFinished.Unsubscribe(id);
    if (handler) handler(*got);
}

engine::Routine CloudSaveManager::GetAccountStatusAsync(std::function<void(const Result&, AccountStatus)> handler,
                                                        double timeout) {
    auto done = std::make_shared<bool>(false);
    // On a timeout the handler gets this pair: UNKNOWN_ERROR with a status that could not be
    // determined.
    auto got = std::make_shared<std::pair<Result, AccountStatus>>(CreateManagedResult(ResultCode::UNKNOWN_ERROR),
                                                                 AccountStatus::COULD_NOT_DETERMINE);
    const auto id = AccountStatusReceived.Subscribe([done, got](Result r, AccountStatus a) {
        *got = {r, a};
        *done = true;
    });
    GetAccountStatus();
    engine::Routine wait = Until(done, timeout);
    co_await wait;
    AccountStatusReceived.Unsubscribe(id);
    if (handler) handler(got->first, got->second);
}

engine::Routine CloudSaveManager::DeleteSlotAsync(int32_t slot, ResultHandler handler, double timeout) {
    auto done = std::make_shared<bool>(false);
    auto got = std::make_shared<Result>(CreateManagedResult(ResultCode::UNKNOWN_ERROR));
    const auto id = SlotDeleted.Subscribe([done, got, slot](Result r, int32_t s) {
        // Answers for other slots are ignored and the first one for this slot is kept. Two
        // routines waiting on the same slot both end with that first answer.
        if (s != slot || *done) return;
        *got = r;
        *done = true;
    });
    DeleteSlot(slot);
    engine::Routine wait = Until(done, timeout);
    co_await wait;
    SlotDeleted.Unsubscribe(id);
    if (handler) handler(*got);
}

engine::Routine CloudSaveManager::SaveSlotAsync(int32_t slot, ResultHandler handler, double timeout) {
    auto done = std::make_shared<bool>(false);
    auto got = std::make_shared<Result>(CreateManagedResult(ResultCode::UNKNOWN_ERROR));
    const auto id = SlotSaved.Subscribe([done, got, slot](Result r, int32_t s) {
        if (s != slot || *done) return;
        *got = r;
        *done = true;
    });
    // A negative slot or a missing entry raises SlotSaved inside this call with the same slot, so
    // the wait below ends without a frame passing.
    SaveSlot(slot);
    engine::Routine wait = Until(done, timeout);
    co_await wait;
    SlotSaved.Unsubscribe(id);
    if (handler) handler(*got);
}

engine::Routine CloudSaveManager::GetSlotMetaDataAsync(
    int32_t slot, std::function<void(const Result&, const std::optional<MetaData>&)> handler, double timeout) {
    auto done = std::make_shared<bool>(false);
    // The table stays empty on a timeout, but it can also be empty with a good result when the
    // slot sent no metadata; the handler has to look at both.
    auto got = std::make_shared<std::pair<Result, std::optional<MetaData>>>(CreateManagedResult(ResultCode::UNKNOWN_ERROR),
                                                                           std::nullopt);
    const auto id = SlotMetaDataReceived.Subscribe([done, got, slot](Result r, int32_t s, std::optional<MetaData> m) {
        if (s != slot || *done) return;
        *got = {r, std::move(m)};
        *done = true;
    });
    GetSlotMetaData(slot);
    engine::Routine wait = Until(done, timeout);
    co_await wait;
    SlotMetaDataReceived.Unsubscribe(id);
    if (handler) handler(got->first, got->second);
}

engine::Routine CloudSaveManager::GetSlotDataAsync(
    int32_t slot, std::function<void(const Result&, const std::optional<Bytes>&)> handler, double timeout) {
    auto done = std::make_shared<bool>(false);
    auto got = std::make_shared<std::pair<Result, std::optional<Bytes>>>(CreateManagedResult(ResultCode::UNKNOWN_ERROR),
                                                                        std::nullopt);
    const auto id = SlotDataReceived.Subscribe([done, got, slot](Result r, int32_t s, std::optional<Bytes> d) {
        if (s != slot || *done) return;
        *got = {r, std::move(d)};
        *done = true;
    });
    GetSlotData(slot);
    engine::Routine wait = Until(done, timeout);
    co_await wait;
    // Unsubscribing after the wait keeps an answer that comes after the timeout from reaching this
    // callback.
    SlotDataReceived.Unsubscribe(id);
    if (handler) handler(got->first, got->second);
}

// Clears the listeners of running Async routines too: those still waiting hear no answer, run to
// their timeout and report UNKNOWN_ERROR. With the id at 0, the next valid Init registers the
// receiver again and rebuilds the slots.
void CloudSaveManager::Reset() {
    messageReceiverId = 0;
    slots.clear();
    InitFinished.Clear();
    AccountStatusReceived.Clear();
    RefreshFinished.Clear();
    SlotSaved.Clear();
    SlotDeleted.Clear();
    SlotMetaDataReceived.Clear();
    SlotDataReceived.Clear();
}

}  // namespace QV
