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

// Forwards answers to callbacks registered one by one: the library answers
// with this receiver's id and the callback's id as the callback number.
class LambdaReceiver : public INativeMessageReceiver {
public:
    using Callback = std::function<void(const std::optional<std::vector<std::string>>& args,
                                        const std::optional<std::vector<uint8_t>>& data)>;
    struct LambdaReceiverData {
        Callback callbackObject;
        bool isOneShot = false;
    };

    static const std::shared_ptr<LambdaReceiver>& Instance();

    void Initialize();
    int32_t GetReceiverId() const { return mReceiverIdentifier; }
    int32_t CreateReceiver(Callback callback, bool oneShot);
    void RemoveReceiver(int32_t id);
    bool HasReceiver(int32_t id) const { return sRegisteredReceivers.count(id) > 0; }

    void OnNativeMessageReceived(int32_t callbackMethod, const std::string& moduleIdentifier,
                                 const std::optional<std::vector<std::string>>& messageArguments,
                                 const std::optional<std::vector<uint8_t>>& binaryData) override;

    // Forgets every callback and the registration (the handler's Shutdown forgets its side).
    void Reset();

private:
    int32_t mReceiverIdentifier = 0;
    std::map<int32_t, LambdaReceiverData> sRegisteredReceivers;
    int32_t sNextReceiverIdentifier = 0;
};

}  // namespace QV
