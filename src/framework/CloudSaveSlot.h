/*
 * Lets callers query, save and read one slot without passing its number each time. An object holds
 * nothing but that number, so two objects with the same number reach the same save through
 * CloudSaveManager.
 */
#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Routine.h"
#include "framework/CloudSaveManager.h"

namespace QV {

// One slot's operations, bound to its number.
class CloudSaveSlot {
public:
    explicit CloudSaveSlot(int32_t slotId) : SlotId(slotId) {}
    // Const, so a slot is never bound to another number and cannot be assigned.
    const int32_t SlotId;

    bool Exists() const;
    CloudSaveManager::FileTime CreatedTime() const;
    CloudSaveManager::FileTime ModifiedTime() const;

    engine::Routine Save(CloudSaveManager::MetaData metaData, CloudSaveManager::Bytes saveData,
                         CloudSaveManager::ResultHandler handler);
    engine::Routine GetMetaData(
        std::function<void(const CloudSaveManager::Result&, const std::optional<CloudSaveManager::MetaData>&)> handler);
    engine::Routine GetSaveData(
        std::function<void(const CloudSaveManager::Result&, const std::optional<CloudSaveManager::Bytes>&)> handler);
};

}  // namespace QV
