/*
 * Forwards each call on a slot to the CloudSaveManager singleton with the slot's own number, so
 * nothing is cached here. Saving hands over the metadata, then the data, and only then starts the
 * commit; reading awaits the manager's own routines.
 */
#include "framework/CloudSaveSlot.h"

#include "engine/core/Log.h"

namespace QV {

bool CloudSaveSlot::Exists() const { return CloudSaveManager::Instance()->SlotExists(SlotId); }
CloudSaveManager::FileTime CloudSaveSlot::CreatedTime() const { return CloudSaveManager::Instance()->GetCreatedTime(SlotId); }
CloudSaveManager::FileTime CloudSaveSlot::ModifiedTime() const {
    return CloudSaveManager::Instance()->GetModifiedTime(SlotId);
}

// Metadata and data come by value because the coroutine can suspend after its caller's variables
// are gone. SlotId is read through the object, which must still exist while the body runs.
engine::Routine CloudSaveSlot::Save(CloudSaveManager::MetaData metaData, CloudSaveManager::Bytes saveData,
                                    CloudSaveManager::ResultHandler handler) {
    CloudSaveManager& m = *CloudSaveManager::Instance();
    if (!m.SetSlotMetaData(SlotId, metaData)) {
        engine::Log::Error("Failed to set metadata for CloudSaveSlot ", SlotId);
        if (handler) handler(CloudSaveManager::CreateManagedResult(CloudSaveManager::ResultCode::UNKNOWN_ERROR));
        co_return;
    }
    if (!m.SetSlotData(SlotId, saveData)) {
        engine::Log::Error("Failed to set savedata for CloudSaveSlot ", SlotId);
        if (handler) handler(CloudSaveManager::CreateManagedResult(CloudSaveManager::ResultCode::UNKNOWN_ERROR));
        co_return;
    }
    // The handler is moved only here, since the two failing branches above still need it.
    engine::Routine save = m.SaveSlotAsync(SlotId, std::move(handler));
    co_await save;
}

engine::Routine CloudSaveSlot::GetMetaData(
    std::function<void(const CloudSaveManager::Result&, const std::optional<CloudSaveManager::MetaData>&)> handler) {
    engine::Routine get = CloudSaveManager::Instance()->GetSlotMetaDataAsync(SlotId, std::move(handler));
    co_await get;
}

engine::Routine CloudSaveSlot::GetSaveData(
    std::function<void(const CloudSaveManager::Result&, const std::optional<CloudSaveManager::Bytes>&)> handler) {
    engine::Routine get = CloudSaveManager::Instance()->GetSlotDataAsync(SlotId, std::move(handler));
    co_await get;
}

}  // namespace QV
