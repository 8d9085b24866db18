#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/INativeMessageReceiver.h"

namespace QV {

// Checks and asks for permissions. On a desktop the two storage permissions
// are whether the game may read and write its data folder; no other is granted.
class PermissionManager : public INativeMessageReceiver, public std::enable_shared_from_this<PermissionManager> {
public:
    static constexpr const char* READ_STORAGE = "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr const char* WRITE_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
    enum CallbackMethod : int32_t { CALLBACK_FIRE_ON_REQUEST_ACHIEVEMENTS_FINISHED = 0 };
    // Permission -> granted, or nullopt when the answer was malformed.
    using Callback = std::function<void(const std::optional<std::map<std::string, bool>>&)>;

    static const std::shared_ptr<PermissionManager>& Instance();

    void Init();
    bool IsInitialized() const { return initialized; }
    int32_t GetReceiverId() const { return receiverIdentifier; }
    bool CheckPermission(const std::string& permission);
    // The request's id; the callback hears the answer once.
    int32_t RequestPermissions(const std::vector<std::string>& permissions, Callback callback);
    std::size_t PendingCount() const { return pendingRequests.size(); }

    void OnNativeMessageReceived(int32_t callbackMethod, const std::string& moduleIdentifier,
                                 const std::optional<std::vector<std::string>>& messageArguments,
                                 const std::optional<std::vector<uint8_t>>& binaryData) override;

    void Reset();  // as when first made (tests)

private:
    bool initialized = false;
    int32_t receiverIdentifier = -1;
    int32_t nextCallbackId = 0;
    std::map<int32_t, Callback> pendingRequests;
};

}  // namespace QV
