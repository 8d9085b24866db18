#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "framework/INativeMessageReceiver.h"

namespace QV {

class CloudSaveSlot;

// Numbered save slots in the platform's storage: a small key=value table and
// a blob each, gzipped on the way out. Set… hands them over, SaveSlot commits.
class CloudSaveManager : public INativeMessageReceiver, public std::enable_shared_from_this<CloudSaveManager> {
public:
    enum class ResultCode : int32_t {
        SUCCESS = 0,
        UNKNOWN_ERROR = 1,
        CANCELLED = 2,
        NOT_AUTHENTICATED = 100,
        ACCOUNT_RESTRICTED = 101,
        PERMISSION_FAILURE = 102,
        CONFLICT = 200,
        QUOTA_EXCEEDED = 201,
        NETWORK_FAILURE = 300,
        NETWORK_UNAVAILABLE = 301,
        SERVER_ERROR = 302,
        SERVICE_UNAVAILABLE = 303,
    };
    enum class AccountStatus : int32_t { COULD_NOT_DETERMINE = 0, AVAILABLE = 1, RESTRICTED = 2, NO_ACCOUNT = 3 };
    enum CallbackMethod : int32_t {
        CALLBACK_FIRE_ON_INIT_FINISHED = 0,
        CALLBACK_FIRE_ON_ACCOUNT_STATUS_RECEIVED = 1,
        CALLBACK_FIRE_ON_REFRESH_FINISHED = 2,
        CALLBACK_FIRE_ON_SLOT_SAVED = 3,
        CALLBACK_FIRE_ON_SLOT_DELETED = 4,
        CALLBACK_FIRE_ON_SLOT_METADATA_RECEIVED = 5,
        CALLBACK_FIRE_ON_SLOT_DATA_RECEIVED = 6,
    };
    struct Result {
        ResultCode Code = ResultCode::SUCCESS;
        int32_t NativeCode = 0;
        std::optional<std::string> NativeDomain;
        bool ok() const { return Code == ResultCode::SUCCESS; }
    };
    static Result CreateManagedResult(ResultCode code) { return Result{code, 0, std::nullopt}; }

    // Keeps its insertion order, which is the order of the encoded lines.
    using MetaData = std::vector<std::pair<std::string, std::string>>;
    using Bytes = std::vector<uint8_t>;
    // 100-ns ticks since 1601-01-01 00:00 UTC, in 64 bits: nanosecond clocks do not reach back that far.
    using FileTicks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
    struct FileTime {
        FileTicks since1601{0};
        // Seconds since 1970 (negative before it), for showing the time.
        int64_t UnixSeconds() const;
    };

    static const std::shared_ptr<CloudSaveManager>& Instance();
    static constexpr double kTimeout = 10.0;

    engine::Event<Result> InitFinished;
    engine::Event<Result, AccountStatus> AccountStatusReceived;
    engine::Event<Result> RefreshFinished;
    engine::Event<Result, int32_t> SlotSaved;
    engine::Event<Result, int32_t> SlotDeleted;
    engine::Event<Result, int32_t, std::optional<MetaData>> SlotMetaDataReceived;
    engine::Event<Result, int32_t, std::optional<Bytes>> SlotDataReceived;

    void Init(int32_t numSlots);
    void Refresh();
    void GetAccountStatus();
    void SaveSlot(int32_t slot);
    void DeleteSlot(int32_t slot);
    void GetSlotMetaData(int32_t slot);
    void GetSlotData(int32_t slot);
    bool SlotExists(int32_t slot);
    FileTime GetCreatedTime(int32_t slot);
    FileTime GetModifiedTime(int32_t slot);
    bool SetSlotMetaData(int32_t slot, const std::optional<MetaData>& metaData);
    bool SetSlotData(int32_t slot, const std::optional<Bytes>& saveData);

    const std::vector<std::shared_ptr<CloudSaveSlot>>& Slots() const { return slots; }

    // Encoded as key=value lines, UTF-8, gzipped; nullopt (with the reason logged) for a key or value holding '=' or a line break.
    static std::optional<Bytes> EncodeMetaData(const MetaData& metaData);
    // nullopt, with `why`, for a damaged payload or a key given twice.
    static std::optional<MetaData> DecodeMetaData(const Bytes& payload, std::string* why = nullptr);

    // Routines that end with the answer (or, after `timeout` seconds, with UNKNOWN_ERROR).
    using ResultHandler = std::function<void(const Result&)>;
    engine::Routine SaveSlotAsync(int32_t slot, ResultHandler handler, double timeout = kTimeout);
    engine::Routine InitAsync(int32_t numSlots, ResultHandler handler, double timeout = kTimeout);
    engine::Routine RefreshAsync(ResultHandler handler, double timeout = kTimeout);
    engine::Routine GetAccountStatusAsync(std::function<void(const Result&, AccountStatus)> handler,
                                          double timeout = kTimeout);
    engine::Routine DeleteSlotAsync(int32_t slot, ResultHandler handler, double timeout = kTimeout);
    engine::Routine GetSlotMetaDataAsync(int32_t slot, std::function<void(const Result&, const std::optional<MetaData>&)> handler,
                                         double timeout = kTimeout);
    engine::Routine GetSlotDataAsync(int32_t slot, std::function<void(const Result&, const std::optional<Bytes>&)> handler,
                                     double timeout = kTimeout);

    void OnNativeMessageReceived(int32_t callbackMethod, const std::string& moduleIdentifier,
                                 const std::optional<std::vector<std::string>>& messageArguments,
                                 const std::optional<std::vector<uint8_t>>& binaryData) override;

    void Reset();  // as when first made (tests)

private:
    bool ValidSlot(int32_t slot) const;

    int32_t messageReceiverId = 0;
    std::vector<std::shared_ptr<CloudSaveSlot>> slots;
};

}  // namespace QV
